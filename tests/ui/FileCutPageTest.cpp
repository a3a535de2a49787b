// The file splitting page: enabling rules, validation, what Apply writes.
#include "settings/sheet/SetSheet.h"
#include "support/ScriptedUiHost.h"
#include "support/SheetPackage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace sheet_test;

namespace {

class FileCutPageTest : public ::testing::TestWithParam<Encoding> {
protected:
    ScriptedUiHost host;
    SheetPackage package{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(CodePages, FileCutPageTest,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8), [](const auto& info) {
                             return testing_support::EncodingName(info.param);
                         });

// Every control that the enabling rules touch.
const std::initializer_list<int> kRuled = {1019, 1043, 1027, 1028, 1029, 1022, 1031, 1045, 1001,
                                           1046, 1047, 1002, 1038, 1048, 1032, 1049, 1044};

struct CutPage {
    CSetSheet sheet{2, QString::fromUtf8("文件分割设置"), "settings.ini"};
    PropertyPage* page;
    CutPage() {
        sheet.Start();
        page = sheet.Page(0);
    }
    QRadioButton* Radio(int id) const { return Control<QRadioButton>(page, id); }
    QLineEdit* Edit(int id) const { return Control<QLineEdit>(page, id); }
    // Results come in kRuled order, the order in which the expected id lists are written.
    QStringList Enabled() const { return EnabledIds(page, kRuled); }
    // Radios 1024–1026 stand for iscut no, yes and when, and 1027–1029 for way big, flag and
    // chapter, as the start cases show.
    QStringList Checked() const {
        QStringList checked;
        for (int id = 1024; id <= 1029; ++id) {
            if (Radio(id)->isChecked())
                checked << QString::number(id);
        }
        return checked;
    }
    // The Apply button's enabled state shows whether the page has unsaved changes.
    bool Changed() const { return sheet.Button(PropertySheet::kApplyId)->isEnabled(); }
};

// Empty text gives an empty list, which matches a page with nothing enabled or checked.
QStringList Ids(const char* text) {
    return QString(text).split(' ', Qt::SkipEmptyParts);
}

// Each iscut and way word checks its radio. "no" disables every ruled control, "yes" enables the
// chapter group, "when" adds the threshold boxes, and the way picks its own fields. The edit boxes
// show the kSettings values whatever the mode, and starting the page does not mark it changed.
TEST_P(FileCutPageTest, PageStartFollowsModeAndWay) {
    struct Case {
        const char* isCut;
        const char* way;
        const char* checked;
        const char* enabled;
    };
    const Case cases[] = {
        // The chapter labels stay enabled until a radio is clicked.
        {"when", "flag", "1026 1028",
         "1019 1043 1027 1028 1029 1045 1001 1046 1047 1048 1049 1044"},
        {"no", "big", "1024 1027", ""},
        {"yes", "chapter", "1025 1029",
         "1027 1028 1029 1045 1046 1047 1002 1038 1048 1032 1049 1044"},
        {"when", "big", "1026 1027",
         "1019 1043 1027 1028 1029 1022 1031 1045 1046 1047 1048 1049 1044"},
        // Words the page does not know check no button and disable nothing.
        {"sometimes", "anyhow", "",
         "1019 1043 1027 1028 1029 1022 1031 1045 1001 1046 1047 1002 "
         "1038 1048 1032 1049 1044"},
    };
    for (const Case& c : cases) {
        std::string settings = With(kSettings, "iscut", c.isCut);
        package.WriteSettings(With(settings, "way", c.way));
        CutPage p;
        EXPECT_EQ(p.Checked(), Ids(c.checked)) << c.isCut << " " << c.way;
        EXPECT_EQ(p.Enabled(), Ids(c.enabled)) << c.isCut << " " << c.way;
        EXPECT_EQ(p.Edit(1019)->text(), "32");
        EXPECT_EQ(p.Edit(1022)->text(), "64");
        EXPECT_EQ(p.Edit(1001)->text(), "###");
        EXPECT_EQ(p.Edit(1002)->text(), QString::fromUtf8("第"));
        EXPECT_EQ(p.Edit(1038)->text(), QString::fromUtf8("章"));
        EXPECT_EQ(p.Edit(1032)->text(), "6");
        EXPECT_FALSE(p.Changed());
    }
}

// Each click re-applies the rules. yes with chapter enables the word and distance boxes; flag
// swaps them for the marker box 1001. when adds 1019 and 1043, big adds 1022 and 1031, and no
// disables all ruled controls again.
TEST_P(FileCutPageTest, RadiosSwitchTheGroups) {
    std::string settings = With(kSettings, "iscut", "no");
    package.WriteSettings(With(settings, "way", "chapter"));
    CutPage p;
    EXPECT_EQ(p.Enabled(), QStringList());
    p.Radio(1025)->click();
    EXPECT_TRUE(p.Changed());
    EXPECT_EQ(p.Enabled(), Ids("1027 1028 1029 1045 1046 1047 1002 1038 1048 1032 1049 1044"));
    p.Radio(1028)->click();
    EXPECT_EQ(p.Enabled(), Ids("1027 1028 1029 1045 1001 1046 1044"));
    p.Radio(1026)->click();
    EXPECT_EQ(p.Enabled(), Ids("1019 1043 1027 1028 1029 1045 1001 1046 1044"));
    p.Radio(1027)->click();
    EXPECT_EQ(p.Enabled(), Ids("1019 1043 1027 1028 1029 1022 1031 1045 1046 1044"));
    p.Radio(1024)->click();
    EXPECT_EQ(p.Enabled(), QStringList());
}

// way=other checks no way radio, so choosing yes enables the common controls but none of the
// per-way boxes.
TEST_P(FileCutPageTest, ModeRadioWithNoWayCheckedEnablesNoMethodGroup) {
    std::string settings = With(kSettings, "iscut", "no");
    package.WriteSettings(With(settings, "way", "other"));
    CutPage p;
    p.Radio(1025)->click();
    EXPECT_EQ(p.Enabled(), Ids("1027 1028 1029 1045 1046 1044"));
}

// After Apply the page is unchanged again. The up key then steps the threshold from the saved 32
// to 33 and marks the page changed.
TEST_P(FileCutPageTest, TypingAndArrowsMarkThePageChanged) {
    CutPage p;
    Type(p.Edit(1002), QString::fromUtf8("卷"));
    EXPECT_TRUE(p.Changed());
    ASSERT_TRUE(p.sheet.PressApply());
    EXPECT_FALSE(p.Changed());
    // The up arrow key in the threshold box steps it.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(p.Edit(1019), &up);
    EXPECT_EQ(p.Edit(1019)->text(), "33");
    EXPECT_TRUE(p.Changed());
}

// Each case starts from the untouched settings and clears the messages left by typing. OK must
// then fail with exactly one message, leave result 0 and leave the file unchanged. 1019 takes 1 to
// 5120 and 1022 takes 1 to 1024.
TEST_P(FileCutPageTest, ValidationRefusesNumbersOutOfRangeAlsoInDisabledBoxes) {
    struct Case {
        int edit;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {1019, "6000", "Please enter an integer between 1 and 5120."},
        {1019, "0", "Please enter an integer between 1 and 5120."},
        {1022, "1025", "Please enter an integer between 1 and 1024."},
        {1022, "12kb", "Please enter an integer."},
        // Disabled in this mode ("when" with the marker way) and still checked.
        {1022, "", "Please enter an integer."},
    };
    for (const Case& c : cases) {
        const std::string before = package.Settings();
        CutPage p;
        Type(p.Edit(c.edit), c.text);
        host.messages.clear();
        EXPECT_FALSE(p.sheet.PressOk()) << c.text;
        ASSERT_EQ(host.messages.size(), 1u) << c.text;
        EXPECT_EQ(host.messages[0].text, c.message);
        EXPECT_EQ(p.sheet.result(), 0);
        EXPECT_EQ(package.Settings(), before);
    }
}

// Mode no is written as "no", and the texts go out exactly as typed: the leading space of " 100",
// "12 bytes" in the distance box, and empty values from the cleared boxes.
TEST_P(FileCutPageTest, AllEightKeysAreWrittenAsTheyStand) {
    package.WriteSettings(With(kSettings, "iscut", "yes"));
    CutPage p;
    p.Radio(1024)->click();
    Type(p.Edit(1001), "");
    Type(p.Edit(1002), QString::fromUtf8("卷"));
    Type(p.Edit(1038), "");
    Type(p.Edit(1032), "12 bytes");
    Type(p.Edit(1019), " 100");
    ASSERT_TRUE(p.sheet.PressOk());
    std::string expected = With(kSettings, "iscut", "no");
    expected = With(expected, "morethan", " 100");
    expected = With(expected, "cutflag", "");
    expected = With(expected, "word1", "卷");
    expected = With(expected, "word2", "");
    expected = With(expected, "distance", "12 bytes");
    EXPECT_EQ(package.Settings(), package.Bytes(expected));
}

// No radio is checked at start, yet OK writes "when" and "chapter" in place of the unknown words.
TEST_P(FileCutPageTest, UnknownWordsAreWrittenAsTheRemainingChoice) {
    std::string settings = With(kSettings, "iscut", "sometimes");
    settings = With(settings, "way", "anyhow");
    package.WriteSettings(settings);
    CutPage p;
    ASSERT_TRUE(p.sheet.PressOk());
    EXPECT_EQ(package.Settings(),
              package.Bytes(With(With(settings, "iscut", "when"), "way", "chapter")));
}

// Under GBK the refusal message quotes the character; under UTF-8 the same text is accepted and
// written as word1.
TEST_P(FileCutPageTest, TextTheCodePageCannotHoldIsRefused) {
    const std::string before = package.Settings();
    CutPage p;
    // Hangul has no place in GBK; UTF-8 holds it.
    Type(p.Edit(1002), QString::fromUtf8("한"));
    host.messages.clear();
    const bool ok = p.sheet.PressOk();
    if (GetParam() == Encoding::Gbk) {
        EXPECT_FALSE(ok);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_TRUE(host.messages[0].text.contains(QString::fromUtf8("한")));
        EXPECT_EQ(package.Settings(), before);
    } else {
        EXPECT_TRUE(ok);
        EXPECT_EQ(package.Settings(), package.Bytes(With(kSettings, "word1", "한")));
    }
}

} // namespace
