// Step 2 on the typed-text route: the text itself.
#pragma once

#include "wizard/GuidePage.h"

class QPlainTextEdit;

class CMPage2_2 : public CGuidePage {
    Q_OBJECT

public:
    CMPage2_2();

protected:
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    QPlainTextEdit* m_text;
};
