// The other settings page: temporary folder, name and title rules, line count, Apply.
#include "settings/sheet/SetSheet.h"
#include "support/ScriptedUiHost.h"
#include "support/SheetPackage.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace sheet_test;

namespace {

// Each test here runs once per Encoding value. The host is given the folder-browser answers ahead
// of time and records shown messages and folder titles. The package holds the settings file. Its
// Settings() bytes are always compared against Bytes(text), never against the plain text.
class OtherPageTest : public ::testing::TestWithParam<Encoding> {
protected:
    ScriptedUiHost host;
    SheetPackage package{GetParam()};
};

// The name generator gives each instance the EncodingName of its code page, so every test appears
// once per encoding.
INSTANTIATE_TEST_SUITE_P(CodePages, OtherPageTest, ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) {
                             return testing_support::EncodingName(info.param);
                         });

// Opens a real CSetSheet on settings.ini and shows its last page, so each test sees the state that
// page reads when first displayed.
struct OtherPage {
    // Opened alone and as the last of all four pages.
    explicit OtherPage(int selector = 4)
        : sheet(selector, QString::fromUtf8("其它设置"), "settings.ini") {
        sheet.Start();
        // Using PageCount() - 1 picks the same page for selector 4, which has one page, and
        // selector 5, which has four.
        sheet.SelectTab(sheet.PageCount() - 1);
        page = sheet.Page(sheet.PageCount() - 1);
    }
    CSetSheet sheet;
    PropertyPage* page;
    QRadioButton* Radio(int id) const { return Control<QRadioButton>(page, id); }
    QLineEdit* Edit(int id) const { return Control<QLineEdit>(page, id); }
    // These tests use the enabled Apply button as the sheet's record that something changed.
    bool Changed() const { return sheet.Button(PropertySheet::kApplyId)->isEnabled(); }
};

// Checks how stored name and title rules and the line count map onto radios and fields. Unknown
// rule values fall back to a default: name rule "5" checks 1025 like "1", and title rule "9"
// checks 1028 like "2".
TEST_P(OtherPageTest, PageStartFollowsTheRules) {
    struct Case {
        const char* nameRule;
        const char* titleRule;
        const char* lines; // nullptr: the key is missing
        int nameRadio;
        int titleRadio;
        bool linesEnabled;
        const char* shown;
    };
    // The line edit 1001 and control 1043 are enabled only when title radio 1028 is checked. A
    // missing or non-numeric titlelines value ("many") is shown as "1".
    const Case cases[] = {
        {"0", "2", "3", 1024, 1028, true, "3"},    {"1", "1", "3", 1025, 1027, false, "3"},
        {"5", "0", "4", 1025, 1026, false, "4"},   {"0", "9", nullptr, 1024, 1028, true, "1"},
        {"0", "2", "many", 1024, 1028, true, "1"},
    };
    for (const Case& c : cases) {
        std::string settings = With(kSettings, "filenametype", c.nameRule);
        settings = With(settings, "titlenametype", c.titleRule);
        if (c.lines)
            settings = With(settings, "titlelines", c.lines);
        else
            settings.erase(settings.find("titlelines=3\n"));
        package.WriteSettings(settings);
        // The page is built after WriteSettings, so it reads this case's file.
        OtherPage p;
        EXPECT_TRUE(p.Radio(c.nameRadio)->isChecked()) << c.nameRule;
        EXPECT_TRUE(p.Radio(c.titleRadio)->isChecked()) << c.titleRule;
        EXPECT_EQ(EnabledIds(p.page, {1001, 1043}),
                  c.linesEnabled ? QStringList({"1001", "1043"}) : QStringList());
        EXPECT_EQ(p.Edit(1001)->text(), c.shown);
        // The folder field shows "tmp/" from kSettings in every case, whatever the rules.
        EXPECT_EQ(p.Edit(1019)->text(), "tmp/");
    }
}

// Apply with nothing changed must reproduce the written file byte for byte. Later the line count 5
// is typed while 1028 enables it, and 1026 then disables it again. The typed 5 is still written as
// titlelines.
TEST_P(OtherPageTest, ApplyWritesTheRulesAndKeepsTheLineCount) {
    package.WriteSettings(With(kSettings, "titlenametype", "1"));
    OtherPage p(5);
    ASSERT_TRUE(p.sheet.PressApply());
    EXPECT_EQ(package.Settings(), package.Bytes(With(kSettings, "titlenametype", "1")));
    p.Radio(1025)->click();
    p.Radio(1028)->click();
    EXPECT_EQ(EnabledIds(p.page, {1001, 1043}), QStringList({"1001", "1043"}));
    Type(p.Edit(1001), "5");
    p.Radio(1026)->click();
    EXPECT_EQ(EnabledIds(p.page, {1001, 1043}), QStringList());
    EXPECT_TRUE(p.Changed());
    ASSERT_TRUE(p.sheet.PressOk());
    // Radio 1025 stores filenametype 1 and radio 1026 stores titlenametype 0, matching the start
    // table read in reverse.
    std::string expected = With(kSettings, "filenametype", "1");
    expected = With(expected, "titlenametype", "0");
    EXPECT_EQ(package.Settings(), package.Bytes(With(expected, "titlelines", "5")));
}

// The chosen folder gets a trailing "/" only when it lacks one, so "/" and "/data/tmp/" are stored
// unchanged. Unlike typing, browsing enables Apply.
TEST_P(OtherPageTest, BrowsingAppendsTheSeparatorOnce) {
    struct Case {
        const char* chosen;
        const char* stored;
    };
    const Case cases[] = {
        {"/var/临时", "/var/临时/"},
        {"/", "/"},
        {"/data/tmp/", "/data/tmp/"},
    };
    for (const Case& c : cases) {
        package.WriteSettings(kSettings);
        OtherPage p;
        // Queues the folder that the scripted browser returns for the next click on button 1003.
        host.folders.push_back(QString::fromUtf8(c.chosen));
        Control<QPushButton>(p.page, 1003)->click();
        EXPECT_EQ(host.folderTitles.back(), QString::fromUtf8("请选择一个选择文件夹"));
        EXPECT_EQ(p.Edit(1019)->text(), QString::fromUtf8(c.stored));
        EXPECT_TRUE(p.Changed());
        ASSERT_TRUE(p.sheet.PressOk());
        EXPECT_EQ(package.Settings(), package.Bytes(With(kSettings, "tmpdir", c.stored)));
    }
}

// After 4 is typed without applying, browsing leaves the line edit showing 3, the value from the
// settings file.
TEST_P(OtherPageTest, BrowsingShowsTheLineCountAsLastTakenOver) {
    OtherPage p;
    Type(p.Edit(1001), "4");
    host.folders.push_back("/data");
    Control<QPushButton>(p.page, 1003)->click();
    EXPECT_EQ(p.Edit(1001)->text(), "3");
    // A cancelled browser changes nothing.
    Type(p.Edit(1019), "typed/");
    Control<QPushButton>(p.page, 1003)->click();
    EXPECT_EQ(p.Edit(1019)->text(), "typed/");
}

// Typing into the folder field leaves Apply disabled, yet OK still stores the typed text.
TEST_P(OtherPageTest, TypedFolderIsNoChangeButOkWritesIt) {
    OtherPage p;
    Type(p.Edit(1019), QString::fromUtf8("缓存"));
    EXPECT_FALSE(p.Changed());
    ASSERT_TRUE(p.sheet.PressOk());
    EXPECT_EQ(package.Settings(), package.Bytes(With(kSettings, "tmpdir", "缓存")));
}

// titlenametype 0 disables the line edit, but 0 is still checked against the range 1..5. Leaving
// the page fails with one message, the sheet stays on index 3, and OK is refused, so the file
// keeps its bytes.
TEST_P(OtherPageTest, LineCountMustBeOneToFiveAlsoWhenDisabled) {
    package.WriteSettings(With(kSettings, "titlenametype", "0"));
    const std::string before = package.Settings();
    OtherPage p(5);
    Type(p.Edit(1001), "0");
    // Cleared so that only the range message is counted.
    host.messages.clear();
    EXPECT_FALSE(p.sheet.SelectTab(0));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Please enter an integer between 1 and 5.");
    EXPECT_EQ(p.sheet.ActiveIndex(), 3);
    EXPECT_FALSE(p.sheet.PressOk());
    EXPECT_EQ(package.Settings(), before);
}

// Under GBK the folder name is refused with a message, both when browsed and when typed and
// confirmed with OK. Nothing is written. Under UTF-8 it is accepted silently and stored with "/"
// appended.
TEST_P(OtherPageTest, FolderTheCodePageCannotHoldIsRefused) {
    const std::string before = package.Settings();
    OtherPage p;
    host.folders.push_back(QString::fromUtf8("/data/한"));
    Control<QPushButton>(p.page, 1003)->click();
    if (GetParam() == Encoding::Gbk) {
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(p.Edit(1019)->text(), "tmp/");
        EXPECT_FALSE(p.Changed());
        Type(p.Edit(1019), QString::fromUtf8("한/"));
        EXPECT_FALSE(p.sheet.PressOk());
        EXPECT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(package.Settings(), before);
    } else {
        EXPECT_TRUE(host.messages.empty());
        ASSERT_TRUE(p.sheet.PressOk());
        EXPECT_EQ(package.Settings(), package.Bytes(With(kSettings, "tmpdir", "/data/한/")));
    }
}

} // namespace
