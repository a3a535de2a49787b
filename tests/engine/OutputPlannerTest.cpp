// The wizard's plan: routes, splitting while planning, mirrored folders, names and titles.
#include "engine/OutputPlanner.h"

#include "engine/FileNode.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// One line per record: kind|srcDir|srcName|dstDir|dstName|title.
std::vector<std::string> Records(FileList& plan) {
    // Each record, the head included, becomes one line, so a whole plan compares as one vector and
    // any differing field shows in the failure.
    std::vector<std::string> lines;
    for (const FileNode* node = plan.Head(); node; node = node->next) {
        lines.push_back(std::to_string(node->kind) + "|" + node->srcDir + "|" + node->srcName +
                        "|" + node->dstDir + "|" + node->dstName + "|" + node->title);
    }
    return lines;
}

// Every test starts from the same tree: in/ holds a.txt, b.txt, notes.md and sub/c.txt, beside an
// empty tmp/ and the settings file wizard.ini.
class OutputPlannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = scratch.Path();
        fs::create_directories(root + "in/sub");
        fs::create_directories(root + "tmp");
        // The expected titles "Alpha" and "Beta" are taken from these first lines under
        // titlenametype=1 and titlelines=1.
        WriteBytes(root + "in/a.txt", "Alpha one\nsecond\n");
        WriteBytes(root + "in/b.txt", "Beta\n");
        WriteBytes(root + "in/sub/c.txt", "Gamma\n");
        WriteBytes(root + "in/notes.md", "skip\n");
        // With filenametype=0 a page keeps its text's base name with pageExtension, so a.txt is
        // planned as a.html.
        WriteBytes(root + "wizard.ini", "[OTHERSET]\r\ntmpdir=tmp/\r\nfilenametype=0\r\n"
                                        "titlenametype=1\r\ntitlelines=1\r\n");
        // Ends with "/"; the srcDir of each top-level record is this string as given.
        request.inputFolder = root + "in/";
        request.fileTypes = {{"text", "*.txt"}};
        request.other.tmpDir = root + "tmp/";
        request.settingsFile = root + "wizard.ini";
        request.pageExtension = ".html";
        request.styleType = "HTML";
    }

    // Declared first, so it is destroyed after every other member and the folder outlives the
    // plan.
    ScratchFolder scratch;
    std::string root;
    PlanRequest request;
    // One planner serves every Build in a test, so state such as the name counter carries over
    // between calls.
    OutputPlanner planner;
    FileList plan;
};

TEST_F(OutputPlannerTest, FolderRouteWithoutSplitting) {
    // Two pages: notes.md fails the pattern and sub/ is not scanned. Records of kind 0 and 4 frame
    // the pages, and top-level pages have an empty dstDir.
    EXPECT_EQ(planner.Build(request, plan), 2);
    const std::string in = root + "in/";
    EXPECT_EQ(Records(plan),
              (std::vector<std::string>{"0|||||", "1|" + in + "|a.txt||a.html|Alpha",
                                        "1|" + in + "|b.txt||b.html|Beta", "4|||||"}));
}

// Build counts pages only: three texts give 3, while the folder records of kind 2 and 3 around
// sub/ carry "sub/" as dstDir and "sub" as title.
TEST_F(OutputPlannerTest, MirroredAndFlattenedSubfolders) {
    request.scanSubfolders = true;
    request.mirrorSubfolders = true;
    EXPECT_EQ(planner.Build(request, plan), 3);
    const std::string in = root + "in/";
    EXPECT_EQ(Records(plan),
              (std::vector<std::string>{"0|||||", "1|" + in + "|a.txt||a.html|Alpha",
                                        "1|" + in + "|b.txt||b.html|Beta", "2|||sub/||sub",
                                        "1|" + in + "sub/|c.txt|sub/|c.html|Gamma", "3|||||sub",
                                        "4|||||"}));
    // Same plan again: the list is rebuilt, not extended, so index 3 is c.txt's page with an empty
    // dstDir and no folder records.
    request.mirrorSubfolders = false;
    EXPECT_EQ(planner.Build(request, plan), 3);
    EXPECT_EQ(Records(plan)[3], "1|" + in + "sub/|c.txt||c.html|Gamma");
}

// Piece 0 holds "x.y" and the part of the next line before "one", piece 1 starts right after the
// flag; pieces are planned from tmp/cut_files/, and b.txt without the flag still becomes the
// single piece b[0].
TEST_F(OutputPlannerTest, SplitTextsArePlannedPieceByPiece) {
    request.cut.mode = 1;
    request.cut.way = 1;
    request.cut.cutFlag = "one";
    WriteBytes(root + "in/a.txt", "x.y\nAlpha one two\nrest\n");
    // A dot inside the base name shows that the piece number follows every dotted part: x.y.txt
    // gives x[0].y[0].txt.
    fs::rename(root + "in/a.txt", root + "in/x.y.txt");
    EXPECT_EQ(planner.Build(request, plan), 3);
    const std::string cut = root + "tmp/cut_files/";
    EXPECT_EQ(Records(plan), (std::vector<std::string>{
                                 "0|||||", "1|" + cut + "|b[0].txt||b[0].html|Beta[0]",
                                 "1|" + cut + "|x[0].y[0].txt||x[0].y[0].html|x[0]",
                                 "1|" + cut + "|x[1].y[1].txt||x[1].y[1].html|x[1]", "4|||||"}));
    // The flag itself is dropped, and line ends come out as "\r\n" though the text used "\n".
    EXPECT_EQ(ReadBytes(cut + "x[1].y[1].txt"), " two\r\nrest\r\n");
}

// Both texts are far below moreThan, so neither is split: a.txt keeps its own folder and no copy
// lands in cut_files.
TEST_F(OutputPlannerTest, SmallTextsStayWhereTheyAreInModeTwo) {
    request.cut.mode = 2;
    request.cut.moreThan = 100;
    EXPECT_EQ(planner.Build(request, plan), 2);
    EXPECT_EQ(Records(plan)[1], "1|" + root + "in/|a.txt||a.html|Alpha");
    EXPECT_FALSE(Exists(root + "tmp/cut_files/a.txt"));
}

// Names now come from the text and titles from the file name, each name with a running number;
// this settings file has no tmpdir.
TEST_F(OutputPlannerTest, NameCounterRunsAcrossFilesAndBuilds) {
    WriteBytes(root + "wizard.ini", "[OTHERSET]\r\nfilenametype=1\r\ntitlenametype=0\r\n"
                                    "titlelines=1\r\n");
    planner.Build(request, plan);
    EXPECT_EQ(plan.Head()->next->dstName, "Alpha[0].html");
    EXPECT_EQ(plan.Head()->next->next->dstName, "Beta[1].html");
    EXPECT_EQ(plan.Head()->next->title, "a");
    // The counter is not reset between builds, so a.txt's page moves on to Alpha[2].
    planner.Build(request, plan);
    EXPECT_EQ(plan.Head()->next->dstName, "Alpha[2].html");
}

TEST_F(OutputPlannerTest, ChosenFilesCompleteTheirExtension) {
    // Chosen pairs are planned as given: dstDir is the target's folder with its "/", dstName the
    // target with the extension completed, and a missing text is still planned when nothing is
    // split.
    request.sourceKind = 1;
    request.titleNameType = 0;
    request.chosenFiles = {{root + "in/a.txt", root + "web/out.htm"},
                           {root + "in/b.txt", root + "web/out"},
                           {root + "in/missing.txt", "page.HTML"}};
    EXPECT_EQ(planner.Build(request, plan), 3);
    EXPECT_EQ(Records(plan)[1], "1|" + root + "in/|a.txt|" + root + "web/|out.htm|a");
    EXPECT_EQ(Records(plan)[2], "1|" + root + "in/|b.txt|" + root + "web/|out.html|b");
    EXPECT_EQ(Records(plan)[3], "1|" + root + "in/|missing.txt||page.HTML|missing");
    struct Case {
        const char* name;
        const char* type;
        const char* expected;
    };
    // Worked cases: "out.htm" and "a.XML" stay, "o.Html" gains ".html", and under XML "out.htm"
    // gains ".xml"; the added ending is the type in lower case.
    const Case cases[] = {{"out.htm", "HTML", "out.htm"},    {"out", "HTML", "out.html"},
                          {"o.Html", "HTML", "o.Html.html"}, {"out.htm", "XML", "out.htm.xml"},
                          {"a.XML", "XML", "a.XML"},         {"a.xml", "xml", "a.xml"}};
    for (const Case& c : cases)
        EXPECT_EQ(OutputPlanner::CompleteExtension(c.name, c.type), c.expected) << c.name;
}

TEST_F(OutputPlannerTest, UnreadableTextWithSplittingIsReported) {
    // Messages reported while it exists are recorded here.
    RecordingSink sink;
    request.sourceKind = 1;
    request.cut.mode = 1;
    request.chosenFiles = {{root + "in/missing.txt", "x.html"}};
    // With splitting on, an unreadable text yields no page and one message: the GBK prefix, then
    // the folder, a backslash with two spaces on each side, and the name.
    EXPECT_EQ(planner.Build(request, plan), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              Encode(Encoding::Gbk, "不能打开输入文件:") + root + "in/  \\  missing.txt");
}

TEST_F(OutputPlannerTest, TypedTextIsWrittenAndPlannedOnce) {
    // The typed text is written to tmp.txt in the settings file's tmpdir and planned once, with
    // dstDir and dstName from outputName and the title from outputTitle.
    request.sourceKind = 2;
    request.typedText = "line one\r\nline two";
    request.outputName = root + "web/page";
    request.outputTitle = "T";
    // The settings file's folder lacks its final "/": the record must still find the file.
    WriteBytes(root + "wizard.ini", "[OTHERSET]\r\ntmpdir=" + root + "tmp\r\n");
    // srcDir gains the missing "/", and outputName without an extension gets ".html".
    EXPECT_EQ(planner.Build(request, plan), 1);
    EXPECT_EQ(Records(plan)[1], "1|" + root + "tmp/|tmp.txt|" + root + "web/|page.html|T");
    // The bytes are written unchanged: "\r\n" kept and nothing added after the last line.
    EXPECT_EQ(ReadBytes(root + "tmp/tmp.txt"), "line one\r\nline two");
}

TEST_F(OutputPlannerTest, TypedTextThatCannotBeWrittenLeavesAnEmptyPlan) {
    RecordingSink sink;
    request.sourceKind = 2;
    request.outputName = "page";
    // tmpdir names a folder that does not exist, so tmp.txt cannot be written.
    WriteBytes(root + "wizard.ini", "[OTHERSET]\r\ntmpdir=" + root + "missing/\r\n");
    EXPECT_EQ(planner.Build(request, plan), 0);
    // An empty plan still has its head record, whose next is End().
    EXPECT_EQ(plan.Head()->next, plan.End());
    ASSERT_EQ(sink.messages.size(), 1u);
}

} // namespace
