// Step 5 on the chosen-files route: the title rule.
#include "wizard/MPage5_1.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "config/IniValues.h"
#include "platform/ui/IntegerField.h"
#include "settings/SetReader.h"
#include "wizard/GuideSettings.h"
#include "wizard/MakeGuide.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

CMPage5_1::CMPage5_1() : CGuidePage(161, Utf8("第五步:标题的设置")) {
    AddHeading(Utf8("第五步:标题的设置"));
    Body()->addSpacing(12);
    m_rule = new QButtonGroup(this);
    // The third text is not a whole rule. It is finished by the line-count field and the label
    // after it on the same row.
    const char* texts[] = {"使用文件名作为标题", "使用文件第一句话作为标题", "使用文件前"};
    QRadioButton* radios[3];
    for (int i = 0; i < 3; ++i) {
        radios[i] = new QRadioButton(Utf8(texts[i]), this);
        radios[i]->setObjectName(QString::number(1024 + i));
        // Button ids run from 1024 to 1026. OnWizardNext subtracts 1024 from the checked id, so
        // the buttons give titleNameType 0, 1 and 2. For example, the third button gives 1026 -
        // 1024 = 2.
        m_rule->addButton(radios[i], 1024 + i);
    }
    Body()->addWidget(radios[0]);
    Body()->addSpacing(8);
    Body()->addWidget(radios[1]);
    Body()->addSpacing(8);
    auto* row = new QHBoxLayout;
    row->addWidget(radios[2]);
    m_linesEdit = new QLineEdit(this);
    m_linesEdit->setObjectName("1019");
    m_linesEdit->setFixedWidth(40);
    row->addWidget(m_linesEdit);
    m_upDown = new UpDownControl(m_linesEdit, this);
    m_upDown->setObjectName("1043");
    row->addWidget(m_upDown);
    row->addWidget(new QLabel(Utf8("行作为标题"), this));
    row->addStretch(1);
    Body()->addLayout(row);
    Body()->addStretch(1);

    // Only the third rule uses a line count, so the field and its spinner are enabled only when
    // button 1026 is clicked and disabled by the other two.
    connect(m_rule, &QButtonGroup::idClicked, this, [this](int id) { EnableLines(id == 1026); });
}

void CMPage5_1::EnableLines(bool enable) {
    m_linesEdit->setEnabled(enable);
    m_upDown->setEnabled(enable);
}

void CMPage5_1::OnInitDialog() {
    // The spinner's range 1..5 matches the bounds CheckInteger enforces in OnWizardNext.
    m_upDown->SetRange(1, 5);
    m_settingsPath = SetupValue(config::kMGuide, config::kSetFile);
    CIniFile settings;
    settings.Load(m_settingsPath);
    // The stored title line count seeds m_lines and the text field, so the last value used is
    // offered again.
    config::ScanInteger(settings.GetValue(config::kOtherSet, config::kTitleLines), m_lines);
    settings.Close();
    m_linesEdit->setText(QString::number(m_lines));
    // The rule always starts at file-name titles with the line controls off, whatever
    // titlenametype the file holds.
    m_rule->button(1024)->setChecked(true);
    EnableLines(false);
}

int CMPage5_1::OnWizardNext() {
    WizardState& state = State();
    // The rule reaches the state before the line count is checked, so a rejected count leaves the
    // new rule in the state but nothing written to the file.
    state.titleNameType = m_rule->checkedId() - 1024;
    if (!CheckInteger(this, m_linesEdit, 1, 5, m_lines))
        return -1;
    state.titleLines = m_lines;
    // Both values go to the file and are read back, so otherSettings, including its summary,
    // reflects the file and not just these two numbers.
    WriteSettings(m_settingsPath,
                  {{config::kOtherSet, config::kTitleNameType, std::to_string(state.titleNameType)},
                   {config::kOtherSet, config::kTitleLines, std::to_string(state.titleLines)}});
    state.otherSettings = CSetReader(m_settingsPath).ReadOther();
    return NextTo(kMPage6);
}

int CMPage5_1::OnWizardBack() {
    return BackTo(kMPage4);
}
