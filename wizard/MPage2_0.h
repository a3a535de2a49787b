// Step 2 on the folder route: folders to scan and to write into, sub-folders, file types.
#pragma once

#include "wizard/GuidePage.h"

#include <string>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

class CMPage2_0 : public CGuidePage {
    Q_OBJECT

public:
    CMPage2_0();

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    void Browse(QLineEdit* edit);
    void AddType();
    void EditType();
    void DeleteType();
    /// The duplicate and wildcard tests of a new pattern; `skipRow` is not compared.
    bool AcceptableType(const std::string& extension, int skipRow, const char* caption);
    bool ReadFolders(std::string& input, std::string& output);

    QLineEdit* m_input;
    QLineEdit* m_output;
    QCheckBox* m_scanSub;
    QRadioButton* m_intoOutput;
    QRadioButton* m_mirror;
    QTreeWidget* m_types;
};
