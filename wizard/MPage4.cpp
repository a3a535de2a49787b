// Step 4 on the folder and chosen-files routes: file splitting.
#include "wizard/MPage4.h"

#include "config/ConfigNames.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "settings/sheet/SetSheet.h"
#include "wizard/GuideSettings.h"
#include "wizard/MakeGuide.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The summary text set here describes unsplit files, which is the setting OnInitDialog writes, so
// the page is correct before the user changes anything.
CMPage4::CMPage4() : CGuidePage(157, Utf8("第四步:分割文件")) {
    AddHeading(Utf8("第四步:分割文件"));
    Body()->addSpacing(8);
    m_summary = AddSummary(
        1044, Utf8("    当前设置为不对文件进行分割，如果你需要分割文件，请单击下面的 [改变] "
                   "按钮。"));
    connect(AddChangeButton(), &QPushButton::clicked, this, &CMPage4::Change);
}

void CMPage4::OnInitDialog() {
    m_settingsPath = SetupValue(config::kMGuide, config::kSetFile);
    // This setting is written before m_reader is pointed at the file, so every later read starts
    // from the unsplit setting.
    WriteSettings(m_settingsPath, {{config::kFileCut, config::kIsCut, "no"}});
    m_reader.SetPath(m_settingsPath);
}

void CMPage4::Change() {
    {
        CSetSheet sheet(CSetSheet::kFileCutPage, Utf8("文件分割设置"), m_settingsPath, this);
        UiHost::Current().RunModal(sheet);
    }
    // This reads the file the sheet was given, so state and summary show what the user chose, or
    // still "no" if they cancelled.
    State().cutSettings = m_reader.ReadCut();
    m_summary->setText(ToQt(State().cutSettings.summary));
}

int CMPage4::OnWizardNext() {
    // This re-reads the file even when Change was never used, so the defaults reach the state.
    // Route 1 (chosen files) goes to the title-rule page, and every other kind goes to the naming
    // page.
    State().cutSettings = CSetReader(m_settingsPath).ReadCut();
    return State().sourceKind == 1 ? NextTo(kMPage5_1) : NextTo(kMPage5_0);
}

int CMPage4::OnWizardBack() {
    return BackTo(kMPage3);
}
