// The index page: start, choices, the index style's picture and options, Apply.
#include "config/OptionStore.h"
#include "platform/ui/PicShowCtrl.h"
#include "settings/options/OptionSet.h"
#include "settings/sheet/Page_IndexSet.h"
#include "settings/sheet/SetSheet.h"
#include "support/ScriptedUiHost.h"
#include "support/SheetPackage.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace sheet_test;

namespace {

// Like the file cut fixture: a fresh scripted host and a package for each code page.
class IndexPageTest : public ::testing::TestWithParam<Encoding> {
protected:
    ScriptedUiHost host;
    SheetPackage package{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(CodePages, IndexPageTest, ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) {
                             return testing_support::EncodingName(info.param);
                         });

// Page(0) is cast to CPage_IndexSet to reach its path accessors, and Start() must come first.
struct IndexPage {
    CSetSheet sheet{3, QString::fromUtf8("索引设置"), "settings.ini"};
    CPage_IndexSet* page;
    IndexPage() {
        sheet.Start();
        page = static_cast<CPage_IndexSet*>(sheet.Page(0));
    }
    QRadioButton* Radio(int id) const { return Control<QRadioButton>(page, id); }
    QComboBox* List() const { return Control<QComboBox>(page, 1033); }
    std::string Picture() const { return Control<CPicShowCtrl>(page, 1004)->Picture(); }
    bool Changed() const { return sheet.Button(PropertySheet::kApplyId)->isEnabled(); }
};

// With kSettings the third radio is checked and the list and option button 1003 are enabled. The
// first of three entries is shown, and its picture is drawn in a 277 by 185 rectangle.
TEST_P(IndexPageTest, ChosenIndexStyleShowsItsPicture) {
    IndexPage p;
    EXPECT_TRUE(p.Radio(1026)->isChecked());
    EXPECT_EQ(EnabledIds(p.page, {1033, 1003}), QStringList({"1033", "1003"}));
    EXPECT_EQ(p.List()->count(), 3);
    EXPECT_EQ(p.List()->currentIndex(), 0);
    EXPECT_EQ(p.List()->currentText(), QString::fromUtf8("列表"));
    EXPECT_EQ(p.Picture(), "pics/i1.png");
    EXPECT_EQ(Control<CPicShowCtrl>(p.page, 1004)->PictureRect(), QRect(0, 0, 277, 185));
    EXPECT_EQ(p.page->OptionSetPath(), "indexes/i1.set");
}

// A style-own index clears the picture and disables the list and button but keeps the list on
// entry 1. Going back to 1026 shows that entry's picture without choosing it again.
TEST_P(IndexPageTest, StyleOwnIndexHidesTheListButKeepsItsEntry) {
    std::string settings = With(kSettings, "checked", "1");
    package.WriteSettings(With(settings, "indexid", "1"));
    IndexPage p;
    EXPECT_TRUE(p.Radio(1025)->isChecked());
    EXPECT_EQ(EnabledIds(p.page, {1033, 1003}), QStringList());
    EXPECT_EQ(p.List()->currentText(), QString::fromUtf8("目录树"));
    EXPECT_EQ(p.Picture(), "");
    p.Radio(1026)->click();
    EXPECT_EQ(p.Picture(), "pics/i2.png");
    EXPECT_EQ(EnabledIds(p.page, {1033, 1003}), QStringList({"1033", "1003"}));
    EXPECT_TRUE(p.Changed());
    p.Radio(1024)->click();
    EXPECT_EQ(p.Picture(), "");
    EXPECT_EQ(EnabledIds(p.page, {1033, 1003}), QStringList());
}

// checked is written as 0, 1 or 2 for radios 1024–1026, and indexid as the list position. An entry
// of -1 leaves the list alone, so indexid stays 0. Choosing entry 2 shows its picture and setup
// path before saving.
TEST_P(IndexPageTest, ApplyWritesTheChoiceAndTheListPosition) {
    struct Case {
        int radio;
        int entry;
        const char* checked;
        const char* indexId;
    };
    const Case cases[] = {
        {1026, 2, "2", "2"},
        // The chosen index style is kept while the index page is off.
        {1024, -1, "0", "0"},
        {1025, -1, "1", "0"},
    };
    for (const Case& c : cases) {
        package.WriteSettings(kSettings);
        IndexPage p;
        p.Radio(c.radio)->click();
        if (c.entry >= 0) {
            Choose(p.List(), c.entry);
            EXPECT_EQ(p.Picture(), "pics/i3.png");
            EXPECT_EQ(p.page->IndexStyleSetupPath(), "indexes/i3.ini");
        }
        ASSERT_TRUE(p.sheet.PressOk());
        std::string expected = With(kSettings, "checked", c.checked);
        EXPECT_EQ(package.Settings(), package.Bytes(With(expected, "indexid", c.indexId)));
    }
}

// A reload result makes the button open the option dialog again, so three scripted results give
// three openings with the same description and option set paths, and the accepted one ends them.
// Applying first, then seeing Changed stay false, shows the dialog leaves the page unchanged.
TEST_P(IndexPageTest, OptionButtonOpensTheIndexStylesDefaultSetAgainAfterALoad) {
    IndexPage p;
    Choose(p.List(), 1);
    ASSERT_TRUE(p.sheet.PressApply());
    std::vector<std::string> opened;
    for (int result : {OPTION_DIALOG_RELOAD, OPTION_DIALOG_RELOAD, int(QDialog::Accepted)}) {
        host.modalScripts.push_back([&opened, result](QDialog& dialog) {
            auto& options = static_cast<COptionSet&>(dialog);
            opened.push_back(options.DescriptionPath() + " " + options.OptionSetPath());
            return result;
        });
    }
    Control<QPushButton>(p.page, 1003)->click();
    EXPECT_EQ(opened, std::vector<std::string>(3, "indexes/i2.opt indexes/i2.set"));
    EXPECT_FALSE(p.Changed());
}

// When the list file cannot be read, the list is empty and the picture is "\x01" with an empty
// rectangle. OK then writes indexid -1 without showing any message.
TEST_P(IndexPageTest, UnreadableListLeavesTheListEmptyAndWritesMinusOne) {
    package.Write("setup.ini", "[GLOBE]\nindexfile=indexes/none.ini\n");
    IndexPage p;
    EXPECT_EQ(p.List()->count(), 0);
    EXPECT_EQ(p.Picture(), "\x01");
    EXPECT_TRUE(Control<CPicShowCtrl>(p.page, 1004)->PictureRect().isEmpty());
    ASSERT_TRUE(p.sheet.PressOk());
    EXPECT_EQ(package.Settings(), package.Bytes(With(kSettings, "indexid", "-1")));
    EXPECT_TRUE(host.messages.empty());
}

// checked=7 checks no radio and disables the list and button, and OK writes 7 back unchanged.
TEST_P(IndexPageTest, UnknownChoiceChecksNothingAndIsKept) {
    package.WriteSettings(With(kSettings, "checked", "7"));
    IndexPage p;
    for (int id : {1024, 1025, 1026})
        EXPECT_FALSE(p.Radio(id)->isChecked());
    EXPECT_EQ(EnabledIds(p.page, {1033, 1003}), QStringList());
    ASSERT_TRUE(p.sheet.PressOk());
    EXPECT_EQ(package.Settings(), package.Bytes(With(kSettings, "checked", "7")));
}

} // namespace
