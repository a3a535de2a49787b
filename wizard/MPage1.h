// Step 1 of the wizard: where the texts come from.
#pragma once

#include "wizard/GuidePage.h"

class QButtonGroup;

class CMPage1 : public CGuidePage {
    Q_OBJECT

public:
    CMPage1();

protected:
    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    void StoreSource();

    QButtonGroup* m_source;
};
