// The style page of the settings sheet.
#include "settings/sheet/Page_StyleSet.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "platform/ui/ControlNames.h"
#include "platform/ui/PicShowCtrl.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "settings/options/OptionDialogLoop.h"
#include "settings/sheet/SetSheet.h"
#include "settings/sheet/SheetValues.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A key under the setup file's global section that, when set, replaces the address the program
// ships with.
const char* const kStylePageKey = "stylepage";
// The project has no public host yet: a reserved placeholder until setup.ini names one.
const char* const kShippedStylePage = "https://merlax.example.org/styles/";
// Placed before the version read from the style index to make the label text.
const char* const kVersionPrefix = "VORN Text File To HTML/XML File Style Package V";

} // namespace

CPage_StyleSet::CPage_StyleSet(QWidget* parent)
    : PropertyPage(106, QString::fromUtf8("风格设置"), parent) {
    // This label text is replaced in OnInitDialog by the prefix plus the style index's version.
    m_versionText =
        Named(new QLabel("VORN Text File To HTML/XML File Style Package V1.0", this), 1039);
    auto* overview = Named(new QPushButton(QString::fromUtf8("浏览所有风格"), this), 1005);
    auto* download = Named(new QPushButton(QString::fromUtf8("查看新版本"), this), 1003);
    m_html = Named(new QRadioButton(QString::fromUtf8("HTML 文件"), this), 1024);
    m_xml = Named(new QRadioButton(QString::fromUtf8("XML  文件"), this), 1025);
    auto* types = new QButtonGroup(this);
    types->addButton(m_html);
    types->addButton(m_xml);
    m_htmlList = Named(new QComboBox(this), 1023);
    m_xmlList = Named(new QComboBox(this), 1021);
    m_sampleButton = Named(new QPushButton(QString::fromUtf8("在浏览器中预览"), this), 1042);
    auto* options = Named(new QPushButton(QString::fromUtf8("设置风格选项"), this), 1004);
    m_picture = Named(new CPicShowCtrl(this), 1006);
    m_picture->setText(QString::fromUtf8("预览图"));
    m_picture->setFixedSize(315, 185);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(m_versionText, 1);
    layout->addLayout(top);
    auto* links = new QHBoxLayout;
    links->addStretch(1);
    links->addWidget(overview);
    links->addWidget(download);
    layout->addLayout(links);
    layout->addSpacing(6);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QString::fromUtf8("你希望生成:"), this), 0, 0);
    grid->addWidget(m_html, 0, 1);
    grid->addWidget(m_xml, 0, 2);
    grid->addWidget(new QLabel(QString::fromUtf8("使用风格:"), this), 1, 0);
    grid->addWidget(m_htmlList, 1, 1);
    grid->addWidget(m_xmlList, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addSpacing(6);

    layout->addWidget(new QLabel(QString::fromUtf8("预览:"), this));
    layout->addLayout(FramedPictureRow(m_picture, this));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_sampleButton);
    buttons->addStretch(1);
    buttons->addWidget(options);
    layout->addLayout(buttons);
    layout->addStretch(1);

    // Both type buttons share TypeClicked, which gets true for HTML and false for XML.
    connect(m_html, &QRadioButton::clicked, this, [this] { TypeClicked(true); });
    connect(m_xml, &QRadioButton::clicked, this, [this] { TypeClicked(false); });
    // Both lists share StyleChosen. `activated` fires only on a user's choice, so the selections
    // set in OnInitDialog do not reload a style.
    connect(m_htmlList, &QComboBox::activated, this, &CPage_StyleSet::StyleChosen);
    connect(m_xmlList, &QComboBox::activated, this, &CPage_StyleSet::StyleChosen);
    // The download address is looked up in the setup file again on each click.
    connect(download, &QPushButton::clicked, this, [this] { OpenPage(StyleDownloadPage()); });
    connect(overview, &QPushButton::clicked, this, [this] { OpenPage(m_overviewPage); });
    connect(m_sampleButton, &QPushButton::clicked, this, [this] { OpenPage(m_samplePage); });
    connect(options, &QPushButton::clicked, this,
            [this] { RunOptionDialog(m_optionDescriptionPath, m_optionSetPath); });
}

std::string CPage_StyleSet::StyleDownloadPage() {
    CIniFile setup;
    setup.Load(config::kSetupFile);
    // Written turns a missing key or an unloaded setup file into an empty string, which selects
    // the shipped address.
    const std::string address = sheet::Written(setup.GetValue(config::kGlobe, kStylePageKey));
    return address.empty() ? kShippedStylePage : address;
}

void CPage_StyleSet::OnInitDialog() {
    m_settingsPath = CSetSheet::SettingsPathOf(this);
    {
        CIniFile setup;
        setup.Load(config::kSetupFile);
        // The style index path comes from the setup file, and each style's names and setup files
        // are listed in that index.
        m_styleIndexPath = setup.GetValue(config::kGlobe, config::kStyleIndex);
    }

    CIniFile styleIndex;
    styleIndex.Load(m_styleIndexPath);
    m_version = styleIndex.GetValue(config::kGlobe, config::kVersion);
    m_versionText->setText(kVersionPrefix + ToQt(m_version));
    m_overviewPage = styleIndex.GetValue(config::kGlobe, config::kPreview);
    m_htmlCount = sheet::ReadInteger(styleIndex, config::kGlobe, config::kHtmlCount);
    m_xmlCount = sheet::ReadInteger(styleIndex, config::kGlobe, config::kXmlCount);
    // Style names are numbered from 0 under their type's section, unlike the index list, which
    // starts at 1.
    for (int n = 0; n < m_htmlCount; ++n)
        m_htmlList->addItem(
            ToQt(styleIndex.GetValue(config::kHtml, config::NumberedKey(config::kNameKey, n))));
    for (int n = 0; n < m_xmlCount; ++n)
        m_xmlList->addItem(
            ToQt(styleIndex.GetValue(config::kXml, config::NumberedKey(config::kNameKey, n))));

    CIniFile settings;
    settings.Load(m_settingsPath);
    // Each list first gets its own stored position. The shared stored id then sets the position
    // again in the list of the chosen type.
    sheet::SelectPosition(m_htmlList,
                          sheet::ReadInteger(settings, config::kStyle, config::kHtmlId));
    sheet::SelectPosition(m_xmlList, sheet::ReadInteger(settings, config::kStyle, config::kXmlId));
    const int id = sheet::ReadInteger(settings, config::kStyle, config::kId);
    const std::string type = settings.GetValue(config::kStyle, config::kType);
    // Any type other than the HTML value, including a missing one, selects XML.
    if (type == config::kTypeHtml) {
        m_html->setChecked(true);
        m_htmlList->setEnabled(true);
        sheet::SelectPosition(m_htmlList, id);
        m_xmlList->setEnabled(false);
        m_htmlChosen = 1;
    } else {
        m_xml->setChecked(true);
        m_htmlList->setEnabled(false);
        m_xmlList->setEnabled(true);
        sheet::SelectPosition(m_xmlList, id);
        m_htmlChosen = 0;
    }
    // The first preview comes from the settings file, while later style changes take it from the
    // style's setup file.
    m_picturePath = settings.GetValue(config::kStyle, config::kPreviewFile);

    // The stored id, under the chosen type's section, names the style setup file that gives the
    // option paths and the sample page.
    m_styleSetupPath = styleIndex.GetValue(m_htmlChosen ? config::kHtml : config::kXml,
                                           config::NumberedKey(config::kFileKey, id));
    styleIndex.Close();
    {
        CIniFile setup;
        setup.Load(m_styleSetupPath);
        m_optionDescriptionPath = setup.GetValue(config::kFile, config::kOptionSet);
        m_optionSetPath = setup.GetValue(config::kFile, config::kDefaultOptionSet);
        m_samplePage = setup.GetValue(config::kFile, config::kPreviewInIe);
    }
    // A sample page value of "0" means the style has no browser preview.
    if (m_samplePage == "0")
        m_sampleButton->setEnabled(false);

    const std::string setFile = settings.GetValue(config::kStyle, config::kSetFile);
    // A set file other than the default value replaces the style's default option set.
    if (setFile != config::kSetFileDefault)
        m_optionSetPath = setFile;
    settings.Close();

    m_picture->SetWidth(315);
    m_picture->SetHeight(185);
    m_picture->SetPicture(m_picturePath);
}

void CPage_StyleSet::TypeClicked(bool html) {
    m_htmlList->setEnabled(html);
    m_xmlList->setEnabled(!html);
    // Qt has already checked the clicked button, so ReadSelectedStyle reads the newly enabled
    // list; m_htmlChosen follows afterwards.
    ReadSelectedStyle();
    m_htmlChosen = html ? 1 : 0;
    SetModified();
}

void CPage_StyleSet::StyleChosen() {
    ReadSelectedStyle();
    SetModified();
}

// Reloads everything for the style at the current position of the checked type's list. It replaces
// the preview, the option paths and the sample page, which discards any option set path taken from
// the settings file.
void CPage_StyleSet::ReadSelectedStyle() {
    const bool html = m_html->isChecked();
    // The position is that of the list for the checked type, the only list enabled.
    const int position = (html ? m_htmlList : m_xmlList)->currentIndex();
    {
        CIniFile styleIndex;
        styleIndex.Load(m_styleIndexPath);
        m_styleSetupPath = styleIndex.GetValue(html ? config::kHtml : config::kXml,
                                               config::NumberedKey(config::kFileKey, position));
    }
    CIniFile setup;
    setup.Load(m_styleSetupPath);
    m_picturePath = setup.GetValue(config::kFile, config::kPreviewFile);
    m_optionDescriptionPath = setup.GetValue(config::kFile, config::kOptionSet);
    // A new style always starts from its own default option set.
    m_optionSetPath = setup.GetValue(config::kFile, config::kDefaultOptionSet);
    m_samplePage = setup.GetValue(config::kFile, config::kPreviewInIe);
    m_picture->SetPicture(m_picturePath);
    // The sample button follows the same "0" rule as in OnInitDialog.
    m_sampleButton->setEnabled(m_samplePage != "0");
}

void CPage_StyleSet::OpenPage(const std::string& target) const {
    UiHost::Current().OpenWithShell(ToQt(target));
}

bool CPage_StyleSet::OnApply() {
    CIniFile styleIndex;
    CIniFile settings;
    styleIndex.Load(m_styleIndexPath);
    settings.Load(m_settingsPath);

    // Both list positions are saved, so each list returns to its own choice the next time the page
    // opens.
    const int htmlId = m_htmlList->currentIndex();
    const int xmlId = m_xmlList->currentIndex();
    const bool html = m_htmlChosen != 0;
    const int id = html ? htmlId : xmlId;
    const char* section = html ? config::kHtml : config::kXml;
    settings.SetValue(config::kStyle, config::kType, html ? config::kTypeHtml : config::kTypeXml);
    settings.SetValue(config::kStyle, config::kId, std::to_string(id));
    // The style's display name is looked up in the index under the chosen section at the saved
    // position. Written turns a missing name into an empty value.
    settings.SetValue(
        config::kStyle, config::kName,
        sheet::Written(styleIndex.GetValue(section, config::NumberedKey(config::kNameKey, id))));
    settings.SetValue(config::kStyle, config::kHtmlId, std::to_string(htmlId));
    settings.SetValue(config::kStyle, config::kXmlId, std::to_string(xmlId));
    settings.SetValue(config::kStyle, config::kPreviewFile, sheet::Written(m_picturePath));
    sheet::SaveAndClose(this, settings);
    // The settings are saved first and the index is closed after; the index is only read here.
    styleIndex.Close();
    return true;
}
