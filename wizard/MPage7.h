// Step 7: generates the pages of the plan, with a status line and two progress bars.
#pragma once

#include "wizard/GuidePage.h"

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

class CMPage7 : public CGuidePage {
    Q_OBJECT

public:
    CMPage7();

    /// The start button: applies the style options, copies the style files into every output
    /// folder of the plan and writes every planned page. Failures are the engine's messages;
    /// the run always ends with "完成.".
    void Generate();

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    void ShowButtons();
    void SetStatus(const std::string& text);
    void SetProgress(QProgressBar* bar, int value);
    void OpenOutputFolder();

    bool m_generated = false;
    QLabel* m_heading;
    QLabel* m_status;
    QProgressBar* m_current;
    QProgressBar* m_overall;
    QPushButton* m_start;
    QPushButton* m_open;
};
