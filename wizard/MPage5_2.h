// The naming step on the typed-text route: one output file and one title.
#pragma once

#include "wizard/GuidePage.h"

class QLineEdit;

class CMPage5_2 : public CGuidePage {
    Q_OBJECT

public:
    CMPage5_2();

protected:
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    void Browse();

    QLineEdit* m_name;
    QLineEdit* m_title;
};
