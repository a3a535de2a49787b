// The other settings page of the settings sheet.
#include "settings/sheet/Page_OtherSet.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "config/IniValues.h"
#include "platform/ui/ControlNames.h"
#include "platform/ui/IntegerField.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "settings/sheet/SetSheet.h"
#include "settings/sheet/SheetValues.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CPage_OtherSet::CPage_OtherSet(QWidget* parent) : PropertyPage(142, Utf8("其他设置"), parent) {
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(Utf8("临时文件夹:"), this));
    m_folder = Named(new QLineEdit(this), 1019);
    auto* browse = Named(new QPushButton(Utf8("浏览"), this), 1003);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    layout->addLayout(folderRow);
    layout->addSpacing(6);

    auto* names = new QGroupBox(Utf8("生成文件名:"), this);
    auto* namesLayout = new QVBoxLayout(names);
    auto* nameGroup = new QButtonGroup(this);
    const char* const nameTexts[] = {"保持原有文件名,分割时加数字区别",
                                     "使用文件第一句文本作为文件名"};
    for (int i = 0; i < 2; ++i) {
        m_name[i] = Named(new QRadioButton(Utf8(nameTexts[i]), names), 1024 + i);
        nameGroup->addButton(m_name[i]);
        namesLayout->addWidget(m_name[i]);
        // The name buttons only mark the page modified; OnApply reads their state.
        connect(m_name[i], &QRadioButton::clicked, this, [this] { SetModified(); });
    }
    layout->addWidget(names);

    auto* titles = new QGroupBox(Utf8("标题使用:"), this);
    auto* titlesLayout = new QVBoxLayout(titles);
    auto* titleGroup = new QButtonGroup(this);
    const char* const titleTexts[] = {"使用文件名作为标题", "使用文件第一句话作为标题",
                                      "使用文件前"};
    for (int i = 0; i < 3; ++i) {
        m_title[i] = Named(new QRadioButton(Utf8(titleTexts[i]), titles), 1026 + i);
        titleGroup->addButton(m_title[i]);
        // Title buttons go through TitleRuleClicked, which also enables the line count for the
        // third one.
        connect(m_title[i], &QRadioButton::clicked, this, [this, i] { TitleRuleClicked(i); });
    }
    m_lines = Named(new QLineEdit(titles), 1001);
    m_lines->setFixedWidth(48);
    // The spin control is bound to the line count field beside it.
    m_linesSpin = Named(new UpDownControl(m_lines, titles), 1043);
    titlesLayout->addWidget(m_title[0]);
    titlesLayout->addWidget(m_title[1]);
    auto* linesRow = new QHBoxLayout;
    linesRow->setSpacing(4);
    linesRow->addWidget(m_title[2]);
    linesRow->addWidget(m_lines);
    linesRow->addWidget(m_linesSpin);
    linesRow->addWidget(new QLabel(Utf8("行作为标题"), titles));
    linesRow->addStretch(1);
    titlesLayout->addLayout(linesRow);
    layout->addWidget(titles);
    layout->addStretch(1);

    connect(browse, &QPushButton::clicked, this, &CPage_OtherSet::BrowseFolder);
    connect(m_lines, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(m_linesSpin, &UpDownControl::Stepped, this, [this] { SetModified(); });
}

void CPage_OtherSet::OnInitDialog() {
    // The range 1 to 5 matches the check that OnKillActive makes on the typed value.
    m_linesSpin->SetRange(1, 5);
    m_linesSpin->SetPos(m_lineCount);
    m_settingsPath = CSetSheet::SettingsPathOf(this);
    CIniFile settings;
    settings.Load(m_settingsPath);
    m_tmpDir = settings.GetValue(config::kOtherSet, config::kTmpDir);
    m_folder->setText(ToQt(m_tmpDir));
    m_nameRule = sheet::ReadInteger(settings, config::kOtherSet, config::kFileNameType);
    m_titleRule = sheet::ReadInteger(settings, config::kOtherSet, config::kTitleNameType);
    config::ScanInteger(settings.GetValue(config::kOtherSet, config::kTitleLines), m_lineCount);
    m_lines->setText(QString::number(m_lineCount));
    settings.Close();

    // Any nonzero name rule checks the second button; for example, 5 checks button 1.
    m_name[m_nameRule != 0 ? 1 : 0]->setChecked(true);
    // Rules 0 and 1 check their own button and lock the line count. Any other value, such as 2 or
    // -1, checks the third button and leaves the count editable.
    if (m_titleRule == 0 || m_titleRule == 1) {
        m_title[m_titleRule]->setChecked(true);
        m_lines->setEnabled(false);
        m_linesSpin->setEnabled(false);
    } else {
        m_title[2]->setChecked(true);
    }
}

void CPage_OtherSet::TitleRuleClicked(int rule) {
    // Only the third rule, "first N lines as title", takes a line count.
    m_lines->setEnabled(rule == 2);
    m_linesSpin->setEnabled(rule == 2);
    SetModified();
}

void CPage_OtherSet::BrowseFolder() {
    const QString chosen = UiHost::Current().BrowseFolder(this, Utf8("请选择一个选择文件夹"));
    // An empty result leaves the folder and the page unchanged.
    if (chosen.isEmpty())
        return;
    std::string folder;
    // If the conversion reports failure, nothing is taken.
    if (!FromQtChecked(this, chosen, folder))
        return;
    // Gives the folder a trailing slash: "/tmp" becomes "/tmp/", and "/tmp/" stays as it is.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    m_tmpDir = folder;
    SetModified();
    // The page's fields are shown again from what it holds, the line count as last taken.
    m_folder->setText(ToQt(m_tmpDir));
    m_lines->setText(QString::number(m_lineCount));
}

// The folder text is converted first; on failure, focus returns to the field and the page cannot
// be left.
bool CPage_OtherSet::OnKillActive() {
    std::string folder;
    if (!FromQtChecked(this, m_folder->text(), folder)) {
        m_folder->setFocus();
        return false;
    }
    // The line count must be 1 to 5. When it is, CheckInteger stores it in m_lineCount.
    if (!CheckInteger(this, m_lines, 1, 5, m_lineCount))
        return false;
    // The folder is taken only after both checks pass. A typed folder is kept as typed, without
    // the trailing slash that Browse adds.
    m_tmpDir = folder;
    return true;
}

// Writes the folder and line count as last accepted by OnKillActive or Browse, not as the fields
// show them now.
bool CPage_OtherSet::OnApply() {
    CIniFile settings;
    settings.Load(m_settingsPath);
    settings.SetValue(config::kOtherSet, config::kTmpDir, m_tmpDir);
    settings.SetValue(config::kOtherSet, config::kTitleLines, std::to_string(m_lineCount));
    // The name and title types are written only when one of their buttons is checked; otherwise
    // the file keeps its old values.
    if (m_name[0]->isChecked() || m_name[1]->isChecked())
        settings.SetValue(config::kOtherSet, config::kFileNameType,
                          m_name[0]->isChecked() ? "0" : "1");
    for (int i = 0; i < 3; ++i) {
        if (m_title[i]->isChecked())
            settings.SetValue(config::kOtherSet, config::kTitleNameType, std::to_string(i));
    }
    sheet::SaveAndClose(this, settings);
    return true;
}
