// The generation wizard: a property sheet in wizard mode over fifteen pages and their state.
#include "wizard/MakeGuide.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "platform/CodePage.h"
#include "wizard/MPage0.h"
#include "wizard/MPage1.h"
#include "wizard/MPage10.h"
#include "wizard/MPage2_0.h"
#include "wizard/MPage2_1.h"
#include "wizard/MPage2_2.h"
#include "wizard/MPage3.h"
#include "wizard/MPage4.h"
#include "wizard/MPage5_0.h"
#include "wizard/MPage5_1.h"
#include "wizard/MPage5_2.h"
#include "wizard/MPage6.h"
#include "wizard/MPage7.h"
#include "wizard/MPage8.h"
#include "wizard/MPage9.h"

CMakeGuide::CMakeGuide(const QString& caption, QWidget* parent) : PropertySheet(caption, parent) {
    // The first file-type slot is preset to plain text files, and a count of 1 makes it the only
    // entry at the start.
    m_state.fileTypes[0] = {CodePage::Text("文本文件"), "*.txt"};
    m_state.fileTypeCount = 1;
    CIniFile setup;
    setup.Load(config::kSetupFile);
    // The settings file path is read once here; the setup file is closed before any page is
    // created.
    m_state.settingsFile = setup.GetValue(config::kMGuide, config::kSetFile);
    setup.Close();

    // Pages must be added in GuidePageIndex order, because page positions drive Next and Back, and
    // ChosenFiles casts Page(kMPage2_1) to CMPage2_1.
    AddPage(new CMPage0);
    AddPage(new CMPage1);
    AddPage(new CMPage2_0);
    AddPage(new CMPage2_1);
    AddPage(new CMPage2_2);
    AddPage(new CMPage3);
    AddPage(new CMPage4);
    AddPage(new CMPage5_0);
    AddPage(new CMPage5_1);
    AddPage(new CMPage5_2);
    AddPage(new CMPage6);
    AddPage(new CMPage7);
    AddPage(new CMPage8);
    AddPage(new CMPage9);
    AddPage(new CMPage10);
    // Start at the welcome page before switching to wizard mode.
    SetStartPage(kMPage0);
    SetWizardMode();
}

CMakeGuide::~CMakeGuide() = default;

const std::vector<std::pair<std::string, std::string>>& CMakeGuide::ChosenFiles() const {
    // The reference points into the page's own rows, so it stays valid only while the sheet and
    // that page live.
    return static_cast<const CMPage2_1*>(Page(kMPage2_1))->Rows();
}
