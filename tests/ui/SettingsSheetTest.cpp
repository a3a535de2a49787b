// The settings sheet as a whole and its style page: start, changes, shell pages, Apply.
#include "config/OptionStore.h"
#include "platform/ui/PicShowCtrl.h"
#include "settings/options/OptionSet.h"
#include "settings/sheet/Page_StyleSet.h"
#include "settings/sheet/SetSheet.h"
#include "support/ScriptedUiHost.h"
#include "support/SheetPackage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>

using namespace sheet_test;

namespace {

// Shorthand so UTF-8 literals become QStrings.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Each test runs once per Encoding, with its own host and its own settings package.
class SettingsSheetTest : public ::testing::TestWithParam<Encoding> {
protected:
    ScriptedUiHost host;
    SheetPackage package{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(CodePages, SettingsSheetTest,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8), [](const auto& info) {
                             return testing_support::EncodingName(info.param);
                         });

// Expects the sheet to hold a QTabBar. findChild returns null otherwise, and tabs->count() would
// then dereference null.
QStringList TabTexts(const PropertySheet& sheet) {
    QStringList texts;
    const auto* tabs = sheet.findChild<QTabBar*>();
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// Selectors 1 to 4 each build one page, and 5 builds all four in that order. The caption becomes
// the window title, not a tab text. Start always shows and initialises index 0, and each page can
// read back the settings path it was given.
TEST_P(SettingsSheetTest, SelectorChoosesThePagesAndTheFirstIsShown) {
    struct Case {
        int selector;
        QStringList tabs;
    };
    const Case cases[] = {
        {1, {U("风格设置")}},
        {2, {U("文件分割设置")}},
        {3, {U("索引文件设置")}},
        {4, {U("其他设置")}},
        {5, {U("风格设置"), U("文件分割设置"), U("索引文件设置"), U("其他设置")}},
    };
    for (const Case& c : cases) {
        CSetSheet sheet(c.selector, U("选项设置"), "settings.ini");
        EXPECT_EQ(sheet.windowTitle(), U("选项设置"));
        EXPECT_EQ(TabTexts(sheet), c.tabs) << c.selector;
        sheet.Start();
        EXPECT_EQ(sheet.ActiveIndex(), 0);
        EXPECT_TRUE(sheet.Page(0)->IsInitialised());
        EXPECT_EQ(CSetSheet::SettingsPathOf(sheet.Page(0)), "settings.ini");
    }
}

// Changes a radio on every page so that Apply is enabled, then cancels. The file must keep its
// exact bytes.
TEST_P(SettingsSheetTest, CancelAfterChangesOnEveryPageWritesNothing) {
    const std::string before = package.Settings();
    CSetSheet sheet(5, U("选项设置"), "settings.ini");
    sheet.Start();
    Control<QRadioButton>(sheet.Page(0), 1024)->click();
    ASSERT_TRUE(sheet.SelectTab(1));
    Control<QRadioButton>(sheet.Page(1), 1024)->click();
    ASSERT_TRUE(sheet.SelectTab(2));
    Control<QRadioButton>(sheet.Page(2), 1024)->click();
    ASSERT_TRUE(sheet.SelectTab(3));
    Control<QRadioButton>(sheet.Page(3), 1026)->click();
    EXPECT_TRUE(sheet.Button(PropertySheet::kApplyId)->isEnabled());
    sheet.PressCancel();
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_EQ(package.Settings(), before);
}

// Pages 1 to 3 are never shown, so their out-of-format values ("maybe", "many", "0 (first)")
// survive. Only the style page's keys change: choosing XML entry 0 writes id, name, xmlid and
// previewfile.
TEST_P(SettingsSheetTest, PagesNeverShownWriteNothing) {
    // Values the other pages would rewrite if they applied.
    std::string settings = With(kSettings, "iscut", "maybe");
    settings = With(settings, "titlelines", "many");
    settings = With(settings, "indexid", "0 (first)");
    package.WriteSettings(settings);
    CSetSheet sheet(5, U("选项设置"), "settings.ini");
    sheet.Start();
    Choose(Control<QComboBox>(sheet.Page(0), 1021), 0);
    ASSERT_TRUE(sheet.PressOk());
    std::string expected = With(settings, "id", "0");
    expected = With(expected, "name", "文档甲");
    expected = With(expected, "xmlid", "0");
    expected = With(expected, "previewfile", "pics/x0.png");
    EXPECT_EQ(package.Settings(), package.Bytes(expected));
}

// Visits every page and confirms without edits. The write-back must reproduce the original bytes
// and post no message.
TEST_P(SettingsSheetTest, EveryPageAppliedUnchangedKeepsTheFile) {
    const std::string before = package.Settings();
    CSetSheet sheet(5, U("选项设置"), "settings.ini");
    sheet.Start();
    for (int i = 1; i < 4; ++i)
        ASSERT_TRUE(sheet.SelectTab(i));
    EXPECT_TRUE(sheet.PressOk());
    EXPECT_EQ(package.Settings(), before);
    EXPECT_TRUE(host.messages.empty());
}

TEST_P(SettingsSheetTest, UnreadableSettingsFileIsNeitherWrittenNorReported) {
    CSetSheet sheet(5, U("选项设置"), "missing.ini");
    sheet.Start();
    // The numbers read from nowhere are 0 and must be fixed before the page can be left.
    ASSERT_TRUE(sheet.SelectTab(1));
    // The two fields on page 1 are set to 10 so its check lets the sheet go on to the next tab.
    Type(Control<QLineEdit>(sheet.Page(1), 1019), "10");
    Type(Control<QLineEdit>(sheet.Page(1), 1022), "10");
    ASSERT_TRUE(sheet.SelectTab(2));
    ASSERT_TRUE(sheet.SelectTab(3));
    host.messages.clear();
    EXPECT_TRUE(sheet.PressOk());
    // OK succeeds without creating the missing file or posting any message.
    EXPECT_FALSE(testing_support::Exists("missing.ini"));
    EXPECT_TRUE(host.messages.empty());
}

// The style page.

struct StylePage {
    // Selector 1 builds only the style page. The static_cast below relies on that page being a
    // CPage_StyleSet.
    CSetSheet sheet{1, QString::fromUtf8("风格设置"), "settings.ini"};
    CPage_StyleSet* page;
    StylePage() {
        sheet.Start();
        page = static_cast<CPage_StyleSet*>(sheet.Page(0));
    }
    QRadioButton* Radio(int id) const { return Control<QRadioButton>(page, id); }
    QComboBox* List(int id) const { return Control<QComboBox>(page, id); }
    QPushButton* Button(int id) const { return Control<QPushButton>(page, id); }
    bool Changed() const { return sheet.Button(PropertySheet::kApplyId)->isEnabled(); }
};

// With type XML, the HTML list 1023 is disabled but still shows htmlid's entry (index 1). The XML
// list is in force at index 2, and that entry's picture, option description and option set paths
// are the x2 files.
TEST_P(SettingsSheetTest, StylePageStartsFromTheSettings) {
    StylePage p;
    EXPECT_EQ(Control<QLabel>(p.page, 1039)->text(),
              "VORN Text File To HTML/XML File Style Package V2.5");
    EXPECT_FALSE(p.Radio(1024)->isChecked());
    EXPECT_TRUE(p.Radio(1025)->isChecked());
    // The XML list is in force at id 2; the HTML list is off but shows htmlid.
    EXPECT_EQ(EnabledIds(p.page, {1023, 1021, 1042, 1004, 1003, 1005}),
              QStringList({"1021", "1042", "1004", "1003", "1005"}));
    EXPECT_EQ(p.List(1021)->count(), 3);
    EXPECT_EQ(p.List(1021)->currentIndex(), 2);
    EXPECT_EQ(p.List(1021)->currentText(), U("文档丙"));
    EXPECT_EQ(p.List(1023)->currentIndex(), 1);
    EXPECT_EQ(p.List(1023)->currentText(), U("简洁"));
    EXPECT_EQ(p.page->PicturePath(), "pics/x2.png");
    EXPECT_EQ(p.page->OptionDescriptionPath(), "styles/x2.opt");
    EXPECT_EQ(p.page->OptionSetPath(), "styles/x2.set");
    EXPECT_FALSE(p.Changed());
    EXPECT_TRUE(host.messages.empty());
}

// With type HTML, id 0 selects HTML entry 0 even though htmlid points at entry 1. The XML list
// keeps index 2. The preview is drawn at the same 370x185 rect as in the PicShowCtrl test.
TEST_P(SettingsSheetTest, StylePageIdOverridesHtmlIdAndPictureKeepsItsAspect) {
    std::string settings = With(kSettings, "type", "HTML");
    settings = With(settings, "id", "0");
    settings = With(settings, "previewfile", "pics/h0.png");
    package.WriteSettings(settings);
    StylePage p;
    EXPECT_TRUE(p.Radio(1024)->isChecked());
    EXPECT_EQ(EnabledIds(p.page, {1023, 1021}), QStringList({"1023"}));
    EXPECT_EQ(p.List(1023)->currentIndex(), 0);
    EXPECT_EQ(p.List(1021)->currentIndex(), 2);
    auto* picture = Control<CPicShowCtrl>(p.page, 1006);
    EXPECT_EQ(picture->PictureRect(), QRect(0, 0, 370, 185));
}

// HTML style 1 has its sample button disabled and style 0 enables it. Choosing an entry also swaps
// the picture path and enables Apply.
TEST_P(SettingsSheetTest, StylePageSampleButtonFollowsTheStyle) {
    std::string settings = With(kSettings, "type", "HTML");
    settings = With(settings, "id", "1");
    package.WriteSettings(settings);
    StylePage p;
    EXPECT_FALSE(p.Button(1042)->isEnabled());
    Choose(p.List(1023), 0);
    EXPECT_TRUE(p.Button(1042)->isEnabled());
    EXPECT_EQ(p.page->PicturePath(), "pics/h0.png");
    EXPECT_TRUE(p.Changed());
    Choose(p.List(1023), 1);
    EXPECT_FALSE(p.Button(1042)->isEnabled());
}

// Applying XML entry 1 rewrites id, name, xmlid and previewfile, leaves type and htmlid as they
// were, and disables Apply again.
TEST_P(SettingsSheetTest, StylePageAppliesTheChosenStyle) {
    StylePage p;
    Choose(p.List(1021), 1);
    EXPECT_TRUE(p.Changed());
    ASSERT_TRUE(p.sheet.PressApply());
    std::string expected = With(kSettings, "id", "1");
    expected = With(expected, "name", "文档乙");
    expected = With(expected, "xmlid", "1");
    expected = With(expected, "previewfile", "pics/x1.png");
    EXPECT_EQ(package.Settings(), package.Bytes(expected));
    EXPECT_FALSE(p.Changed());
}

// Switching to HTML uses that list's selection, entry 1. Applying writes type, id, name and
// previewfile but leaves xmlid. Switching back restores XML entry 2, and applying then reproduces
// kSettings exactly.
TEST_P(SettingsSheetTest, StylePageSwitchingTypesKeepsEachListsSelection) {
    StylePage p;
    p.Radio(1024)->click();
    EXPECT_EQ(EnabledIds(p.page, {1023, 1021}), QStringList({"1023"}));
    EXPECT_EQ(p.page->PicturePath(), "pics/h1.png");
    EXPECT_FALSE(p.Button(1042)->isEnabled());
    ASSERT_TRUE(p.sheet.PressApply());
    std::string expected = With(kSettings, "type", "HTML");
    expected = With(expected, "id", "1");
    expected = With(expected, "name", "简洁");
    expected = With(expected, "previewfile", "pics/h1.png");
    EXPECT_EQ(package.Settings(), package.Bytes(expected));

    p.Radio(1025)->click();
    EXPECT_EQ(EnabledIds(p.page, {1023, 1021}), QStringList({"1021"}));
    EXPECT_EQ(p.List(1021)->currentIndex(), 2);
    ASSERT_TRUE(p.sheet.PressApply());
    EXPECT_EQ(package.Settings(), package.Bytes(kSettings));
}

TEST_P(SettingsSheetTest, StylePageOptionButtonUsesTheOptionSetInForce) {
    package.WriteSettings(With(kSettings, "setfile", "my.set"));
    StylePage p;
    std::vector<std::pair<std::string, std::string>> opened;
    // Builds one modal script per expected dialog. Each records the dialog's two paths and returns
    // the given result. opened is captured by reference and result by copy.
    const auto record = [&](int result) {
        return [&opened, result](QDialog& dialog) {
            auto& options = static_cast<COptionSet&>(dialog);
            opened.emplace_back(options.DescriptionPath(), options.OptionSetPath());
            return result;
        };
    };
    // A loaded style option file reopens the dialog on the same files.
    host.modalScripts.push_back(record(OPTION_DIALOG_RELOAD));
    host.modalScripts.push_back(record(QDialog::Accepted));
    p.Button(1004)->click();
    using Paths = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(opened, Paths({{"styles/x2.opt", "my.set"}, {"styles/x2.opt", "my.set"}}));
    EXPECT_FALSE(p.Changed());

    // A new style starts from its own default option set.
    opened.clear();
    // After a style change the dialog starts from that style's own .set file instead of setfile.
    Choose(p.List(1021), 0);
    host.modalScripts.push_back(record(QDialog::Rejected));
    p.Button(1004)->click();
    EXPECT_EQ(opened, Paths({{"styles/x0.opt", "styles/x0.set"}}));
    // The page never writes the option set file name.
    ASSERT_TRUE(p.sheet.PressApply());
    // The search text ends in \r\n, the line ending found in the written file.
    EXPECT_NE(package.Settings().find("setfile=my.set\r\n"), std::string::npos);
}

// The three buttons open the style list, the current style's sample and a download page through
// the host, and none of them enables Apply. The inner block closes the first sheet before
// setup.ini is rewritten.
TEST_P(SettingsSheetTest, StylePageOpensItsThreePagesWithoutMarkingAChange) {
    {
        StylePage p;
        p.Button(1005)->click();
        p.Button(1042)->click();
        p.Button(1003)->click();
        EXPECT_EQ(host.opened, QStringList({"styles/all.htm", "samples/x2.htm",
                                            "https://merlax.example.org/styles/"}));
        EXPECT_FALSE(p.Changed());
    }
    // setup.ini may name the download page.
    package.Write("setup.ini", "[GLOBE]\nstyleindex=styles/styles.ini\n"
                               "stylepage=https://styles.example.net/\n");
    host.opened.clear();
    StylePage p;
    p.Button(1003)->click();
    EXPECT_EQ(host.opened, QStringList({"https://styles.example.net/"}));
}

TEST_P(SettingsSheetTest, KeysTheFileLacksAreNotAdded) {
    std::string settings = kSettings;
    // Two-argument erase removes exactly these lines. Each must be present, or find returns npos
    // and erase throws.
    for (const char* line : {"name=文档丙\n", "previewfile=pics/x2.png\n", "cutflag=###\n"})
        settings.erase(settings.find(line), std::string(line).size());
    package.WriteSettings(settings);
    CSetSheet sheet(5, U("选项设置"), "settings.ini");
    sheet.Start();
    // Choosing XML entry 1 and typing into the page 1 field 1001 would normally also write name,
    // previewfile and cutflag. Because the file lacks those keys, only id and xmlid change.
    Choose(Control<QComboBox>(sheet.Page(0), 1021), 1);
    ASSERT_TRUE(sheet.SelectTab(1));
    Type(Control<QLineEdit>(sheet.Page(1), 1001), "@@");
    ASSERT_TRUE(sheet.PressOk());
    std::string expected = With(settings, "id", "1");
    expected = With(expected, "xmlid", "1");
    EXPECT_EQ(package.Settings(), package.Bytes(expected));
}

// An index file with no entries leaves both lists empty without a message. Confirming with XML
// checked then stores -1 in every id key.
TEST_P(SettingsSheetTest, StylePageWithoutAStyleIndexStaysEmpty) {
    package.Write("setup.ini", "[GLOBE]\nstyleindex=styles/none.ini\n");
    StylePage p;
    EXPECT_EQ(p.List(1023)->count(), 0);
    EXPECT_EQ(p.List(1021)->count(), 0);
    EXPECT_TRUE(host.messages.empty());
    p.Radio(1025)->click();
    ASSERT_TRUE(p.sheet.PressOk());
    // No marker byte lands in the file: the missing name and picture are written empty.
    std::string expected = With(kSettings, "id", "-1");
    expected = With(expected, "name", "");
    expected = With(expected, "htmlid", "-1");
    expected = With(expected, "xmlid", "-1");
    expected = With(expected, "previewfile", "");
    EXPECT_EQ(package.Settings(), package.Bytes(expected));
}

} // namespace
