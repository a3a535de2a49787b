// The plan page: what it plans on each route from the steps before it, and how Modify and
// Delete change the plan.
#include "support/WizardHarness.h"

#include "engine/PageMaker.h"
#include "platform/ui/TextCodec.h"
#include "wizard/FileChange.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace wizard_test;

namespace {

// One plan node flattened into plain fields so whole plans can be compared; the expectations below
// use kind 1 for page records and 2 and 3 for the records that open and close a sub-folder.
struct Record {
    int kind;
    std::string srcDir, srcName, dstDir, dstName, title;
    // The defaulted comparison checks all six fields, so a vector mismatch fails on any field, and
    // operator<< below prints the records that differ.
    bool operator==(const Record&) const = default;
};

// Used by gtest to print records in failure messages.
std::ostream& operator<<(std::ostream& out, const Record& r) {
    return out << "{" << r.kind << " " << r.srcDir << "|" << r.srcName << " -> " << r.dstDir << "|"
               << r.dstName << " '" << r.title << "'}";
}

// The plan between its head and end records.
std::vector<Record> Records(const WizardState& state) {
    // No plan gives an empty vector; otherwise the walk begins after the head and stops at the end
    // record or at a null link.
    std::vector<Record> records;
    if (!state.plan)
        return records;
    for (const FileNode* node = state.plan->Head()->next; node && node->kind != kNodeEnd;
         node = node->next)
        records.push_back(
            {node->kind, node->srcDir, node->srcName, node->dstDir, node->dstName, node->title});
    return records;
}

// Parameterized by source encoding; each TEST_P runs once for Gbk and once for Utf8, as
// instantiated at the end of the file.
class WizardPlan : public ::testing::TestWithParam<Encoding> {};

// Plans the three-text input folder under each splitting setting, each case in a fresh harness,
// and checks the records, the listed rows, the count, and that no message appeared.
TEST_P(WizardPlan, FolderRouteSplitsEachWayWhilePlanning) {
    struct Case {
        const char* name;
        std::vector<SettingsKey> keys;
        // Per text: its pieces (empty: planned whole from the input folder).
        std::vector<std::pair<const char*, int>> pieces;
    };
    // A count is the number of pieces a text is split into; for example "by size" splits c into
    // three pieces and a and b into one each, while "larger than 1 KB" splits only c.
    const Case cases[] = {
        {"no splitting", {}, {{"a", 0}, {"b", 0}, {"c", 0}}},
        {"by size",
         {{"FILECUT", "iscut", "yes"}, {"FILECUT", "way", "big"}},
         {{"a", 1}, {"b", 1}, {"c", 3}}},
        {"at a marker",
         {{"FILECUT", "iscut", "yes"}, {"FILECUT", "way", "flag"}},
         {{"a", 1}, {"b", 2}, {"c", 1}}},
        {"at chapters",
         {{"FILECUT", "iscut", "yes"}, {"FILECUT", "way", "chapter"}},
         {{"a", 3}, {"b", 1}, {"c", 1}}},
        {"larger than 1 KB by size",
         {{"FILECUT", "iscut", "when"}, {"FILECUT", "way", "big"}},
         {{"a", 0}, {"b", 0}, {"c", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardHarness w(GetParam());
        w.Open();
        w.ToStep2(0);
        w.FolderStep2(w.input, w.output);
        // Without keys the defaults are used; otherwise a scripted modal dialog opened by control
        // 1003 on page 4 saves the keys, and two Nexts move past the naming page to the plan.
        if (c.keys.empty()) {
            w.SettingsToPlan();
        } else {
            w.host.modalScripts.push_back(SheetSaving(w.settings, c.keys));
            w.Next();
            w.Click(kMPage4, 1003);
            w.Next();
            w.Next();
        }
        ASSERT_EQ(w.Page(), kMPage6);
        std::vector<Record> expected;
        QStringList rows;
        for (const auto& [base, count] : c.pieces) {
            const std::string name = std::string(base) + ".txt";
            // The engine's title for the whole source, taken with both numeric arguments at 0;
            // pieces append their number to it.
            const std::string title = CPageMaker().MakeTitle(w.input + name, 0, 0);
            // An unsplit text is planned from the input folder itself with an empty output folder,
            // meaning the output folder's root.
            if (count == 0) {
                expected.push_back({1, w.input, name, "", std::string(base) + ".html", title});
                rows << ToQt(name + "|" + base + ".html|" + title);
            }
            // Pieces go into tmp/cut_files/ with the number in every name: for base "c" and k 2
            // that is c[2].txt, c[2].html and the title followed by "[2]".
            for (int k = 0; k < count; ++k) {
                const std::string number = "[" + std::to_string(k) + "]";
                expected.push_back({1, "tmp/cut_files/", base + number + ".txt", "",
                                    base + number + ".html", title + number});
                rows << ToQt(base + number + ".txt|" + base + number + ".html|" + title + number);
                // The piece files themselves are written while the plan is being built.
                EXPECT_TRUE(Exists(w.home + "tmp/cut_files/" + base + number + ".txt"));
            }
        }
        EXPECT_EQ(Records(w.State()), expected);
        EXPECT_EQ(w.Rows(kMPage6, 1055), rows);
        EXPECT_EQ(w.State().fileCount, static_cast<int>(expected.size()));
        EXPECT_TRUE(w.host.messages.empty());
    }
}

// With sub-folders scanned, mirroring adds a record that opens and one that closes each folder and
// keeps the relative folder in each page's output folder; without mirroring only page records
// remain and every page goes to the output folder's root.
TEST(WizardPlan, FolderRouteWithSubFoldersMirroredOrNot) {
    for (const bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirrored" : "into the output folder");
        WizardHarness w;
        w.Open();
        w.ToStep2(0);
        w.FolderStep2(w.input, w.output, true, mirror);
        w.SettingsToPlan();
        const std::string sub = mirror ? "sub/" : "";
        const std::string deeper = mirror ? "sub/deeper/" : "";
        std::vector<Record> expected = {
            {1, w.input, "a.txt", "", "a.html", "a"},
            {1, w.input, "b.txt", "", "b.html", "b"},
            {1, w.input, "c.txt", "", "c.html", "c"},
            {2, "", "", "sub/", "", "sub"},
            {1, w.input + "sub/", "d.txt", sub, "d.html", "d"},
            {2, "", "", "sub/deeper/", "", "deeper"},
            {1, w.input + "sub/deeper/", "e.txt", deeper, "e.html", "e"},
            {3, "", "", "", "", "deeper"},
            {3, "", "", "", "", "sub"},
        };
        // The non-mirrored plan is the mirrored one without its folder records; the page output
        // folders are already empty when mirror is false.
        if (!mirror)
            std::erase_if(expected, [](const Record& r) { return r.kind != 1; });
        EXPECT_EQ(Records(w.State()), expected);
        // Folder records are never listed as rows, so five rows remain either way.
        EXPECT_EQ(w.Rows(kMPage6, 1055).size(), 5) << "only pages are listed";
        EXPECT_EQ(w.State().fileCount, 5);
    }
}

// Adds "log" as a scanned type through the dialog behind control 1005, so notes.log joins the
// plan, then names pages by their first sentence, which numbers every name; the running number
// carries on into a second plan.
TEST(WizardPlan, FolderRouteScansEveryFileTypeAndCountsNamesOnAcrossPlans) {
    WizardHarness w;
    w.Open();
    w.ToStep2(0);
    w.host.modalScripts.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("1001")->setText("log");
        dialog.findChild<QPushButton*>("1")->click();
        return dialog.result();
    });
    w.Click(kMPage2_0, 1005);
    w.FolderStep2(w.input, w.output);
    w.Next();
    w.Next();
    // First sentence as file name: the running number goes into every name.
    w.host.modalScripts.push_back(SheetSaving(w.settings, {{"OTHERSET", "filenametype", "1"}}));
    w.Click(kMPage5_0, 1003);
    w.Next();
    // The expected name stem for c.txt: "c01" followed by 95 'x'.
    const std::string c = std::string("c01") + std::string(95, 'x');
    auto names = [&w] {
        QStringList names;
        for (const QString& row : w.Rows(kMPage6, 1055))
            names << row.section('|', 1, 1);
        return names;
    };
    const QString first = ToQt(w.E("第一章"));
    EXPECT_EQ(names(), QStringList({first + "[0].html", "Hello[1].html", ToQt(c) + "[2].html",
                                    "log[3].html"}));
    EXPECT_EQ(w.Rows(kMPage6, 1055).last().section('|', 0, 0), "notes.log");

    // Back to step 2 (the input folder must be given again) and a new plan: the count goes on.
    w.Back();
    w.Back();
    w.Back();
    w.Back();
    ASSERT_EQ(w.Page(), kMPage2_0);
    w.FolderStep2(w.input, w.output);
    w.Next();
    w.Next();
    w.Next();
    // The second plan starts at [4], right after the first plan's [3].
    EXPECT_EQ(names(), QStringList({first + "[4].html", "Hello[5].html", ToQt(c) + "[6].html",
                                    "log[7].html"}));
}

// Extension handling for chosen targets: with HTML a target without an extension gets ".html" and
// .htm or .HTML is kept; with XML anything not ending in .xml, in any case, gets ".xml" appended,
// so out.htm becomes out.htm.xml.
TEST_P(WizardPlan, ChosenFilesKeepOrCompleteTheirTargetsExtension) {
    struct Case {
        const char* type;
        const char* target;
        const char* planned;
    };
    const Case cases[] = {
        {"HTML", "out.htm", "out.htm"},   {"HTML", "out", "out.html"},
        {"HTML", "out.HTML", "out.HTML"}, {"XML", "out.htm", "out.htm.xml"},
        {"XML", "out.XML", "out.XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.target);
        WizardHarness w(GetParam());
        // The style type has to be in the settings before Open.
        SetKeys(w.settings, {{"STYLE", "type", c.type}});
        w.Open();
        w.ToStep2(1);
        const std::string source = w.input + "sub/d.txt";
        w.ChosenStep2({{source, w.output + c.target}});
        w.Next();
        w.Next();
        // With the first-sentence rule the title is "Dee" instead of the file name.
        w.Click(kMPage5_1, 1025); // the first sentence as title
        w.Next();
        ASSERT_EQ(w.Page(), kMPage6);
        // The source folder is the chosen file's own folder and the output folder is the target's
        // folder, as full paths.
        EXPECT_EQ(Records(w.State()), std::vector<Record>({{1, w.input + "sub/", "d.txt", w.output,
                                                            c.planned, "Dee"}}));
    }
}

// Chosen files split by chapter keep their target's folder and base name: first.htm becomes
// first[0].htm to first[2].htm, while "second" has no folder, so its output folder is empty and it
// gets .html.
TEST_P(WizardPlan, ChosenFilesAreSplitIntoTheirTargetsFolder) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(1);
    w.ChosenStep2({{w.input + "a.txt", w.output + "x/first.htm"}, {w.input + "b.txt", "second"}});
    w.SettingsToPlan({{"FILECUT", "iscut", "yes"}, {"FILECUT", "way", "chapter"}});
    // Titles by file name, the rule the step starts from.
    EXPECT_EQ(Records(w.State()),
              std::vector<Record>({
                  {1, "tmp/cut_files/", "a[0].txt", w.output + "x/", "first[0].htm", "a[0]"},
                  {1, "tmp/cut_files/", "a[1].txt", w.output + "x/", "first[1].htm", "a[1]"},
                  {1, "tmp/cut_files/", "a[2].txt", w.output + "x/", "first[2].htm", "a[2]"},
                  {1, "tmp/cut_files/", "b[0].txt", "", "second[0].html", "b[0]"},
              }));
}

// Typed text is saved as tmp/tmp.txt in the harness encoding with each newline turned into CRLF,
// and the plan holds that one file; the output name gets .html.
TEST_P(WizardPlan, TypedTextIsWrittenToTheTemporaryFolder) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(2);
    w.TypedStep2(w.Q("第一行\n第二行"));
    w.NameAndTitle(ToQt(w.output + "page"), w.Q("标题"));
    ASSERT_EQ(w.Page(), kMPage7);
    EXPECT_EQ(ReadBytes(w.home + "tmp/tmp.txt"), w.E("第一行\r\n第二行"));
    EXPECT_EQ(Records(w.State()),
              std::vector<Record>({{1, "tmp/", "tmp.txt", w.output, "page.html", w.E("标题")}}));
}

// A temporary folder that cannot be written to yields one message and an empty plan, yet
// generation still runs and Next goes to the end page.
TEST(WizardPlan, TypedTextThatCannotBeWrittenLeavesAnEmptyPlan) {
    WizardHarness w;
    SetKeys(w.settings, {{"OTHERSET", "tmpdir", "missing/"}});
    w.Open();
    w.ToStep2(2);
    w.TypedStep2("text");
    w.NameAndTitle("page.html", "T");
    ASSERT_EQ(w.Page(), kMPage7);
    ASSERT_EQ(w.host.messages.size(), 1u);
    EXPECT_EQ(w.host.messages[0].text, w.Q("不能建立文件:missing/tmp.txt"));
    EXPECT_TRUE(Records(w.State()).empty());
    EXPECT_EQ(w.State().fileCount, 0);
    w.Generate();
    w.Next();
    EXPECT_EQ(w.Page(), kMPage10);
}

// The edit dialog shows the source read-only and the full output path; a target in another folder
// is refused with a message while the dialog stays open, and a new name inside the same folder is
// accepted together with a new title.
TEST_P(WizardPlan, ModifyChangesNameAndTitleButNotTheFolder) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(0);
    w.FolderStep2(w.input, w.output, true, true);
    w.SettingsToPlan();
    // Row 3 lists d.txt; in Records it sits at index 4 because the record opening sub/ comes
    // before it.
    w.Select(kMPage6, 1055, 3); // d.txt in sub/
    w.host.modalScripts.push_back([&](QDialog& dialog) {
        auto& change = static_cast<CFileChange&>(dialog);
        EXPECT_EQ(dialog.windowTitle(), w.Q("文件修改"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>("1019")->text(), ToQt(w.input + "sub/d.txt"));
        EXPECT_TRUE(dialog.findChild<QLineEdit*>("1019")->isReadOnly());
        auto* outputPath = dialog.findChild<QLineEdit*>("1001");
        EXPECT_EQ(outputPath->text(), ToQt(w.output + "sub/d.html"));
        EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("1002")->toPlainText(), "d");
        outputPath->setText(ToQt(w.output + "d2.html"));
        change.OnOK();
        // The first OnOK leaves the dialog unaccepted, so the script can go on and try again.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << "another folder is refused";
        outputPath->setText(ToQt(w.output + "sub/" + w.E("新.html")));
        dialog.findChild<QPlainTextEdit*>("1002")->setPlainText(w.Q("新标题"));
        change.OnOK();
        return dialog.result();
    });
    w.Click(kMPage6, 1003);
    ASSERT_EQ(w.host.messages.size(), 1u);
    EXPECT_EQ(w.host.messages[0].text, w.Q("你只能改变输出文件名，不能改变输出目录！"));
    EXPECT_EQ(w.Rows(kMPage6, 1055)[3], ToQt("d.txt|" + w.E("新.html") + "|" + w.E("新标题")));
    EXPECT_EQ(Records(w.State())[4].dstName, w.E("新.html"));
    EXPECT_EQ(Records(w.State())[4].dstDir, "sub/");

    // Cancel changes nothing; without a selection the first row is taken.
    w.Find<QTreeWidget>(kMPage6, 1055)->clearSelection();
    w.host.modalScripts.push_back([&](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("1001")->text(), ToQt(w.output + "a.html"));
        return int(QDialog::Rejected);
    });
    w.Click(kMPage6, 1003);
    EXPECT_EQ(w.Rows(kMPage6, 1055)[0], "a.txt|a.html|a");
}

// Deleting any piece removes the whole text with all its pieces from the plan; an empty selection
// deletes nothing; files already on disk remain, and generation makes only the pages still
// planned.
TEST(WizardPlan, DeleteTakesATextWithAllItsPiecesOutOfThePlan) {
    WizardHarness w;
    w.Open();
    w.ToStep2(0);
    w.FolderStep2(w.input, w.output);
    w.SettingsToPlan({{"FILECUT", "iscut", "when"}, {"FILECUT", "way", "big"}});
    ASSERT_EQ(w.Rows(kMPage6, 1055).size(), 5); // a, b, c[0], c[1], c[2]
    w.Find<QTreeWidget>(kMPage6, 1055)->clearSelection();
    w.Click(kMPage6, 1004);
    EXPECT_EQ(w.State().fileCount, 5) << "nothing selected, nothing deleted";
    w.Select(kMPage6, 1055, 3); // c[1]
    w.Click(kMPage6, 1004);
    EXPECT_EQ(w.Rows(kMPage6, 1055), QStringList({"a.txt|a.html|a", "b.txt|b.html|b"}));
    EXPECT_EQ(w.State().fileCount, 2);
    w.Select(kMPage6, 1055, 0);
    w.Click(kMPage6, 1004);
    EXPECT_EQ(w.Rows(kMPage6, 1055), QStringList({"b.txt|b.html|b"}));
    EXPECT_EQ(w.State().fileCount, 1);
    // The texts and pieces on disk stay; the run makes only what is left.
    EXPECT_TRUE(Exists(w.input + "a.txt"));
    EXPECT_TRUE(Exists(w.home + "tmp/cut_files/c[1].txt"));
    w.Next();
    w.Generate();
    EXPECT_TRUE(Exists(w.output + "b.html"));
    EXPECT_FALSE(Exists(w.output + "a.html"));
    EXPECT_FALSE(Exists(w.output + "c[0].html"));
}

// Each parameterized test gets a suffix naming its encoding.
INSTANTIATE_TEST_SUITE_P(CodePages, WizardPlan, ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

} // namespace
