// Dialog that adds or edits one source file and the page file made from it.
#include "wizard/FileSel.h"

#include "platform/FileSystem.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "wizard/GuidePage.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CFileSel::CFileSel(QWidget* parent, const QString& source, const QString& target)
    : QDialog(parent) {
    // Object names match the resource ids the tests look up, such as 1019 and 1001 for the two
    // edits.
    setObjectName("151");
    setWindowTitle(Utf8("请指定输入和输出文件"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_sourceEdit = new QLineEdit(source, this);
    m_sourceEdit->setObjectName("1019");
    m_sourceEdit->setMinimumWidth(320);
    m_targetEdit = new QLineEdit(target, this);
    m_targetEdit->setObjectName("1001");
    auto* browseSource = new QPushButton(Utf8("浏  览"), this);
    browseSource->setObjectName("1003");
    auto* browseTarget = new QPushButton(Utf8("浏  览"), this);
    browseTarget->setObjectName("1004");
    grid->addWidget(new QLabel(Utf8("源文件:"), this), 0, 0);
    grid->addWidget(m_sourceEdit, 0, 1);
    grid->addWidget(browseSource, 0, 2);
    grid->addWidget(new QLabel(Utf8("目标文件:"), this), 1, 0);
    grid->addWidget(m_targetEdit, 1, 1);
    grid->addWidget(browseTarget, 1, 2);
    layout->addLayout(grid);

    QPushButton* ok = AddOkCancelRow(this, layout, Utf8("确定"));

    // Each browse button fills only its own edit. The filters separate description and pattern
    // with '|', and only the target passes ".html" as its default suffix.
    connect(browseSource, &QPushButton::clicked, this,
            [this] { Browse(m_sourceEdit, "文本文件(*.txt)|*.txt|所有文件(*.*)|*.*|", ""); });
    connect(browseTarget, &QPushButton::clicked, this, [this] {
        Browse(m_targetEdit, "Web 文件(*.htm)|*.htm;*.html|所有文件(*.*)|*.*|", ".html");
    });
    connect(ok, &QPushButton::clicked, this, &CFileSel::OnOK);
}

void CFileSel::Browse(QLineEdit* edit, const char* filter, const char* defaultSuffix) {
    // Configuration files are opened relative to the current directory.
    const std::string current = FileSystem::CurrentDirectory();
    // The directory is read before the dialog opens and restored after it returns, whether or not
    // a file was chosen.
    const QString chosen =
        UiHost::Current().OpenFileName(this, Utf8(filter), Utf8(defaultSuffix), QString());
    FileSystem::SetCurrentDirectory(current);
    // A cancelled dialog returns an empty string and leaves the edit as it was.
    if (!chosen.isEmpty())
        edit->setText(chosen);
}

void CFileSel::OnOK() {
    // Empty fields are refused with a warning before any conversion, and the dialog stays open.
    if (m_sourceEdit->text().isEmpty() || m_targetEdit->text().isEmpty()) {
        UiHost::Current().ShowMessage(this, Utf8("输入和输出文件不能为空！"), Utf8("MERLAX"),
                                      UiHost::Icon::Warning);
        return;
    }
    // m_source is written before m_target is converted, so a failing target leaves the new source
    // stored while the dialog stays open.
    if (!FromQtChecked(this, m_sourceEdit->text(), m_source) ||
        !FromQtChecked(this, m_targetEdit->text(), m_target))
        return;
    accept();
}
