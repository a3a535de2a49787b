// Step 8: whether an index page is made, where, and with which index style.
#pragma once

#include "settings/SettingsRecords.h"
#include "wizard/GuidePage.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CMPage8 : public CGuidePage {
    Q_OBJECT

public:
    CMPage8();

protected:
    /// Writes [INDEXSET] checked "2" into the wizard's settings file.
    void OnInitDialog() override;
    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    void EnableIndexControls(bool enable);
    void ReadIndex();
    void ChooseYes();
    void ChooseNo();
    void Change();
    void Browse();

    IndexSettings m_index;
    QRadioButton* m_yes;
    QRadioButton* m_no;
    QLineEdit* m_file;
    QPushButton* m_browse;
    QPushButton* m_change;
    QLabel* m_styleLabel;
    QLabel* m_summary;
};
