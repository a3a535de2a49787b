// The generation wizard: a property sheet in wizard mode over fifteen pages and their state.
#pragma once

#include "platform/ui/PropertySheet.h"
#include "wizard/WizardState.h"

#include <string>
#include <utility>
#include <vector>

/// Positions of the pages in the sheet; the default Next and Back steps follow this order.
enum GuidePageIndex {
    kMPage0,
    kMPage1,
    kMPage2_0,
    kMPage2_1,
    kMPage2_2,
    kMPage3,
    kMPage4,
    kMPage5_0,
    kMPage5_1,
    kMPage5_2,
    kMPage6,
    kMPage7,
    kMPage8,
    kMPage9,
    kMPage10,
    kGuidePageCount,
};

class CMakeGuide : public PropertySheet {
    Q_OBJECT

public:
    /// Sets up a fresh state (reading [MGUIDE] setfile of setup.ini in the current
    /// directory; a missing file or key leaves the store's marker as the path), adds the
    /// pages, switches to wizard mode and starts at the welcome page.
    explicit CMakeGuide(const QString& caption, QWidget* parent = nullptr);
    ~CMakeGuide() override;

    WizardState& State() { return m_state; }
    const WizardState& State() const { return m_state; }

    /// The (source, target) rows of the chosen-files page, in list order.
    const std::vector<std::pair<std::string, std::string>>& ChosenFiles() const;

private:
    WizardState m_state;
};
