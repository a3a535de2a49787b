// The wizard's settings steps: what they write into the wizard's settings file, and how the
// settings sheet's changes reach their summaries and the wizard state.
#include "support/WizardHarness.h"

#include "platform/ui/TextCodec.h"
#include "settings/SetReader.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace wizard_test;

namespace {

// Every TEST_P here runs once per Encoding listed at the end of the file, so expected texts go
// through w.E when compared with std::string values and through w.Q when compared with QString
// values.
class WizardSettings : public ::testing::TestWithParam<Encoding> {};

TEST_P(WizardSettings, StyleStepShowsTheStyleAndReadsItAgainAfterTheSheet) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(2);
    w.TypedStep2("x");
    ASSERT_EQ(w.Page(), kMPage3);
    // The expected summary comes from CSetReader reading styles.ini from w.settings, so the label
    // and the state are checked against the reader's output rather than against hard-coded summary
    // text.
    const StyleSettings html = CSetReader(w.settings).ReadStyle("styles.ini");
    EXPECT_EQ(w.State().styleSettings.summary, html.summary);
    EXPECT_EQ(w.Find<QLabel>(kMPage3, 1057)->text(), ToQt(html.summary));
    // The summary is also checked for the style name in the run's encoding, so a label and state
    // that agree on the wrong text still fail.
    EXPECT_NE(html.summary.find(w.E("朴素")), std::string::npos);

    // Cancelled or not, the sheet's saved changes show at once and on the next visit.
    w.host.modalScripts.push_back(SheetSaving(
        w.settings, {{"STYLE", "type", "XML"}, {"STYLE", "name", "Doc"}}, QDialog::Rejected));
    // Clicking 1003 runs the queued script, which saves the STYLE keys and returns Rejected; the
    // single recorded title shows exactly one modal opened.
    w.Click(kMPage3, 1003);
    EXPECT_EQ(w.host.modalTitles, QStringList{w.Q("风格设置")});
    EXPECT_EQ(w.State().styleSettings.type, "XML");
    const QString xmlSummary = w.Find<QLabel>(kMPage3, 1057)->text();
    EXPECT_TRUE(xmlSummary.contains("Doc"));
    // Next followed by Back re-enters kMPage3, and the label must still show the XML summary, so
    // entering the page again does not rebuild the earlier HTML text.
    w.Next();
    w.Back();
    EXPECT_EQ(w.Find<QLabel>(kMPage3, 1057)->text(), xmlSummary);
    // The setup file is checked only after the revisit, so the value taken for the XML style
    // outlives a Next and Back.
    EXPECT_EQ(w.State().styleSettings.styleSetupFile, "doc/setup.ini");
}

TEST_P(WizardSettings, SplittingStepStartsUnsplitAndTakesTheSheetsSplitting) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(0);
    w.FolderStep2(w.input, w.output);
    // After FolderStep2 the file still holds iscut=yes, so the "no" checked below can only come
    // from entering the splitting step.
    ASSERT_EQ(KeyOf(w.settings, "FILECUT", "iscut"), "yes");
    w.Next();
    ASSERT_EQ(w.Page(), kMPage4);
    // Entering kMPage4 writes iscut=no into the settings file itself, not only into the state.
    EXPECT_EQ(KeyOf(w.settings, "FILECUT", "iscut"), "no");
    EXPECT_EQ(
        w.Find<QLabel>(kMPage4, 1044)->text(),
        w.Q("    当前设置为不对文件进行分割，如果你需要分割文件，请单击下面的 [改变] 按钮。"));

    // The sheet saves iscut=when and morethan=100 and is accepted; by the assertions below, "when"
    // becomes mode 2 with moreThan 100.
    w.host.modalScripts.push_back(
        SheetSaving(w.settings, {{"FILECUT", "iscut", "when"}, {"FILECUT", "morethan", "100"}},
                    QDialog::Accepted));
    w.Click(kMPage4, 1003);
    EXPECT_EQ(w.host.modalTitles, QStringList{w.Q("文件分割设置")});
    const CutSettings cut = CSetReader(w.settings).ReadCut();
    EXPECT_EQ(w.Find<QLabel>(kMPage4, 1044)->text(), ToQt(cut.summary));
    EXPECT_EQ(w.State().cutSettings.mode, 2);
    EXPECT_EQ(w.State().cutSettings.moreThan, 100);

    // Leaving with Next reads the file again, whatever changed it meanwhile.
    SetKeys(w.settings, {{"FILECUT", "iscut", "yes"}});
    // iscut=yes was written behind the wizard's back, and Next must pick it up: mode goes from the
    // sheet's 2 to 1.
    w.Next();
    EXPECT_EQ(w.State().cutSettings.mode, 1);
    // A later visit does not reset it again within this run.
    w.Back();
    // Back re-enters kMPage4 without rewriting iscut, so the reset to "no" happens only on the
    // first entry of the run.
    EXPECT_EQ(KeyOf(w.settings, "FILECUT", "iscut"), "yes");
}

TEST_P(WizardSettings, NamingStepStartsFromSourceNamesAndTakesTheSheetsRules) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(0);
    w.FolderStep2(w.input, w.output);
    w.Next();
    w.Next();
    ASSERT_EQ(w.Page(), kMPage5_0);
    // Entering the naming step writes 0 to both type keys but does not touch titlelines.
    EXPECT_EQ(KeyOf(w.settings, "OTHERSET", "filenametype"), "0");
    EXPECT_EQ(KeyOf(w.settings, "OTHERSET", "titlenametype"), "0");
    EXPECT_EQ(KeyOf(w.settings, "OTHERSET", "titlelines"), "3") << "left as it was";
    EXPECT_EQ(w.Find<QLabel>(kMPage5_0, 1044)->text(),
              w.Q("    当前的文件名设置为使用原有文件名，并使用文件名做为标题，如果你想改变以上设置"
                  "，请单击 [改变] 按钮。"));

    // The sheet changes only filenametype; the expected label comes from ReadOther on the same
    // file, so the summary wording is not repeated here.
    w.host.modalScripts.push_back(
        SheetSaving(w.settings, {{"OTHERSET", "filenametype", "1"}}, QDialog::Accepted));
    w.Click(kMPage5_0, 1003);
    EXPECT_EQ(w.host.modalTitles, QStringList{w.Q("文件名和标题设置")});
    const OtherSettings other = CSetReader(w.settings).ReadOther();
    EXPECT_EQ(w.Find<QLabel>(kMPage5_0, 1044)->text(), ToQt(other.summary));
    EXPECT_EQ(w.State().otherSettings.fileNameType, 1);
    // After Next the state holds both the sheet's fileNameType and the file's tmpDir, so leaving
    // the step reads the whole OTHERSET block again.
    w.Next();
    EXPECT_EQ(w.State().otherSettings.tmpDir, "tmp/");
    EXPECT_EQ(w.State().otherSettings.fileNameType, 1);
}

TEST_P(WizardSettings, TitleStepOfChosenFilesWritesTheRuleAndTheLineCount) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(1);
    w.ChosenStep2({{w.input + "a.txt", w.output + "a.html"}});
    w.Next();
    w.Next();
    ASSERT_EQ(w.Page(), kMPage5_1);
    // On entry the count reads 3 and 1024 is checked, which keeps the count box and 1043 disabled;
    // clicking 1026 enables both.
    auto* lines = w.Find<QLineEdit>(kMPage5_1, 1019);
    EXPECT_EQ(lines->text(), "3");
    EXPECT_TRUE(w.Find<QAbstractButton>(kMPage5_1, 1024)->isChecked());
    EXPECT_FALSE(lines->isEnabled());
    EXPECT_FALSE(w.Find<QWidget>(kMPage5_1, 1043)->isEnabled());
    w.Click(kMPage5_1, 1026);
    EXPECT_TRUE(lines->isEnabled());
    EXPECT_TRUE(w.Find<QWidget>(kMPage5_1, 1043)->isEnabled());

    // Each case checks a radio, types a count and presses Next; moves tells whether kMPage6 must
    // be reached, and the two strings are the OTHERSET values expected in the file afterwards.
    struct Case {
        int radio;
        const char* lines;
        bool moves;
        const char* titleNameType;
        const char* titleLines;
    };
    // Traced in order: 9 is refused and the keys keep 0 and 3 from entry; 1026 with 3 moves and
    // writes 2, since 1026 - 1024 = 2; 1025 with 2 writes 1 and 2.
    const Case cases[] = {
        {1026, "9", false, "0", "3"}, // out of range: the message, nothing written
        {1026, "3", true, "2", "3"},
        {1025, "2", true, "1", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        w.host.messages.clear();
        w.Click(kMPage5_1, c.radio);
        // The box is forced on before setText, so the typed count reaches it whichever radio is
        // checked.
        lines->setEnabled(true);
        lines->setText(c.lines);
        w.Next();
        EXPECT_EQ(w.Page() == kMPage6, c.moves);
        EXPECT_EQ(KeyOf(w.settings, "OTHERSET", "titlenametype"), c.titleNameType);
        EXPECT_EQ(KeyOf(w.settings, "OTHERSET", "titlelines"), c.titleLines);
        // A refused count must produce exactly one message and keep the page, so the state checks
        // are skipped.
        if (!c.moves) {
            ASSERT_EQ(w.host.messages.size(), 1u);
            EXPECT_EQ(w.host.messages[0].text, "Please enter an integer between 1 and 5.");
            continue;
        }
        // State stores the radio's offset from 1024, the same number written to titlenametype.
        EXPECT_EQ(w.State().titleNameType, c.radio - 1024);
        EXPECT_EQ(w.State().titleLines, std::stoi(c.lines));
        EXPECT_EQ(w.State().otherSettings.titleNameType, c.radio - 1024);
        // Back returns to kMPage5_1 so that the next case starts from the title step again.
        w.Back();
    }
}

TEST_P(WizardSettings, IndexStepChoosesAnIndexStyleAndChecksTheFileName) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(0);
    w.FolderStep2(w.input, w.output);
    w.SettingsToPlan();
    w.Next();
    w.Generate();
    // The file holds checked=1 before the index step; entering kMPage8 rewrites it to 2, presets
    // output + index.htm and, as the loop checks, leaves the four controls disabled.
    ASSERT_EQ(KeyOf(w.settings, "INDEXSET", "checked"), "1");
    w.Next();
    ASSERT_EQ(w.Page(), kMPage8);
    EXPECT_EQ(KeyOf(w.settings, "INDEXSET", "checked"), "2");
    EXPECT_EQ(w.Find<QLineEdit>(kMPage8, 1019)->text(), ToQt(w.output + "index.htm"));
    EXPECT_EQ(w.Find<QLabel>(kMPage8, 1062)->text(),
              ToQt(CSetReader(w.settings).ReadIndex().summary));
    for (int id : {1019, 1003, 1004, 1062})
        EXPECT_FALSE(w.Find<QWidget>(kMPage8, id)->isEnabled()) << id;

    // "yes" writes the choice again and enables the controls.
    SetKeys(w.settings, {{"INDEXSET", "checked", "1"}});
    // With checked forced back to 1, the click on 1024 must write 2 again, so the key is written
    // on the click and not only on entry.
    w.Click(kMPage8, 1024);
    EXPECT_EQ(KeyOf(w.settings, "INDEXSET", "checked"), "2");
    for (int id : {1019, 1003, 1004, 1062})
        EXPECT_TRUE(w.Find<QWidget>(kMPage8, id)->isEnabled()) << id;

    // Browsing: "no" to the warning keeps the name; "yes" takes the chosen one.
    w.host.fileNames = {"/elsewhere/a.html", "/elsewhere/b.html"};
    // The two browse clicks take the file names and answers in order: false keeps output +
    // index.htm even though a.html was picked, and true takes b.html.
    w.host.answers = {false, true};
    w.Click(kMPage8, 1003);
    EXPECT_EQ(w.Find<QLineEdit>(kMPage8, 1019)->text(), ToQt(w.output + "index.htm"));
    w.Click(kMPage8, 1003);
    EXPECT_EQ(w.Find<QLineEdit>(kMPage8, 1019)->text(), "/elsewhere/b.html");
    // The index browser offers only .htm plus all files, and the two questions show one warning
    // per browse.
    EXPECT_EQ(w.host.fileFilters.last(), w.Q("Web 文件(*.htm)|*.htm|所有文件(*.*)|*.*|"));
    EXPECT_EQ(w.host.questions.size(), 2);

    // An empty name keeps the step.
    w.Type(kMPage8, 1019, "");
    // Next returns false when the step refuses to move; the browsing above added questions and no
    // messages, so this message is the only one.
    EXPECT_FALSE(w.Next());
    ASSERT_EQ(w.host.messages.size(), 1u);
    EXPECT_EQ(w.host.messages[0].text, w.Q("文件名不能为空。"));

    // The sheet switching the index off turns the step to "no".
    w.host.modalScripts.push_back(
        SheetSaving(w.settings, {{"INDEXSET", "checked", "0"}}, QDialog::Accepted));
    // After the sheet saves checked=0, the step checks 1025 and disables the name, and Next then
    // goes straight to kMPage10 with makeIndex false.
    w.Click(kMPage8, 1004);
    EXPECT_EQ(w.host.modalTitles, QStringList{w.Q("索引设置")});
    EXPECT_TRUE(w.Find<QAbstractButton>(kMPage8, 1025)->isChecked());
    EXPECT_FALSE(w.Find<QWidget>(kMPage8, 1019)->isEnabled());
    w.Next();
    EXPECT_EQ(w.Page(), kMPage10);
    EXPECT_FALSE(w.State().makeIndex);
}

// With the two extra FolderStep2 arguments the plan counts 5 files, and the index step arrives
// with 1024 already checked and makeIndex set, without any click.
TEST_P(WizardSettings, FivePagesPreselectAnIndex) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(0);
    w.FolderStep2(w.input, w.output, true, true);
    w.SettingsToPlan();
    ASSERT_EQ(w.State().fileCount, 5);
    w.Next();
    w.Generate();
    w.Next();
    EXPECT_TRUE(w.Find<QAbstractButton>(kMPage8, 1024)->isChecked());
    EXPECT_TRUE(w.State().makeIndex);
    w.Next();
    EXPECT_EQ(w.Page(), kMPage9);
    // Leaving the step stores the preset name and the index defaults: mode 2 and plain/setup.ini.
    EXPECT_EQ(w.State().indexFile, w.output + "index.htm");
    EXPECT_EQ(w.State().indexSettings.mode, 2);
    EXPECT_EQ(w.State().indexSettings.indexStyleFile, "plain/setup.ini");
}

// The name generator gives each instance its EncodingName, so failures show which code page they
// ran under.
INSTANTIATE_TEST_SUITE_P(CodePages, WizardSettings,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

} // namespace
