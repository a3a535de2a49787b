// Dialog that changes the link title of one entry of the index tree.
#include "wizard/URLSHOW.h"

#include "engine/FileNode.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/TextCodec.h"
#include "wizard/GuidePage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The dialog keeps a reference to the record, so the record must outlive it; the title is written
// back only when OK is pressed.
CURLSHOW::CURLSHOW(QWidget* parent, const std::string& outputFolder, FileNode& record)
    : QDialog(parent), m_outputFolder(outputFolder), m_record(record) {
    setObjectName("169");
    setWindowTitle(Utf8("文件修改"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_link = new QLineEdit(this);
    m_link->setObjectName("1019");
    m_link->setReadOnly(true);
    m_link->setMinimumWidth(360);
    m_absolute = new QCheckBox(Utf8("显示绝对路径"), this);
    m_absolute->setObjectName("1054");
    QString title = ToQt(record.title);
    // Stored titles use CRLF line breaks while the editor works with "\n"; OnOK turns them back,
    // so "a\r\nb" shows as two lines and is saved again as "a\r\nb".
    title.replace("\r\n", "\n");
    m_title = new QPlainTextEdit(title, this);
    m_title->setObjectName("1002");
    m_title->setFixedHeight(72);
    grid->addWidget(new QLabel(Utf8("链接文件："), this), 0, 0);
    grid->addWidget(m_link, 0, 1);
    grid->addWidget(m_absolute, 1, 1);
    grid->addWidget(new QLabel(Utf8("链接标题："), this), 2, 0, Qt::AlignTop);
    grid->addWidget(m_title, 2, 1);
    layout->addLayout(grid);

    QPushButton* ok = AddOkCancelRow(this, layout, Utf8("修改"));

    connect(m_absolute, &QCheckBox::toggled, this, &CURLSHOW::ShowLink);
    connect(ok, &QPushButton::clicked, this, &CURLSHOW::OnOK);
    // toggled fires only on changes, so the field is filled once here before the dialog is shown.
    ShowLink();
}

void CURLSHOW::ShowLink() {
    // The link is the record's folder and file name relative to the output folder. For example, an
    // output folder "C:/out/" and the link "sub/a.htm" are shown as "C:/out/sub/a.htm" when the
    // box is checked.
    const std::string link = m_record.dstDir + m_record.dstName;
    m_link->setText(ToQt(m_absolute->isChecked() ? m_outputFolder + link : link));
}

void CURLSHOW::OnOK() {
    QString text = m_title->toPlainText();
    text.replace('\n', "\r\n");
    std::string title;
    // A failed conversion returns without accepting, so the dialog stays open and the record keeps
    // its old title.
    if (!FromQtChecked(this, text, title))
        return;
    m_record.title = title;
    accept();
}
