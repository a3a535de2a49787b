// The index page of the settings sheet.
#include "settings/sheet/Page_IndexSet.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "config/IniValues.h"
#include "platform/ui/ControlNames.h"
#include "platform/ui/PicShowCtrl.h"
#include "platform/ui/TextCodec.h"
#include "settings/options/OptionDialogLoop.h"
#include "settings/sheet/SetSheet.h"
#include "settings/sheet/SheetValues.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CPage_IndexSet::CPage_IndexSet(QWidget* parent)
    : PropertyPage(141, QString::fromUtf8("索引文件设置"), parent) {
    const char* const texts[] = {"不添加索引文件", "使用风格类型的索引文件", "使用以下索引文件"};
    auto* choices = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        // Each button gets the next control number in a run that starts at 1024.
        m_choice[i] = Named(new QRadioButton(QString::fromUtf8(texts[i]), this), 1024 + i);
        choices->addButton(m_choice[i]);
        layout->addWidget(m_choice[i]);
        // The lambda captures `i` by value, so each button reports its own position, 0 to 2.
        connect(m_choice[i], &QRadioButton::clicked, this, [this, i] { ChoiceClicked(i); });
    }
    m_list = Named(new QComboBox(this), 1033);
    m_options = Named(new QPushButton(QString::fromUtf8("设  置"), this), 1003);
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    row->addWidget(m_list, 1);
    row->addWidget(m_options);
    layout->addLayout(row);
    layout->addSpacing(6);

    layout->addWidget(new QLabel(QString::fromUtf8("预览:"), this));
    m_picture = Named(new CPicShowCtrl(this), 1004);
    m_picture->setText(QString::fromUtf8("预览"));
    m_picture->setFixedSize(315, 185);
    layout->addLayout(FramedPictureRow(m_picture, this));
    layout->addStretch(1);

    // `activated` fires only on a user's choice, so the selection that OnInitDialog sets does not
    // reload the style or mark the page modified.
    connect(m_list, &QComboBox::activated, this, &CPage_IndexSet::IndexStyleChosen);
    connect(m_options, &QPushButton::clicked, this,
            [this] { RunOptionDialog(m_optionDescriptionPath, m_optionSetPath); });
}

void CPage_IndexSet::OnInitDialog() {
    {
        CIniFile setup;
        setup.Load(config::kSetupFile);
        m_listPath = setup.GetValue(config::kGlobe, config::kIndexFile);
    }
    m_settingsPath = CSetSheet::SettingsPathOf(this);
    int checked = 0;
    int indexId = 0;
    {
        CIniFile settings;
        settings.Load(m_settingsPath);
        // The raw text is kept so that OnApply can write it back unchanged when it names no
        // button.
        m_checkedRead = settings.GetValue(config::kIndexSet, config::kChecked);
        checked = config::IntegerOr(m_checkedRead, 0);
        indexId = sheet::ReadInteger(settings, config::kIndexSet, config::kIndexId);
    }
    // A value outside the three choices checks no button.
    if (checked >= 0 && checked <= 2)
        m_choice[checked]->setChecked(true);
    // The list and its options button stay usable only for the third choice, "use the following
    // index file".
    if (checked != 2) {
        m_list->setEnabled(false);
        m_options->setEnabled(false);
    }

    CIniFile list;
    list.Load(m_listPath);
    // When the count is missing or unreadable, it falls back to 0 and the list stays empty.
    const int count = config::IntegerOr(list.GetKeyValue(config::kCount), 0);
    // List keys are numbered from 1, while combo positions start at 0; ReadIndexStyle adds the 1
    // back.
    for (int n = 1; n <= count; ++n)
        m_list->addItem(ToQt(list.GetKeyValue(config::NumberedKey(config::kNameKey, n))));
    // The stored style is read even when the third choice is off, so a later click on it can show
    // its preview at once.
    ReadIndexStyle(list, indexId);
    sheet::SelectPosition(m_list, indexId);

    m_picture->SetWidth(315);
    m_picture->SetHeight(185);
    // The preview shows only for the third choice; for any other choice the picture path is still
    // held for later.
    if (checked == 2)
        m_picture->SetPicture(m_picturePath);
}

// `position` is a 0-based list position, so position 0 reads the file key numbered 1. The style's
// setup file then gives the preview picture and the two option file paths, which the getters and
// the options button use.
void CPage_IndexSet::ReadIndexStyle(const CIniFile& list, int position) {
    m_indexStyleSetupPath = list.GetKeyValue(config::NumberedKey(config::kFileKey, position + 1));
    CIniFile setup;
    setup.Load(m_indexStyleSetupPath);
    m_picturePath = setup.GetKeyValue(config::kPreviewFile);
    m_optionDescriptionPath = setup.GetKeyValue(config::kOptionSet);
    m_optionSetPath = setup.GetKeyValue(config::kDefaultOptionSet);
}

void CPage_IndexSet::ChoiceClicked(int choice) {
    const bool own = choice == 2;
    m_list->setEnabled(own);
    m_options->setEnabled(own);
    // An empty path clears the preview for the first two choices.
    m_picture->SetPicture(own ? m_picturePath : std::string());
    SetModified();
}

// The list file is loaded again on each choice rather than kept open between calls.
void CPage_IndexSet::IndexStyleChosen(int position) {
    CIniFile list;
    list.Load(m_listPath);
    ReadIndexStyle(list, position);
    m_picture->SetPicture(m_picturePath);
    SetModified();
}

// Writes `checked` as the last checked button's position. If no button is checked, the value read
// at start goes back; Written turns a not-found or not-loaded marker into an empty value.
bool CPage_IndexSet::OnApply() {
    CIniFile settings;
    settings.Load(m_settingsPath);
    std::string checked = m_checkedRead;
    for (int i = 0; i < 3; ++i) {
        if (m_choice[i]->isChecked())
            checked = std::to_string(i);
    }
    settings.SetValue(config::kIndexSet, config::kChecked, sheet::Written(checked));
    // An empty list has current index -1, so "-1" is written.
    settings.SetValue(config::kIndexSet, config::kIndexId, std::to_string(m_list->currentIndex()));
    sheet::SaveAndClose(this, settings);
    return true;
}
