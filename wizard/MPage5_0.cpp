// Step 5 on the folder route: output file names and titles.
#include "wizard/MPage5_0.h"

#include "config/ConfigNames.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "settings/sheet/SetSheet.h"
#include "wizard/GuideSettings.h"
#include "wizard/MakeGuide.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CMPage5_0::CMPage5_0() : CGuidePage(160, Utf8("第五步:文件名和标题的设置")) {
    AddHeading(Utf8("第五步:文件名和标题的设置"));
    Body()->addSpacing(8);
    m_summary = AddSummary(
        1044, Utf8("    当前的文件名设置为使用原有文件名，并使用文件名做为标题，如果你想改变"
                   "以上设置，请单击 [改变] 按钮。"));
    connect(AddChangeButton(), &QPushButton::clicked, this, &CMPage5_0::Change);
}

void CMPage5_0::OnInitDialog() {
    m_settingsPath = SetupValue(config::kMGuide, config::kSetFile);
    // Both values are written as "0" so the file agrees with the constructor's summary text until
    // the user changes it.
    WriteSettings(m_settingsPath, {{config::kOtherSet, config::kFileNameType, "0"},
                                   {config::kOtherSet, config::kTitleNameType, "0"}});
    m_reader.SetPath(m_settingsPath);
}

void CMPage5_0::Change() {
    {
        CSetSheet sheet(CSetSheet::kOtherPage, Utf8("文件名和标题设置"), m_settingsPath, this);
        UiHost::Current().RunModal(sheet);
    }
    // The summary comes from the reader, so the label always shows what the file now holds,
    // whether the sheet was accepted or not.
    State().otherSettings = m_reader.ReadOther();
    m_summary->setText(ToQt(State().otherSettings.summary));
}

int CMPage5_0::OnWizardNext() {
    // This reads the file even if the sheet never opened, so the "0" defaults still reach
    // otherSettings before the plan is built.
    State().otherSettings = m_reader.ReadOther();
    return NextTo(kMPage6);
}

int CMPage5_0::OnWizardBack() {
    return BackTo(kMPage4);
}
