// Dialog that changes the output file name and the title of one planned page.
#include "wizard/FileChange.h"

#include "engine/PageMaker.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "wizard/GuidePage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CFileChange::CFileChange(QWidget* parent, const std::string& inputPath,
                         const std::string& outputFolder, const std::string& outputPath,
                         const std::string& title)
    : QDialog(parent), m_outputFolder(outputFolder) {
    // Object names are the resource ids by which tests find the dialog and its controls.
    setObjectName("168");
    setWindowTitle(Utf8("文件修改"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* input = new QLineEdit(ToQt(inputPath), this);
    input->setObjectName("1019");
    input->setReadOnly(true);
    input->setMinimumWidth(360);
    m_output = new QLineEdit(ToQt(outputPath), this);
    m_output->setObjectName("1001");
    QString titleText = ToQt(title);
    // The plain-text box uses "\n" for line breaks, so the stored title's "\r\n" is shown as
    // single breaks; OnOK turns them back.
    titleText.replace("\r\n", "\n");
    m_title = new QPlainTextEdit(titleText, this);
    m_title->setObjectName("1002");
    m_title->setFixedHeight(72);
    grid->addWidget(new QLabel(Utf8("输入："), this), 0, 0);
    grid->addWidget(input, 0, 1);
    grid->addWidget(new QLabel(Utf8("输出："), this), 1, 0);
    grid->addWidget(m_output, 1, 1);
    grid->addWidget(new QLabel(Utf8("标题："), this), 2, 0, Qt::AlignTop);
    grid->addWidget(m_title, 2, 1);
    layout->addLayout(grid);

    QPushButton* ok = AddOkCancelRow(this, layout, Utf8("修改"));
    connect(ok, &QPushButton::clicked, this, &CFileChange::OnOK);
}

void CFileChange::OnOK() {
    std::string output, title;
    QString titleText = m_title->toPlainText();
    titleText.replace('\n', "\r\n");
    // If either text cannot be converted to the code page, OK stops here and the dialog stays
    // open. The title is converted only after the output path succeeds.
    if (!FromQtChecked(this, m_output->text(), output) || !FromQtChecked(this, titleText, title))
        return;
    // This is a prefix check: with folder "out/", "out/a.htm" passes and "tmp/a.htm" is refused.
    if (output.compare(0, m_outputFolder.size(), m_outputFolder) != 0) {
        UiHost::Current().ShowMessage(this, Utf8("你只能改变输出文件名，不能改变输出目录！"),
                                      Utf8("MERLAX"), UiHost::Icon::Warning);
        return;
    }
    // Only the name part is kept. NewName and NewTitle stay empty unless this point is reached.
    m_newName = CPageMaker::FileNamePart(output);
    m_newTitle = title;
    accept();
}
