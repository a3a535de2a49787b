// Step 5 on the chosen-files route: the title rule.
#pragma once

#include "wizard/GuidePage.h"

#include <string>

class QButtonGroup;
class QLineEdit;
class UpDownControl;

class CMPage5_1 : public CGuidePage {
    Q_OBJECT

public:
    CMPage5_1();

protected:
    void OnInitDialog() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    // The line field and its up-down control are always switched together.
    void EnableLines(bool enable);

    std::string m_settingsPath;
    // Title line count, 0 until OnInitDialog reads the file, and kept within 1..5 by OnWizardNext.
    int m_lines = 0;
    QButtonGroup* m_rule;
    QLineEdit* m_linesEdit;
    UpDownControl* m_upDown;
};
