/*
 * Builds the about dialog, with the program icon drawn at 48 pixels beside the version text and a
 * default button below it that accepts the dialog. The fixed-size layout makes the window exactly
 * as large as its contents.
 */
#include "app/AboutDlg.h"

#include "app/ProductInfo.h"
#include "app/ProgramIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("100");
    setWindowTitle(QString::fromUtf8("关于 MERLAX"));
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIconPixmap(48));
    icon->setAlignment(Qt::AlignTop);
    auto* version = new QLabel(QString::fromUtf8(product::kVersionText), this);
    version->setObjectName("versionText");
    auto* ok = new QPushButton(QString::fromUtf8("确     定"), this);
    ok->setObjectName("1");
    ok->setDefault(true);
    // The button gets 24 pixels more width than its spaced caption needs.
    ok->setMinimumWidth(ok->sizeHint().width() + 24);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(icon);
    top->addWidget(version, 1, Qt::AlignVCenter);
    top->addSpacing(24);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(18);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
