// The other settings page of the settings sheet: temporary folder, output names, titles.
#pragma once

#include "platform/ui/PropertyPage.h"

#include <string>

class QLineEdit;
class QRadioButton;
class UpDownControl;

class CPage_OtherSet : public PropertyPage {
    Q_OBJECT

public:
    explicit CPage_OtherSet(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    bool OnKillActive() override;
    bool OnApply() override;

private:
    void TitleRuleClicked(int rule);
    void BrowseFolder();

    std::string m_settingsPath;
    // The temporary folder as last accepted, either from Browse with a trailing slash or from
    // leaving the page.
    std::string m_tmpDir;
    // Starts at 1 and is later kept between 1 and 5 by OnKillActive.
    int m_lineCount = 1;
    // The rules as read from the settings file; OnApply writes the buttons' state instead.
    int m_nameRule = 0;
    int m_titleRule = 0;

    QLineEdit* m_folder;
    QRadioButton* m_name[2];
    QRadioButton* m_title[3];
    QLineEdit* m_lines;
    UpDownControl* m_linesSpin;
};
