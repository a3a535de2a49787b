// Step 8: whether an index page is made, where, and with which index style.
#include "wizard/MPage8.h"

#include "config/ConfigNames.h"
#include "platform/FileSystem.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "settings/SetReader.h"
#include "settings/sheet/SetSheet.h"
#include "wizard/GuideSettings.h"
#include "wizard/MakeGuide.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CMPage8::CMPage8() : CGuidePage(164, Utf8("第八步:是否创建索引文件")) {
    AddHeading(Utf8("第八步:是否创建索引文件"));
    auto* intro =
        new QLabel(Utf8("    索引文件为你把刚才所生成的文件的连接放到一起，可以快速的查看这些文件。"
                        "你要创建索引文件吗？"),
                   this);
    intro->setWordWrap(true);
    Body()->addWidget(intro);
    Body()->addSpacing(8);
    m_yes = new QRadioButton(Utf8("是的，我想创建索引文件"), this);
    m_yes->setObjectName("1024");
    m_no = new QRadioButton(Utf8("不，我不需要创建索引文件"), this);
    m_no->setObjectName("1025");
    Body()->addWidget(m_yes);
    Body()->addWidget(m_no);
    Body()->addSpacing(8);

    auto* grid = new QGridLayout;
    m_file = new QLineEdit(this);
    m_file->setObjectName("1019");
    m_browse = new QPushButton(Utf8("浏  览"), this);
    m_browse->setObjectName("1003");
    grid->addWidget(new QLabel(Utf8("索引文件："), this), 0, 0);
    grid->addWidget(m_file, 0, 1);
    grid->addWidget(m_browse, 0, 2);
    m_styleLabel = new QLabel(Utf8("索引风格："), this);
    m_styleLabel->setObjectName("1061");
    m_summary = new QLabel(this);
    m_summary->setObjectName("1062");
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_change = new QPushButton(Utf8("改  变"), this);
    m_change->setObjectName("1004");
    grid->addWidget(m_styleLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(m_summary, 1, 1);
    grid->addWidget(m_change, 1, 2, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    Body()->addLayout(grid);
    Body()->addStretch(1);

    connect(m_yes, &QRadioButton::clicked, this, &CMPage8::ChooseYes);
    connect(m_no, &QRadioButton::clicked, this, &CMPage8::ChooseNo);
    connect(m_change, &QPushButton::clicked, this, &CMPage8::Change);
    connect(m_browse, &QPushButton::clicked, this, &CMPage8::Browse);
}

void CMPage8::EnableIndexControls(bool enable) {
    m_file->setEnabled(enable);
    m_browse->setEnabled(enable);
    m_change->setEnabled(enable);
    m_summary->setEnabled(enable);
}

void CMPage8::ReadIndex() {
    m_index = CSetReader(State().settingsFile).ReadIndex();
    m_summary->setText(ToQt(m_index.summary));
}

void CMPage8::OnInitDialog() {
    WizardState& state = State();
    // No index file is held until OnWizardNext accepts one.
    state.indexFile.clear();
    // The index is preselected only for 5 or more files. For example, 4 files start at "no" with
    // the index controls disabled.
    const bool wanted = state.fileCount >= 5;
    (wanted ? m_yes : m_no)->setChecked(true);
    state.makeIndex = wanted;
    EnableIndexControls(wanted);
    // This is the same value ChooseYes writes, so both paths read the index style from the same
    // setting.
    WriteSettings(state.settingsFile, {{config::kIndexSet, config::kChecked, "2"}});
    ReadIndex();
    // The default index file is "index.htm" in the output folder.
    m_file->setText(ToQt(state.outputFolder + "index.htm"));
}

void CMPage8::OnSetActive() {
    Sheet()->SetWizardButtons(PropertySheet::kBack | PropertySheet::kNext);
}

void CMPage8::ChooseYes() {
    WriteSettings(State().settingsFile, {{config::kIndexSet, config::kChecked, "2"}});
    ReadIndex();
    EnableIndexControls(true);
}

void CMPage8::ChooseNo() {
    // Choosing no writes nothing to the file. It only disables the index controls.
    EnableIndexControls(false);
}

void CMPage8::Change() {
    {
        CSetSheet sheet(CSetSheet::kIndexPage, Utf8("索引设置"), State().settingsFile, this);
        UiHost::Current().RunModal(sheet);
    }
    ReadIndex();
    // If the sheet leaves the index mode at 0, the page switches itself to no.
    if (m_index.mode == 0) {
        m_no->setChecked(true);
        EnableIndexControls(false);
    }
}

void CMPage8::Browse() {
    // Configuration files are opened relative to the current directory.
    const std::string current = FileSystem::CurrentDirectory();
    const QString chosen = UiHost::Current().OpenFileName(
        this, Utf8("Web 文件(*.htm)|*.htm|所有文件(*.*)|*.*|"), ".html", QString());
    // The name is replaced only after the user confirms, and the current directory is restored
    // after both dialogs.
    if (!chosen.isEmpty() &&
        UiHost::Current().Ask(this,
                              Utf8("你更改了默认的索引文件可能会使指向该文件的链接失效,\n "
                                   "如果你改动了文件目录,还需要在该风格文件的选项中起用["
                                   "使用绝对路径]的选项。\n\n 你确定要更改默认的索引文件吗?"),
                              Utf8("确认更改")))
        m_file->setText(chosen);
    FileSystem::SetCurrentDirectory(current);
}

int CMPage8::OnWizardNext() {
    WizardState& state = State();
    // No skips the index page and goes straight to step 10.
    if (m_no->isChecked()) {
        state.makeIndex = false;
        return JumpTo(kMPage10);
    }
    state.makeIndex = true;
    std::string file;
    if (!FromQtChecked(this, m_file->text(), file))
        return -1;
    // The name and settings reach the state before the empty check, so an empty name is kept in
    // the state even though the page refuses to move on.
    state.indexFile = file;
    // m_index holds whatever the last ReadIndex found, including any changes made through the
    // sheet.
    state.indexSettings = m_index;
    if (state.indexFile.empty()) {
        Message("文件名不能为空。");
        return -1;
    }
    return NextTo(kMPage9);
}

int CMPage8::OnWizardBack() {
    return BackTo(kMPage7);
}
