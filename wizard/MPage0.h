// The wizard's welcome page (dialog 107).
#pragma once

#include "platform/ui/PropertyPage.h"

class CMPage0 : public PropertyPage {
    Q_OBJECT

public:
    explicit CMPage0(QWidget* parent = nullptr);

protected:
    void OnSetActive() override;
};
