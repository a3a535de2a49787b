// The tabbed settings window over one settings file.
#include "settings/sheet/SetSheet.h"

#include "platform/ui/PropertyPage.h"

#include "settings/sheet/Page_FileCut.h"
#include "settings/sheet/Page_IndexSet.h"
#include "settings/sheet/Page_OtherSet.h"
#include "settings/sheet/Page_StyleSet.h"

CSetSheet::CSetSheet(int selector, const QString& caption, const std::string& settingsPath,
                     QWidget* parent)
    : PropertySheet(caption, parent), m_settingsPath(settingsPath) {
    // kAllPages adds all four pages. Values 1 to 4 add one page each, and any other value adds
    // none.
    const bool all = selector == kAllPages;
    if (all || selector == kStylePage)
        AddPage(new CPage_StyleSet);
    if (all || selector == kFileCutPage)
        AddPage(new CPage_FileCut);
    if (all || selector == kIndexPage)
        AddPage(new CPage_IndexSet);
    if (all || selector == kOtherPage)
        AddPage(new CPage_OtherSet);
}

std::string CSetSheet::SettingsPathOf(const PropertyPage* page) {
    // The cast gives null when the holding sheet is not a CSetSheet, and the path is then empty.
    const auto* sheet = qobject_cast<const CSetSheet*>(page->Sheet());
    return sheet ? sheet->SettingsPath() : std::string();
}
