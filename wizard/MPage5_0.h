// Step 5 on the folder route: output file names and titles.
#pragma once

#include "settings/SetReader.h"
#include "wizard/GuidePage.h"

#include <string>

class QLabel;

class CMPage5_0 : public CGuidePage {
    Q_OBJECT

public:
    CMPage5_0();

protected:
    /// Every run starts from source names and file-name titles: [OTHERSET] filenametype and
    /// titlenametype become "0" in the wizard's settings file.
    void OnInitDialog() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    void Change();

    std::string m_settingsPath;
    CSetReader m_reader{""};
    QLabel* m_summary;
};
