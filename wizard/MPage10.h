// Finish page of the wizard.
#pragma once

#include "wizard/GuidePage.h"

class CMPage10 : public CGuidePage {
    Q_OBJECT

public:
    CMPage10();

protected:
    void OnSetActive() override;
    int OnWizardBack() override;
    bool OnWizardFinish() override;
};
