// The style page of the settings sheet: HTML or XML, which style, its preview, its options.
#pragma once

#include "platform/ui/PropertyPage.h"

#include <string>

class CPicShowCtrl;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CPage_StyleSet : public PropertyPage {
    Q_OBJECT

public:
    explicit CPage_StyleSet(QWidget* parent = nullptr);

    /// The address of the style download page: setup.ini [GLOBE] stylepage when present, else
    /// the address the program ships with.
    static std::string StyleDownloadPage();

    const std::string& PicturePath() const { return m_picturePath; }
    const std::string& OptionDescriptionPath() const { return m_optionDescriptionPath; }
    const std::string& OptionSetPath() const { return m_optionSetPath; }
    const std::string& SamplePage() const { return m_samplePage; }

protected:
    void OnInitDialog() override;
    bool OnApply() override;

private:
    void TypeClicked(bool html);
    void StyleChosen();
    void ReadSelectedStyle();
    void OpenPage(const std::string& target) const;

    std::string m_styleIndexPath;
    std::string m_settingsPath;
    std::string m_picturePath;
    std::string m_optionDescriptionPath;
    std::string m_optionSetPath;
    std::string m_styleSetupPath;
    std::string m_overviewPage;
    std::string m_samplePage;
    std::string m_version;
    int m_htmlCount = 0;
    int m_xmlCount = 0;
    int m_htmlChosen = 1;

    QLabel* m_versionText;
    QRadioButton* m_html;
    QRadioButton* m_xml;
    QComboBox* m_htmlList;
    QComboBox* m_xmlList;
    QPushButton* m_sampleButton;
    CPicShowCtrl* m_picture;
};
