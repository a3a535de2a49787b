// Welcome page of the wizard.
#pragma once

#include "wizard/GuidePage.h"

class CMPage0 : public CGuidePage {
    Q_OBJECT

public:
    CMPage0();

protected:
    void OnSetActive() override;
};
