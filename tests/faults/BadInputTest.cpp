// Bad input end to end: one table of spoiled configuration files, counts, option values,
// templates, texts, names and style paths, each run through merlax-batch on a copy of the
// shipped package with the outcome it must have. Finer cases of each kind live with the unit
// that handles it (tests/config, tests/engine, tests/settings, tests/cli).
#include "config/IniFile.h"
#include "engine/FileNode.h"
#include "engine/PageMaker.h"
#include "faults/FaultSupport.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace testing_support;
using namespace faults;
namespace fs = std::filesystem;

namespace {

// Changes one key of a package file; the key must be there.
void Set(const std::string& path, const std::string& section, const std::string& key,
         const std::string& value) {
    // Each step must return 1, so a row naming a key the file lacks fails; a fatal failure ends
    // only this helper and the caller sees it through HasFatalFailure.
    CIniFile file;
    ASSERT_EQ(file.Load(path), 1) << path;
    ASSERT_EQ(file.SetValue(section, key, value), 1) << section << "/" << key;
    ASSERT_EQ(file.Save(), 1);
}

// Replaces the first occurrence of `from` in a file.
void Edit(const std::string& path, const std::string& from, const std::string& to) {
    // Only the first occurrence changes, which is how a key becomes an unknown one, such as
    // modfile= into nofile=; a missing `from` is a fatal failure.
    std::string bytes = ReadBytes(path);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << path;
    WriteBytes(path, bytes.replace(at, from.size(), to));
}

// Keeps the bytes up to and including the first occurrence of `text` and drops the rest, so the
// file ends mid-line, as right after "type=HT".
void CutAfter(const std::string& path, const std::string& text) {
    const std::string bytes = ReadBytes(path);
    const size_t at = bytes.find(text);
    ASSERT_NE(at, std::string::npos) << text << " in " << path;
    WriteBytes(path, bytes.substr(0, at + text.size()));
}

struct Paths {
    std::string home;     ///< Program folder, ends with "/".
    std::string settings; ///< The settings file of the run.
    std::string style;    ///< The HTML style's folder, ends with "/".
};

// One row of the table: how the package is spoiled, then what the run must show.
struct BadInput {
    const char* name;
    std::function<void(const Paths&)> spoil;
    // Expected exit status of the batch run; the rows use 0, 1 and 2.
    int status;
    std::vector<std::string> messages;     ///< Each shows on stderr; none: stderr stays empty.
    std::vector<std::string> made;         ///< Files the output folder must hold.
    std::vector<std::string> notMade;      ///< Files it must not hold.
    std::function<void()> check = nullptr; ///< What else must hold afterwards, if anything.
};

// What a clean run makes from in/a.txt and in/b.txt with the index on, as the baseline settings
// have it.
const std::vector<std::string> kPages = {"a.html", "b.html", "index.htm"};
// Searched for as a substring of stderr, not as a whole line.
const char kCannotOpen[] = "打开文件出错: 不能打开文件";

// Built once on first call; the lambdas capture nothing and take every path from Paths, so one
// table serves each fresh scratch folder.
const std::vector<BadInput>& Table() {
    static const std::vector<BadInput> table = {
        // --- Configuration files: malformed, truncated, missing --------------------------
        {"settings cut off in its first section",
         [](const Paths& p) { CutAfter(p.settings, "type=HT"); },
         1,
         {kCannotOpen},
         {},
         kPages},
        {"settings empty",
         [](const Paths& p) { WriteBytes(p.settings, ""); },
         1,
         {kCannotOpen},
         {},
         kPages},
        {"settings of binary bytes",
         [](const Paths& p) { WriteBytes(p.settings, std::string("\0\xff[\r=\n\x81", 7)); },
         1,
         {kCannotOpen},
         {},
         kPages},
        {"settings file missing",
         [](const Paths& p) { fs::remove(p.settings); },
         1,
         {"启动错误: 载入配置文件失败!", kCannotOpen},
         {},
         kPages},
        {"style index cut off",
         [](const Paths& p) { CutAfter(p.home + "styles/styles.ini", "[HTML]\r\nname0="); },
         1,
         {kCannotOpen},
         {},
         kPages},
        {"style setup without its page template key",
         [](const Paths& p) { Edit(p.style + "style.ini", "modfile=", "nofile="); },
         1,
         {kCannotOpen},
         {"index.htm"},
         {"a.html", "b.html"}},
        {"style setup without an output key: the last rendered templates serve",
         [](const Paths& p) { Edit(p.style + "style.ini", "outfile1=", "nofile1="); },
         0,
         {},
         kPages,
         {}},
        {"option set cut off in a line",
         [](const Paths& p) { CutAfter(p.style + "optionset.ini", "[set2]\r\nty"); },
         0,
         {},
         kPages,
         {}},
        // --- Counts: negative, huge, not numbers -----------------------------------------
        {"template pair count negative",
         [](const Paths& p) { Set(p.style + "style.ini", "SETOPT", "besetfilecount", "-1"); },
         0,
         {},
         kPages,
         {}},
        {"template pair count huge",
         [](const Paths& p) {
             // Far beyond the range of int.
             Set(p.style + "style.ini", "SETOPT", "besetfilecount", "99999999999999");
         },
         0,
         {},
         kPages,
         {}},
        {"resource counts not numbers",
         [](const Paths& p) {
             // Neither value is a number; the run still succeeds, but book/book.css is not copied.
             Set(p.style + "style.ini", "COPYFILE", "newdircount", "many");
             Set(p.style + "style.ini", "COPYFILE", "cpfilecount", "x1");
         },
         0,
         {},
         kPages,
         {"book/book.css"}},
        {"resource counts huge",
         [](const Paths& p) {
             // The largest int as folder count and the smallest as file count: the book folder is
             // still made, book/book.css is not.
             Set(p.style + "style.ini", "COPYFILE", "newdircount", "2147483647");
             Set(p.style + "style.ini", "COPYFILE", "cpfilecount", "-2147483648");
         },
         0,
         {},
         {"a.html", "book"},
         {"book/book.css"}},
        {"option count huge",
         [](const Paths& p) {
             // The largest int as option count must still give a clean run with every page.
             Set(p.style + "optionset.ini", "GLOBE", "optionscount", "2147483647");
         },
         0,
         {},
         kPages,
         {}},
        {"piece size negative: one piece per line",
         [](const Paths& p) {
             // The expected pages are those of a size split with quota 0 in ReferencePieces, one
             // piece per line: a.txt's two lines give a[0] and a[1], b.txt's one line b[0].
             Set(p.settings, "FILECUT", "iscut", "yes");
             Set(p.settings, "FILECUT", "way", "big");
             Set(p.settings, "FILECUT", "cutsize", "-5");
         },
         0,
         {},
         {"a[0].html", "a[1].html", "b[0].html"},
         {"a[2].html"}},
        {"piece size huge: one piece per text",
         [](const Paths& p) {
             // A size beyond int: each text fits one piece, so only a[0] and b[0].
             Set(p.settings, "FILECUT", "iscut", "yes");
             Set(p.settings, "FILECUT", "way", "big");
             Set(p.settings, "FILECUT", "cutsize", "99999999999");
         },
         0,
         {},
         {"a[0].html", "b[0].html"},
         {"a[1].html"}},
        {"size threshold not a number: every text counts as larger",
         [](const Paths& p) {
             // iscut stays "no" from the baseline settings, so the pages keep their plain names
             // whatever morethan and way hold.
             Set(p.settings, "FILECUT", "morethan", "big");
             Set(p.settings, "FILECUT", "way", "flag");
         },
         0,
         {},
         {"a.html", "b.html"},
         {"a[0].html"}},
        {"heading distance hugely negative: no heading starts a piece",
         [](const Paths& p) {
             // As in ReferencePieces, a distance far below zero makes the heading test fail on
             // every line, so a.txt stays the single piece a[0].
             Set(p.settings, "FILECUT", "iscut", "yes");
             Set(p.settings, "FILECUT", "distance", "-99999999999");
         },
         0,
         {},
         {"a[0].html"},
         {"a[1].html"}},
        {"title line count huge",
         [](const Paths& p) {
             // A title line count beyond int, with titles taken from lines, must not change which
             // pages are made.
             Set(p.settings, "OTHERSET", "titlenametype", "2");
             Set(p.settings, "OTHERSET", "titlelines", "99999999999");
         },
         0,
         {},
         kPages,
         {}},
        {"unknown name rules: both texts write the page \"##\"",
         [](const Paths& p) {
             // Both texts get the name "##"; the check finds b.txt's "Hello" there, so b's page is
             // the one left.
             Set(p.settings, "OTHERSET", "filenametype", "-1");
             Set(p.settings, "OTHERSET", "titlenametype", "abc");
         },
         0,
         {},
         {"##.html", "index.htm"},
         {"a.html"},
         [] { EXPECT_NE(ReadBytes("out/##.html").find("Hello"), std::string::npos); }},
        {"style number huge",
         [](const Paths& p) { Set(p.settings, "STYLE", "id", "99999999999"); },
         1,
         {kCannotOpen},
         {},
         kPages},
        {"index style number hugely negative: no index",
         [](const Paths& p) {
             // The index is asked for, yet a style number far below zero gives no index.htm while
             // the pages are still made.
             Set(p.settings, "INDEXSET", "checked", "2");
             Set(p.settings, "INDEXSET", "indexid", "-99999999999");
         },
         0,
         {},
         {"a.html", "b.html"},
         {"index.htm"}},
        // --- Keys missing ------------------------------------------------------------------
        {"temporary folder key missing while splitting",
         [](const Paths& p) {
             // With splitting on and no tmpdir key the pieces cannot be created: status 2, both
             // messages, and none of the pages.
             Set(p.settings, "FILECUT", "iscut", "yes");
             Edit(p.settings, "tmpdir=", "nodir=");
         },
         2,
         {"文件建立失败: 不能建立文件", "该目录下没有文本(*.txt)文件"},
         {},
         kPages},
        {"index template key missing: no index",
         [](const Paths& p) { Edit(p.style + "style.ini", "indexmodfile=", "noindex="); },
         0,
         {},
         {"a.html", "b.html"},
         {"index.htm"}},
        // --- Option values of another type ------------------------------------------------
        {"radio option holding a colour: none of its blocks shows",
         [](const Paths& p) { Set(p.style + "optionset.ini", "set1", "checked", "8B0000"); },
         0,
         {},
         kPages,
         {},
         [] {
             // The marker line of each scheme must be absent from the page.
             const std::string page = ReadBytes("out/a.html");
             for (const char* scheme : {"\r\npaper\r\n", "\r\nwhite\r\n", "\r\ngreen\r\n"})
                 EXPECT_EQ(page.find(scheme), std::string::npos) << scheme;
         }},
        {"colour option without its colour: the marker byte is its value",
         [](const Paths& p) { Edit(p.style + "optionset.ini", "color=", "colour="); },
         0,
         {},
         kPages,
         {},
         [] { EXPECT_NE(ReadBytes("out/a.html").find("#\x02\r\n"), std::string::npos); }},
        // --- Template tags unclosed, nested, reversed -------------------------------------
        {"page tags unclosed and reversed",
         [](const Paths& p) {
             // Tags left open, a closing tag before its opening one, and a text tag followed by
             // "["; the check below pins every byte of a.html.
             WriteBytes(p.style + "page.src.htm",
                        "<MERLAX type=\"sys\" id=\"title\">\r\n"
                        "</MERLAX><MERLAX type=\"sys\" id=\"preurl\">x\r\n"
                        "<MERLAX type=\"sys\" id=\"text\" gird=\"everyline\">[\r\n");
         },
         0,
         {},
         kPages,
         {},
         [] {
             // The stray closing tag stays as text, the preurl line becomes "</MERLAX>#", and
             // a.txt's lines come escaped with "&nbsp;" and "&LT", each followed by "<BR/>\r\n".
             EXPECT_EQ(
                 ReadBytes("out/a.html"),
                 Gbk("第一章\r\n</MERLAX>#\r\n第一章&nbsp;开始<BR/>\r\n甲&LT乙<BR/>\r\n\r\n"));
         }},
        {"option blocks nested and never closed",
         [](const Paths& p) {
             // Two option blocks nested and closed by bare closing tags, then a radio block never
             // closed; the text after it must still reach the page.
             WriteBytes(p.style + "page.src.htm",
                        "<MERLAX type=\"set\" id=\"checkbox\" setid=\"4\" condition=\"checked\" "
                        "action=\"showthis\">\r\n<MERLAX type=\"set\" id=\"edit\" setid=\"5\" "
                        "condition=\"isnull\" action=\"showthis\">\r\n</MERLAX type=\"set\">\r\n"
                        "</MERLAX type=\"set\">\r\n<MERLAX type=\"sys\" id=\"text\"></MERLAX>\r\n"
                        "<MERLAX type=\"set\" id=\"radio\" setid=\"1\" condition=\"checked\" "
                        "checkedid=\"1\" action=\"showthis\">\r\nopen to the end\r\n");
         },
         0,
         {},
         kPages,
         {},
         [] { EXPECT_NE(ReadBytes("out/a.html").find("open to the end"), std::string::npos); }},
        {"index loop never closed",
         [](const Paths& p) { CutAfter(p.style + "index.src.htm", "id=\"indexloop\"></MERLAX>"); },
         0,
         {},
         kPages,
         {}},
        // --- Texts: binary, empty, no line end, invalid code page bytes -------------------
        {"texts binary, empty, without line end, invalid GBK",
         [](const Paths& p) {
             // One text of bytes with NULs, one empty, and one with no line end whose last byte is
             // a lone 0x81; each must still get its page.
             WriteBytes(p.home + "../in/c.txt", std::string("\0\x01\xff<\0", 5));
             WriteBytes(p.home + "../in/d.txt", "");
             WriteBytes(p.home + "../in/e.txt", "no line end\x81");
         },
         0,
         {},
         {"c.html", "d.html", "e.html"},
         {}},
        {"binary text split at headings",
         [](const Paths& p) {
             // Splitting on with the other FILECUT keys as shipped; the binary bytes around the
             // heading line must still give exactly two pieces.
             Set(p.settings, "FILECUT", "iscut", "yes");
             WriteBytes(p.home + "../in/c.txt",
                        std::string("\0\r\n", 3) + Gbk("第一章") + std::string("\0\xff\x81", 3));
         },
         0,
         {},
         {"c[0].html", "c[1].html"},
         {}},
        {"invalid UTF-8 texts in the UTF-8 code page",
         [](const Paths& p) {
             // Switches the program's code page in setup.ini, then gives a text of bytes that are
             // not valid UTF-8; its page must still be made.
             Edit(p.home + "setup.ini", "codepage=GBK", "codepage=UTF-8");
             WriteBytes(p.home + "../in/c.txt", "\xff\xfe\xc3(\xe4\xb8\r\n\xf0\x9f");
         },
         0,
         {},
         {"c.html"},
         {}},
        // --- Names the code page cannot hold -----------------------------------------------
        {"first sentence that is no GBK name: its page is reported",
         [](const Paths& p) {
             // Names now come from the text; c.txt's first line cannot form a GBK name, so its
             // page is reported with status 1 while Hello[0].html and the index are made.
             Set(p.settings, "OTHERSET", "filenametype", "1");
             WriteBytes(p.home + "../in/c.txt", "bad\xff");
         },
         1,
         {"建立文件出错: 不能建立文件"},
         {"Hello[0].html", "index.htm"},
         {}},
        {"file name in UTF-8 that GBK cannot hold: reported and skipped",
         [](const Paths& p) { WriteBytes(p.home + "../in/\xe2\x82\xac\xf0\x9f\x98\x80.txt", "x"); },
         1,
         {"文件名出错: 文件名不能用当前代码页表示，已跳过: "},
         kPages,
         {}},
        // --- Style paths that leave their folders ------------------------------------------
        {"resource folder and target outside the output folder",
         [](const Paths& p) {
             // A resource folder above the output folder and an absolute target: each is refused
             // with its own message, status 1, and book/book.css is not copied.
             Set(p.style + "style.ini", "COPYFILE", "dir1", "../escaped");
             Set(p.style + "style.ini", "COPYFILE", "obj1", "/tmp/merlax-escaped.css");
         },
         1,
         {"风格文件出错: 风格文件路径超出输出文件夹，已拒绝: ../escaped",
          "风格文件出错: 风格文件路径超出输出文件夹，已拒绝: /tmp/merlax-escaped.css"},
         kPages,
         {"book/book.css"}},
        {"rendered template outside the program folder",
         [](const Paths& p) { Set(p.style + "style.ini", "SETOPT", "outfile1", "../escaped.htm"); },
         1,
         {"风格文件出错: 风格文件路径超出程序文件夹，已拒绝: ../escaped.htm"},
         kPages,
         {}},
    };
    return table;
}

// Each row runs in a fresh scratch folder: copy the package, write baseline settings and two
// texts, spoil, run merlax-batch, then compare status, stderr, output files and the scratch
// folder's top level.
TEST(BadInput, EveryCaseHasItsOutcomeAndNothingIsWrittenOutside) {
    for (const BadInput& c : Table()) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        // The settings file sits beside home, not inside it; style is the book style's folder in
        // the copied package.
        const Paths paths{scratch.Path() + "home/", scratch.Path() + "run.vqs",
                          scratch.Path() + "home/styles/book/"};
        CopyShippedPackage(paths.home);
        // Baseline: no splitting and the index on, so a clean run makes kPages.
        WriteSettings(paths.home, paths.settings,
                      {{"FILECUT", "iscut", "no"}, {"INDEXSET", "checked", "1"}});
        // in/ and out/ are relative paths, as are those the run and the checks use.
        fs::create_directories("in");
        WriteBytes("in/a.txt", Gbk("第一章 开始\r\n甲<乙\r\n"));
        WriteBytes("in/b.txt", "Hello, world\n");
        c.spoil(paths);
        // An ASSERT in Set, Edit or CutAfter leaves only that helper, so stop before running a
        // broken row; this return also skips every later row.
        if (HasFatalFailure())
            return;
        // Only the run's two log files and out/ may join what is there now; anything else the run
        // adds at the top fails the comparison below.
        std::set<std::string> expectedTop = {"batch.err", "batch.out", "out"};
        for (const auto& entry : fs::directory_iterator(scratch.Path()))
            expectedTop.insert(entry.path().filename().string());

        const BatchResult run = RunBatch("--home home --settings run.vqs --quiet in out");
        EXPECT_EQ(run.status, c.status) << run.err;
        for (const std::string& message : c.messages)
            EXPECT_NE(run.err.find(message), std::string::npos) << message << "\n" << run.err;
        // No listed messages means stderr must be empty, not merely free of known messages.
        if (c.messages.empty()) {
            EXPECT_EQ(run.err, "");
        }
        for (const std::string& file : c.made)
            EXPECT_TRUE(Exists("out/" + file)) << file;
        for (const std::string& file : c.notMade)
            EXPECT_FALSE(Exists("out/" + file)) << file;
        if (c.check)
            c.check();

        std::set<std::string> top;
        for (const auto& entry : fs::directory_iterator(scratch.Path()))
            top.insert(entry.path().filename().string());
        EXPECT_EQ(top, expectedTop);
        // The absolute target from the escape row must not exist after any row.
        EXPECT_FALSE(Exists("/tmp/merlax-escaped.css"));
    }
}

// The batch run makes flat lists only; lists with folder records come from the wizard. The
// shipped index templates take them whatever their folder records.
TEST(BadInput, IndexListsWithUnmatchedFolderRecordsGiveAnIndex) {
    // Feeds MakeIndex a list the batch run never makes, with a folder end lacking its begin and a
    // begin never closed; both shipped index templates must still give one file with their closing
    // html tag and report nothing.
    ScratchFolder scratch;
    const std::string home = scratch.Path() + "home/";
    CopyShippedPackage(home);
    FileList list;
    // A folder end first, with no begin before it.
    list.Append(kNodeFolderEnd, "", "", "", "", "");
    list.Append(kNodePage, "", "a.txt", "", "a.html", "A");
    list.Append(kNodeFolderBegin, "", "", "sub/", "", "Sub");
    list.Append(kNodePage, "", "b.txt", "sub/", "b.html", "B");
    // A second begin inside sub/, never closed before the list ends.
    list.Append(kNodeFolderBegin, "", "", "sub/deeper/", "", "Deeper");
    for (const char* style : {"indexstyles/tree/index.htm", "indexstyles/list/index.htm"}) {
        SCOPED_TRACE(style);
        RecordingSink sink;
        // Emptied for each style, so the single-file check sees only this style's index.
        fs::remove_all("out");
        fs::create_directories("out");
        CPageMaker().MakeIndex(list.Head(), home + style, "out/", "out/index.htm", 0);
        EXPECT_TRUE(sink.messages.empty());
        const auto files = FilesBelow("out");
        // Exactly one file below out/: the index itself.
        ASSERT_EQ(files.size(), 1u);
        const std::string& index = files.begin()->second;
        EXPECT_NE(index.find("</html>"), std::string::npos) << "the template's end is there";
    }
}

} // namespace
