// The tabbed settings window: the style, splitting, index and other-settings pages of one
// settings file.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <string>

class CSetSheet : public PropertySheet {
    Q_OBJECT

public:
    /// Which pages a sheet holds.
    enum Selector {
        kStylePage = 1,
        kFileCutPage = 2,
        kIndexPage = 3,
        kOtherPage = 4,
        kAllPages = 5,
    };

    /// Adds the pages of `selector` (all four in the order style, splitting, index, other for
    /// kAllPages); the first added page is shown first. The pages edit `settingsPath`.
    CSetSheet(int selector, const QString& caption, const std::string& settingsPath,
              QWidget* parent = nullptr);

    const std::string& SettingsPath() const { return m_settingsPath; }
    /// The settings file of the sheet that holds `page`; empty outside a settings sheet.
    static std::string SettingsPathOf(const PropertyPage* page);

private:
    std::string m_settingsPath;
};
