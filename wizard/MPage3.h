// Step 3 of the wizard: the style in force, changed through the settings sheet.
#pragma once

#include "settings/SetReader.h"
#include "wizard/GuidePage.h"

#include <string>

class QLabel;

class CMPage3 : public CGuidePage {
    Q_OBJECT

public:
    CMPage3();

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    void ReadStyle();
    void Change();

    std::string m_settingsPath;
    std::string m_styleIndexPath;
    CSetReader m_reader{""};
    QLabel* m_summary;
};
