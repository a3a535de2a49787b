// Whole runs of the wizard on each route, compared with the files that driving the engine
// directly makes; the generation page's progress and the index tree's editing rules.
#include "support/WizardHarness.h"

#include "engine/PageMaker.h"
#include "platform/ui/TextCodec.h"
#include "settings/SetReader.h"
#include "wizard/URLSHOW.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

using namespace wizard_test;
namespace fs = std::filesystem;

namespace {

// Line separator handed to MakePage, the one the wizard's generation output is expected to match.
const char kSeparator[] = "<BR/>\r\n";

// Pages of `list` written by the engine, as the generation step should write them.
void MakePages(const FileList& list, const std::string& sourceFolder,
               const std::string& outputFolder) {
    CPageMaker maker;
    for (const FileNode* node = list.Head(); node; node = node->next) {
        if (node->kind == kNodePage)
            maker.MakePage("plain/page.htm", *node, sourceFolder, outputFolder, kSeparator);
    }
}

// What the engine makes, then the folder emptied again for the wizard's run.
std::map<std::string, std::string> TakeExpected(const std::string& folder) {
    std::map<std::string, std::string> files = FilesBelow(folder);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return files;
}

class WizardRun : public ::testing::TestWithParam<Encoding> {};

// Builds the expected output with the engine alone: chapter splitting read through CSetReader,
// style files in the output and in each mirrored sub-folder, the texts cut into tmp/cut_files/, a
// hand-built list matching the wizard's plan, its pages, then a tree index; the wizard must then
// reproduce those files exactly.
TEST_P(WizardRun, FolderRouteWithMirroredSubFoldersChapterSplittingAndATreeIndex) {
    WizardHarness w(GetParam());
    const std::string out = w.output;
    const std::string cut = "tmp/cut_files/";

    // The engine, step by step.
    {
        SetKeys(w.settings, {{"FILECUT", "iscut", "yes"}, {"FILECUT", "way", "chapter"}});
        const CutSettings cutSettings = CSetReader(w.settings).ReadCut();
        CPageMaker maker;
        maker.ApplyOptions("plain/setup.ini");
        maker.CopyStyleFiles("plain/setup.ini", out);
        for (const char* sub : {"sub/", "sub/deeper/"}) {
            fs::create_directories(out + sub);
            maker.CopyStyleFiles("plain/setup.ini", out + sub);
        }
        fs::create_directories(cut);
        for (const char* text : {"a.txt", "b.txt", "c.txt", "sub/d.txt", "sub/deeper/e.txt"})
            maker.CutFile(w.input + text, cut + CPageMaker::FileNamePart(text), cutSettings);
        FileList list;
        auto piece = [&](const std::string& base, int k, const std::string& dir) {
            const std::string n = "[" + std::to_string(k) + "]";
            // For example piece("a", 1, "") plans tmp/cut_files/a[1].txt as a[1].html titled
            // "a[1]" in the output root.
            list.Append(kNodePage, cut, base + n + ".txt", dir, base + n + ".html", base + n);
        };
        for (int k = 0; k < 3; ++k)
            piece("a", k, "");
        piece("b", 0, "");
        piece("c", 0, "");
        list.Append(kNodeFolderBegin, "", "", "sub/", "", "sub");
        piece("d", 0, "sub/");
        list.Append(kNodeFolderBegin, "", "", "sub/deeper/", "", "deeper");
        piece("e", 0, "sub/deeper/");
        list.Append(kNodeFolderEnd, "", "", "", "", "deeper");
        list.Append(kNodeFolderEnd, "", "", "", "", "sub");
        // The source folder passed is empty because each page record already holds the cut folder.
        MakePages(list, "", out);
        maker.ApplyOptions("tree/setup.ini");
        maker.CopyStyleFiles("tree/setup.ini", out);
        maker.MakeIndex(list.Head(), "tree/index.htm", out, out + "index.htm", 0);
        // Resetting iscut and removing the cut folder below leaves the wizard to set up and do its
        // own splitting.
        SetKeys(w.settings, {{"FILECUT", "iscut", "no"}});
    }
    const auto expected = TakeExpected(out);
    ASSERT_EQ(expected.count("sub/deeper/e[0].html"), 1u);
    ASSERT_EQ(expected.count("index.htm.xml"), 1u);
    fs::remove_all(cut);

    // The wizard.
    w.Open();
    w.ToStep2(0);
    w.FolderStep2(w.input, out, true, true);
    w.SettingsToPlan({{"FILECUT", "iscut", "yes"}, {"FILECUT", "way", "chapter"}});
    // Seven pages: a in three pieces plus one each for b, c, d and e.
    ASSERT_EQ(w.State().fileCount, 7);
    w.Next();
    w.Generate();
    w.Next();
    ASSERT_EQ(w.Page(), kMPage8);
    // Control 1004 on page 8 opens a settings sheet; the script saves indexid 1 there, which
    // selects the tree index style for page 9.
    w.host.modalScripts.push_back(SheetSaving(w.settings, {{"INDEXSET", "indexid", "1"}}));
    w.Click(kMPage8, 1004);
    w.Next();
    ASSERT_EQ(w.Page(), kMPage9);
    w.Click(kMPage9, 1005);
    w.Next();
    EXPECT_TRUE(w.Guide().PressFinish());
    EXPECT_EQ(FilesBelow(out), expected);
    EXPECT_TRUE(w.host.messages.empty());
}

// The settings file the wizard leaves behind, given to the batch tool with the same home folder,
// must produce the same output files in batch/.
TEST(WizardRun, FolderRouteMakesWhatTheBatchRunMakes) {
    WizardHarness w;
    w.Open();
    w.ToStep2(0);
    w.FolderStep2(w.input, w.output);
    w.SettingsToPlan();
    w.Next();
    w.Generate();
    w.Next();
    w.Click(kMPage8, 1024);
    w.Next();
    w.Click(kMPage9, 1005);
    ASSERT_TRUE(Exists(w.output + "index.htm"));

    // The wizard left its settings file as the batch run's settings: no splitting, source
    // names, file-name titles, the first index style.
    const std::string command = std::string(MERLAX_BIN_DIR) + "/merlax-batch --home " + w.home +
                                " --settings guide.ini --quiet in batch >/dev/null 2>&1";
    // Output is discarded; only a normal exit with status 0 and the files matter.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FilesBelow(w.output), FilesBelow(w.home + "batch/"));
}

// On the chosen-files route each page is written straight to its target, so the engine gets full
// output folders on each record, style files go into every target's folder, and the index is made
// with an empty base folder.
TEST_P(WizardRun, ChosenFilesRouteWritesWhereTheTargetsSay) {
    WizardHarness w(GetParam());
    const std::string out = w.output;
    {
        CPageMaker maker;
        maker.ApplyOptions("plain/setup.ini");
        FileList list;
        list.Append(kNodePage, w.input, "a.txt", out + "x/", "first.htm", w.E("第一章"));
        list.Append(kNodePage, w.input, "b.txt", out, "second.html", "Hello");
        fs::create_directories(out + "x");
        for (const FileNode* node = list.Head(); node; node = node->next) {
            if (node->kind == kNodePage)
                maker.CopyStyleFiles("plain/setup.ini", node->dstDir);
        }
        MakePages(list, "", "");
        maker.ApplyOptions("plain/setup.ini");
        maker.CopyStyleFiles("plain/setup.ini", out);
        maker.MakeIndex(list.Head(), "plain/index.htm", "", out + "index.htm", 0);
    }
    const auto expected = TakeExpected(out);
    // Pages on this route link by absolute paths.
    EXPECT_NE(expected.at("x/first.htm").find(out + "second.html"), std::string::npos);
    // Recreated after TakeExpected emptied the output, so the first target's folder exists again
    // for the wizard's run.
    fs::create_directories(out + "x");

    w.Open();
    w.ToStep2(1);
    w.ChosenStep2({{w.input + "a.txt", out + "x/first.htm"}, {w.input + "b.txt", out + "second"}});
    w.Next();
    w.Next();
    w.Click(kMPage5_1, 1025);
    w.Next();
    w.Next();
    w.Generate();
    w.Next();
    ASSERT_EQ(w.Page(), kMPage8);
    // No output folder on this route: the index goes where the user browses to.
    EXPECT_EQ(w.Find<QLineEdit>(kMPage8, 1019)->text(), "index.htm");
    w.Click(kMPage8, 1024);
    w.host.fileNames = {ToQt(out + "index.htm")};
    w.host.answers = {true};
    w.Click(kMPage8, 1003);
    w.Next();
    w.Click(kMPage9, 1005);
    EXPECT_EQ(FilesBelow(out), expected);
    EXPECT_TRUE(w.host.messages.empty());
}

// The expected page is made from a temporary file already holding CRLF line ends; that file is
// removed before the wizard runs, so the check below shows the wizard wrote the same bytes from
// text with plain newlines.
TEST_P(WizardRun, TypedTextRouteMakesOnePageFromTheTemporaryFile) {
    WizardHarness w(GetParam());
    const std::string out = w.output;
    const std::string text = w.E("第一行 甲<乙\r\n第二行");
    {
        Put("tmp/tmp.txt", text);
        CPageMaker maker;
        maker.ApplyOptions("plain/setup.ini");
        maker.CopyStyleFiles("plain/setup.ini", out);
        FileList list;
        list.Append(kNodePage, "tmp/", "tmp.txt", out, "page.html", w.E("标题"));
        MakePages(list, "", "");
    }
    const auto expected = TakeExpected(out);
    ASSERT_EQ(expected.count("page.html"), 1u);
    fs::remove("tmp/tmp.txt");

    w.Open();
    w.ToStep2(2);
    w.TypedStep2(w.Q("第一行 甲<乙\n第二行"));
    w.NameAndTitle(ToQt(out + "page"), w.Q("标题"));
    // NameAndTitle leaves the wizard on the generation page, so Generate can run at once.
    w.Generate();
    EXPECT_EQ(FilesBelow(out), expected);
    EXPECT_EQ(ReadBytes("tmp/tmp.txt"), text);
    // The output folder button opens the folder of the page.
    w.Click(kMPage7, 1004);
    EXPECT_EQ(w.host.opened, QStringList{ToQt(out)});
}

// With three planned pages the overall bar records 1 and 2 first, then one value per page up to
// 100; valueChanged only fires on changes, so repeated values would not appear.
TEST(WizardRun, GenerationShowsItsProgressAndRunsOnce) {
    WizardHarness w;
    w.Open();
    w.ToStep2(0);
    w.FolderStep2(w.input, w.output);
    w.SettingsToPlan();
    w.Next();
    ASSERT_EQ(w.State().fileCount, 3);
    auto* overall = w.Find<QProgressBar>(kMPage7, 1015);
    auto* current = w.Find<QProgressBar>(kMPage7, 1014);
    QList<int> steps;
    QObject::connect(overall, &QProgressBar::valueChanged, [&](int value) { steps << value; });
    EXPECT_EQ(w.Find<QLabel>(kMPage7, 1060)->text(), w.Q("准备就绪..."));
    // The open-folder button 1004 is disabled until the run; afterwards it is enabled and the run
    // button 1003 is disabled.
    EXPECT_FALSE(w.Find<QWidget>(kMPage7, 1004)->isEnabled());
    w.Generate();
    EXPECT_EQ(steps, QList<int>({1, 2, 34, 67, 100}));
    EXPECT_EQ(current->value(), 100);
    EXPECT_EQ(w.Find<QLabel>(kMPage7, 1060)->text(), w.Q("完成."));
    EXPECT_FALSE(w.Find<QWidget>(kMPage7, 1003)->isEnabled());
    EXPECT_TRUE(w.Find<QWidget>(kMPage7, 1004)->isEnabled());
    w.Click(kMPage7, 1004);
    EXPECT_EQ(w.host.opened, QStringList{ToQt(w.output)});
    // The run leaves the plan for the index steps.
    EXPECT_TRUE(w.State().plan);
    EXPECT_EQ(w.State().fileCount, 3);
}

// Texts of the index tree, nested in brackets.
QString TreeText(const QTreeWidgetItem* item) {
    QStringList parts;
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem* child = item->child(i);
        parts << child->text(0) + (child->childCount() ? "(" + TreeText(child) + ")" : "");
    }
    return parts.join(' ');
}

// Exactly one item anywhere in the tree must carry the text, otherwise the assertion fails and
// returns; the selection is cleared before the item is made current.
void SelectItem(QTreeWidget* tree, const QString& text) {
    const auto items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    tree->clearSelection();
    tree->setCurrentItem(items[0]);
}

// Drives the index tree on page 9: retitling through the dialog and in place, deletion rules for
// folders and pages, then making the index and checking what it holds.
TEST_P(WizardRun, IndexTreeEntriesAreRetitledAndRemovedByItsRules) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(0);
    w.FolderStep2(w.input, w.output, true, true);
    w.SettingsToPlan();
    w.Next();
    w.Generate();
    w.Next();
    w.Next();
    ASSERT_EQ(w.Page(), kMPage9);
    auto* tree = w.Find<QTreeWidget>(kMPage9, 1018);
    EXPECT_EQ(TreeText(tree->invisibleRootItem()), "a b c sub(d deeper(e))");
    // The button that opens the index stays disabled until the index has been made.
    EXPECT_FALSE(w.Find<QWidget>(kMPage9, 1042)->isEnabled());

    // Retitling through the dialog, which shows the link relative or absolute.
    SelectItem(tree, "a");
    // The link checkbox 1054 switches the shown link from relative to absolute.
    w.host.modalScripts.push_back([&](QDialog& dialog) {
        auto* link = dialog.findChild<QLineEdit*>("1019");
        EXPECT_EQ(link->text(), "a.html");
        dialog.findChild<QCheckBox*>("1054")->setChecked(true);
        EXPECT_EQ(link->text(), ToQt(w.output + "a.html"));
        dialog.findChild<QPlainTextEdit*>("1002")->setPlainText(w.Q("甲篇"));
        static_cast<CURLSHOW&>(dialog).OnOK();
        return dialog.result();
    });
    w.Click(kMPage9, 1003);
    // And in place.
    tree->findItems("b", Qt::MatchExactly)[0]->setText(0, w.Q("乙篇"));
    EXPECT_EQ(TreeText(tree->invisibleRootItem()), w.Q("甲篇 乙篇 c sub(d deeper(e))"));

    // A folder with entries stays; pages and then empty folders go after a question.
    struct Step {
        const char* select;
        bool answer;
        const char* message; // refused with this message, no question
        const char* after;
    };
    const Step steps[] = {
        {"sub", true, "目录非空,不能删除!", "甲篇 乙篇 c sub(d deeper(e))"},
        {"deeper", true, "目录非空,不能删除!", "甲篇 乙篇 c sub(d deeper(e))"},
        {"e", false, "", "甲篇 乙篇 c sub(d deeper(e))"},
        {"e", true, "", "甲篇 乙篇 c sub(d deeper)"},
        {"deeper", true, "", "甲篇 乙篇 c sub(d)"},
        {"d", true, "", "甲篇 乙篇 c sub"},
        {"sub", true, "", "甲篇 乙篇 c"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.select);
        w.host.messages.clear();
        w.host.questions.clear();
        w.host.answers = {step.answer};
        SelectItem(tree, w.Q(step.select));
        w.Click(kMPage9, 1004);
        // An empty message literal has a null first character, which selects the question branch.
        if (*step.message) {
            ASSERT_EQ(w.host.messages.size(), 1u);
            EXPECT_EQ(w.host.messages[0].text, w.Q(step.message));
            EXPECT_TRUE(w.host.questions.isEmpty());
        } else {
            EXPECT_EQ(w.host.questions, QStringList{w.Q("你确定要在索引文件中删除该条目?")});
        }
        EXPECT_EQ(TreeText(tree->invisibleRootItem()), w.Q(step.after));
    }
    // The removed folder took its end record with it; the pages stay counted and on disk.
    int kinds = 0;
    // The kinds of the records left between head and end are read as decimal digits, so three page
    // records give 111; no record of the removed sub-folder is left.
    for (const FileNode* node = w.State().plan->Head()->next; node->kind != kNodeEnd;
         node = node->next)
        kinds = kinds * 10 + node->kind;
    EXPECT_EQ(kinds, 111);
    // The count stays at 5 and d's page stays on disk although d and e are no longer in the plan.
    EXPECT_EQ(w.State().fileCount, 5);
    EXPECT_TRUE(Exists(w.output + "sub/d.html"));

    // Making the index with control 1005 disables the tree and all its editing buttons and enables
    // 1042, which opens the written index.
    w.Click(kMPage9, 1005);
    const std::string index = ReadBytes(w.output + "index.htm");
    // The index links a by its relative name under its new title, contains b's new title, and no
    // longer has d.
    EXPECT_NE(index.find("<li><a href=\"a.html\">" + w.E("甲篇") + "</a></li>"), std::string::npos)
        << index;
    EXPECT_NE(index.find(w.E("乙篇")), std::string::npos);
    EXPECT_EQ(index.find("d.html"), std::string::npos);
    EXPECT_FALSE(tree->isEnabled());
    for (int id : {1003, 1004, 1005, 1006, 1007, 1008, 1009})
        EXPECT_FALSE(w.Find<QWidget>(kMPage9, id)->isEnabled()) << id;
    w.Click(kMPage9, 1042);
    EXPECT_EQ(w.host.opened, QStringList{ToQt(w.output + "index.htm")});
}

// As for WizardPlan, the suffix of each test name is the encoding name.
INSTANTIATE_TEST_SUITE_P(CodePages, WizardRun, ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

} // namespace
