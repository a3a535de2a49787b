// Step 4 on the folder and chosen-files routes: file splitting.
#pragma once

#include "settings/SetReader.h"
#include "wizard/GuidePage.h"

#include <string>

class QLabel;

class CMPage4 : public CGuidePage {
    Q_OBJECT

public:
    CMPage4();

protected:
    /// Every run starts unsplit: [FILECUT] iscut becomes "no" in the wizard's settings file.
    void OnInitDialog() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    void Change();

    std::string m_settingsPath;
    CSetReader m_reader{""};
    QLabel* m_summary;
};
