/*
 * Builds a right-aligned row of OK and Cancel buttons whose object names are their ids 1 and 2.
 * Only Cancel is wired here, so the caller connects the returned button.
 */
#include "platform/ui/DialogButtons.h"

#include "platform/ui/ControlNames.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

QPushButton* AddOkCancelRow(QDialog* dialog, QBoxLayout* layout, const QString& okText) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = Named(new QPushButton(okText, dialog), 1);
    ok->setDefault(true);
    auto* cancel = Named(new QPushButton(Utf8("取消"), dialog), 2);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return ok;
}
