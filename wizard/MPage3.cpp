// Step 3 of the wizard: the style in force, changed through the settings sheet.
#include "wizard/MPage3.h"

#include "config/ConfigNames.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "settings/sheet/SetSheet.h"
#include "wizard/GuideSettings.h"
#include "wizard/MakeGuide.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The summary label (1057) takes the free height and is indented 16 px. The change button opens
// the style settings sheet.
CMPage3::CMPage3() : CGuidePage(158, Utf8("第三步:属性设置")) {
    AddHeading(Utf8("第三步:当前的属性设置如下,你需要改变吗?"));
    Body()->addSpacing(8);
    Body()->addWidget(new QLabel(Utf8("风格设置:"), this));
    m_summary = AddSummary(1057);
    m_summary->setContentsMargins(16, 4, 0, 0);
    connect(AddChangeButton(), &QPushButton::clicked, this, &CMPage3::Change);
}

// Both paths are read from setup once, when the page is first set up. The reader stays bound to
// the settings path from then on.
void CMPage3::OnInitDialog() {
    m_settingsPath = SetupValue(config::kMGuide, config::kSetFile);
    m_styleIndexPath = SetupValue(config::kMGuide, config::kStyleIndex);
    m_reader.SetPath(m_settingsPath);
}

// Each call re-reads the style file and overwrites styleSettings, so the summary shown always
// matches the state.
void CMPage3::ReadStyle() {
    State().styleSettings = m_reader.ReadStyle(m_styleIndexPath);
    m_summary->setText(ToQt(State().styleSettings.summary));
}

void CMPage3::OnSetActive() {
    ReadStyle();
}

// The inner block destroys the sheet before the re-read. The result of RunModal is ignored, so the
// style is re-read after either OK or Cancel.
void CMPage3::Change() {
    {
        CSetSheet sheet(CSetSheet::kStylePage, Utf8("风格设置"), m_settingsPath, this);
        UiHost::Current().RunModal(sheet);
    }
    ReadStyle();
}

// The typed-text route skips page 4 and goes straight to page 5_2.
int CMPage3::OnWizardNext() {
    return State().sourceKind == 2 ? NextTo(kMPage5_2) : NextTo(kMPage4);
}

// Back returns to the step-2 page of the chosen route. Kind 2 and any unexpected value go to the
// typed-text page.
int CMPage3::OnWizardBack() {
    switch (State().sourceKind) {
    case 0:
        return BackTo(kMPage2_0);
    case 1:
        return BackTo(kMPage2_1);
    default:
        return BackTo(kMPage2_2);
    }
}
