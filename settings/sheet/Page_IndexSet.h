// The index page of the settings sheet: no index page, the style's own, or an index style.
#pragma once

#include "platform/ui/PropertyPage.h"

#include <string>

class CIniFile;
class CPicShowCtrl;
class QComboBox;
class QPushButton;
class QRadioButton;

class CPage_IndexSet : public PropertyPage {
    Q_OBJECT

public:
    explicit CPage_IndexSet(QWidget* parent = nullptr);

    const std::string& IndexStyleSetupPath() const { return m_indexStyleSetupPath; }
    const std::string& PicturePath() const { return m_picturePath; }
    const std::string& OptionDescriptionPath() const { return m_optionDescriptionPath; }
    const std::string& OptionSetPath() const { return m_optionSetPath; }

protected:
    void OnInitDialog() override;
    bool OnApply() override;

private:
    void ChoiceClicked(int choice);
    void IndexStyleChosen(int position);
    void ReadIndexStyle(const CIniFile& list, int position);

    std::string m_settingsPath;
    std::string m_listPath;
    std::string m_indexStyleSetupPath;
    std::string m_picturePath;
    std::string m_optionDescriptionPath;
    std::string m_optionSetPath;
    std::string m_checkedRead; ///< `checked` as read, kept when it names no button.

    QRadioButton* m_choice[3];
    QComboBox* m_list;
    QPushButton* m_options;
    CPicShowCtrl* m_picture;
};
