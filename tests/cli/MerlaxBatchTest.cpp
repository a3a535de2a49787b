// merlax-batch end to end on a small package: splitting each way, each index mode, exit
// statuses and messages.
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// A program folder with one HTML style (a checkbox option, one copied style sheet, a list
// index template) and a list of two index styles (list and tree).
void WritePackage(const std::string& home) {
    // setup.ini links the package together: GLOBE names the style list (styles.ini), the default
    // settings and the index style list (indexes.ini), each given as a path under home.
    Put(home + "setup.ini",
        Crlf({"[GLOBE]", "spash=no", "styleindex=styles.ini", "defaultset=main.ini",
              "indexfile=indexes.ini", "[MGUIDE]", "setfile=guide.ini", "styleindex=styles.ini",
              "filetype=types.ini"}));
    // htmlcount=1 with name0/file0 makes Plain HTML style id 0, the style Settings selects with
    // type=HTML and id=0.
    Put(home + "styles.ini", Crlf({"[GLOBE]", "version=1", "preview=0", "htmlcount=1", "xmlcount=0",
                                   "[HTML]", "name0=Plain", "file0=plain/setup.ini"}));
    // modfile is the page template the engine fills. SETOPT renders page.src into outfile1, which
    // is that same page.htm, using the option set; the run therefore rewrites page.htm. COPYFILE
    // creates css/ in the output and copies s.css into it.
    Put(home + "plain/setup.ini",
        Crlf({"[FILE]", "modfile=plain/page.htm", "indexmodfile=plain/index.htm",
              "previewfile=plain/p.png", "optionset=plain/options.ini",
              "defaultoptionset=plain/default.ini", "previewinie=0", "[SETOPT]", "besetfilecount=1",
              "setfile1=plain/page.src", "outfile1=plain/page.htm", "[COPYFILE]", "newdircount=1",
              "dir1=css", "cpfilecount=1", "src1=plain/s.css", "obj1=css/s.css"}));
    // Two conditional blocks on checkbox set 1: the checked one keeps <p>on</p> and the unchecked
    // one keeps <p>off</p>. The sys tags stay for the engine to fill per page with title, text and
    // the neighbour links.
    Put(home + "plain/page.src",
        Crlf({"<title><MERLAX type=\"sys\" id=\"title\"></MERLAX></title>",
              "<MERLAX type=\"set\" id=\"checkbox\" setid=\"1\" condition=\"checked\" "
              "action=\"showthis\">",
              "<p>on</p>", "</MERLAX type=\"set\">",
              "<MERLAX type=\"set\" id=\"checkbox\" setid=\"1\" condition=\"unchecked\" "
              "action=\"showthis\">",
              "<p>off</p>", "</MERLAX type=\"set\">", "<MERLAX type=\"sys\" id=\"text\"></MERLAX>",
              "<a><MERLAX type=\"sys\" id=\"preurl\"></MERLAX></a>",
              "<a><MERLAX type=\"sys\" id=\"nexturl\"></MERLAX></a>"}));
    // The default option set marks checkbox 1 as checked, so the rendered page.htm keeps only
    // <p>on</p>.
    Put(home + "plain/default.ini",
        Crlf({"[GLOBE]", "optionscount=1", "[set1]", "type=checkbox", "checked=1", "show=ON"}));
    Put(home + "plain/options.ini",
        Crlf({"[GLOBE]", "stylename=Plain", "optionscount=1", "[set1]", "head=no", "type=checkbox",
              "title=On", "show1=ON", "show0=OFF"}));
    Put(home + "plain/s.css", "body{}\r\n");
    // ListIndex below spells out what this loop template gives for a list of pages.
    Put(home + "plain/index.htm",
        Crlf({"<ul>", "<MERLAX type=\"sys\" id=\"indexloop\">",
              "<li><a href=\"<MERLAX type=\"sys\" id=\"indexurl\"></MERLAX>\">",
              "<MERLAX type=\"sys\" id=\"indextitle\"></MERLAX></a></li>", "",
              "</MERLAX type=\"sys\" id=\"indexloop\">", "</ul>"}));
    // indexes.ini has no section and numbers its entries from 1. indexid 0 picks List, which
    // reuses Plain's setup, and indexid 1 picks Tree.
    Put(home + "indexes.ini", Crlf({"count=2", "name1=List", "file1=plain/setup.ini", "name2=Tree",
                                    "file2=tree/setup.ini"}));
    // Tree renders no page template (besetfilecount=0) and copies t.css to the output root. Only
    // runs using this index style produce t.css.
    Put(home + "tree/setup.ini",
        Crlf({"[FILE]", "indexmodfile=tree/index.htm", "previewfile=tree/p.png",
              "optionset=tree/options.ini", "defaultoptionset=tree/default.ini", "[SETOPT]",
              "besetfilecount=0", "[COPYFILE]", "newdircount=0", "cpfilecount=1", "src1=tree/t.css",
              "obj1=t.css"}));
    Put(home + "tree/default.ini", Crlf({"[GLOBE]", "optionscount=0"}));
    Put(home + "tree/options.ini", Crlf({"[GLOBE]", "stylename=Tree", "optionscount=0"}));
    Put(home + "tree/t.css", "ol{}\r\n");
    // settreemode switches the index to the tree loop. checksuffix with suffixtype xml makes the
    // index file index.htm.xml, as the tree test expects.
    Put(home + "tree/index.htm",
        Crlf({"<MERLAX type=\"config\" id=\"settreemode\"></MERLAX>",
              "<MERLAX type=\"config\" id=\"checksuffix\" suffixtype=\"xml\"></MERLAX>", "<ol>",
              "<MERLAX type=\"sys\" id=\"treeloop\">", "<MERLAX type=\"sys\" id=\"whenfile\">",
              "<li><a href=\"<MERLAX type=\"sys\" id=\"indexurl\"></MERLAX>\"><MERLAX "
              "type=\"sys\" id=\"indextitle\"></MERLAX></a></li>",
              "</MERLAX type=\"sys\" id=\"whenfile\">", "</MERLAX type=\"sys\" id=\"treeloop\">",
              "</ol>"}));
    // Settings points tmpdir at this folder. Splitting runs leave their pieces in tmp/cut_files.
    fs::create_directories(home + "tmp");
}

// Builds a GBK settings file with CRLF line ends. iscut (yes, when, no) and way (chapter, flag,
// big) choose the splitting. cutsize and morethan are in KB, cutflag is the marker, and
// word1/word2 with distance find chapter headings. checked is 0 for no index, 1 for the style's
// own index template, or 2 for index style number indexid.
std::string Settings(const std::string& iscut, const std::string& way, int checked, int indexId) {
    return Gbk(Crlf({"[STYLE]",
                     "type=HTML",
                     "id=0",
                     "name=Plain",
                     "htmlid=0",
                     "xmlid=0",
                     "previewfile=plain/p.png",
                     "setfile=default",
                     "[FILECUT]",
                     "iscut=" + iscut,
                     "morethan=1",
                     "way=" + way,
                     "cutsize=1",
                     "cutflag=###",
                     "word1=第",
                     "word2=章",
                     "distance=2",
                     "[INDEXSET]",
                     "checked=" + std::to_string(checked),
                     "indexid=" + std::to_string(indexId),
                     "[OTHERSET]",
                     "tmpdir=tmp/",
                     "filenametype=0",
                     "titlenametype=1",
                     "titlelines=1"}));
}

// Line n (1-based) of c.txt: 100 bytes with its line end.
std::string CLine(int n) {
    // "c%02d" gives three characters for any n up to 99, e.g. c07. With 95 x's that makes 98
    // bytes, and CText adds the 2-byte line end for 100.
    char number[8];
    std::snprintf(number, sizeof number, "c%02d", n);
    return number + std::string(95, 'x');
}

std::string CText() {
    std::string text;
    for (int n = 1; n <= 30; ++n)
        text += CLine(n) + "\r\n";
    return text;
}

void WriteTexts(const std::string& input) {
    // a.txt has two chapter headings, a '<' to escape and no final line end. b.txt uses bare LF
    // and holds the ### marker. Only c.txt is over 1 KB.
    Put(input + "a.txt", Gbk("第一章 开始\r\n甲<乙\r\n第二章 继续\r\n丙 丁"));
    Put(input + "b.txt", "Hello, world\nsecond ### line\n");
    Put(input + "c.txt", CText());
}

struct CommandResult {
    int status = -1;
    std::string err; // stderr, UTF-8
    std::string out;
};

// Runs the built merlax-batch through the shell with stdin from /dev/null, so it cannot wait for
// input. Both output streams land in files in the working directory. A run ended by a signal
// reports status -1, apart from the program's own 0, 1 and 2.
CommandResult RunBatch(const std::string& arguments) {
    const std::string command = std::string(MERLAX_BIN_DIR) + "/merlax-batch " + arguments +
                                " >batch.out 2>batch.err </dev/null";
    CommandResult result;
    const int raw = std::system(command.c_str());
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.err = ReadBytes("batch.err");
    result.out = ReadBytes("batch.out");
    return result;
}

// The page that the rendered page.htm gives: title, <p>on</p>, the text lines, then the previous
// and next page links. '#' stands where there is no neighbour.
std::string Page(const std::string& title, const std::string& textLines, const std::string& prev,
                 const std::string& next) {
    return "<title>" + title + "</title>\r\n<p>on</p>\r\n" + textLines + "\r\n<a>" + prev +
           "</a>\r\n<a>" + next + "</a>\r\n";
}

// In a page, every text line ends with <BR/> and CRLF.
std::string CLines(int first, int last) {
    std::string lines;
    for (int n = first; n <= last; ++n)
        lines += CLine(n) + "<BR/>\r\n";
    return lines;
}

std::string ListIndex(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string index = "<ul>\r\n";
    for (const auto& [link, title] : entries)
        index += "<li><a href=\"" + link + "\">" + title + "</a></li>\r\n";
    return index + "</ul>\r\n";
}

// Each test gets a fresh scratch folder holding home/, in/ and the out/ that runs fill. Run passes
// run.vqs, in and out as relative names, and the expectations read them under the scratch folder.
class MerlaxBatch : public ::testing::Test {
protected:
    void SetUp() override {
        home = scratch.Path() + "home/";
        input = scratch.Path() + "in/";
        output = scratch.Path() + "out/";
        WritePackage(home);
        WriteTexts(input);
    }

    // --quiet drops the status texts, so stderr holds only problems.
    CommandResult Run(const std::string& settings) {
        WriteBytes(scratch.Path() + "run.vqs", settings);
        return RunBatch("--home " + home + " --settings run.vqs --quiet in out");
    }

    ScratchFolder scratch;
    std::string home, input, output;
};

TEST_F(MerlaxBatch, SplitsAtChaptersWithTheStylesOwnListIndex) {
    // Chapter splitting with checked 1, so Plain's own list index is made.
    const CommandResult run = Run(Settings("yes", "chapter", 1, 0));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // c.txt holds no heading, so it stays one piece, c[0], titled by its whole first line.
    const std::string c01 = CLine(1);
    // Text before the first heading becomes an empty piece a[0] with an empty title. Each later
    // piece starts at its heading, which also serves as its title. Links chain across files (a[2]
    // leads on to b[0]). Spaces become &nbsp; and '<' becomes &LT.
    const std::map<std::string, std::string> expected = {
        {"css/s.css", "body{}\r\n"},
        {"a[0].html", Page("", "", "#", "a[1].html")},
        {"a[1].html", Page(Gbk("第一章"), Gbk("第一章&nbsp;开始<BR/>\r\n甲&LT乙<BR/>\r\n"),
                           "a[0].html", "a[2].html")},
        {"a[2].html", Page(Gbk("第二章"), Gbk("第二章&nbsp;继续<BR/>\r\n丙&nbsp;丁<BR/>\r\n"),
                           "a[1].html", "b[0].html")},
        {"b[0].html", Page("Hello", "Hello,&nbsp;world<BR/>\r\nsecond&nbsp;###&nbsp;line<BR/>\r\n",
                           "a[2].html", "c[0].html")},
        {"c[0].html", Page(c01, CLines(1, 30), "b[0].html", "#")},
        {"index.htm", ListIndex({{"a[0].html", ""},
                                 {"a[1].html", Gbk("第一章")},
                                 {"a[2].html", Gbk("第二章")},
                                 {"b[0].html", "Hello"},
                                 {"c[0].html", c01}})},
    };
    // FilesBelow maps relative path to content, so any extra, missing or differing file fails.
    EXPECT_EQ(FilesBelow(output), expected);
    // The pieces stay in the cut folder until the next splitting run.
    EXPECT_EQ(ReadBytes(home + "tmp/cut_files/a[0].txt"), "");
    // a[2].txt gains a CRLF after its last line, which a.txt lacked.
    EXPECT_EQ(ReadBytes(home + "tmp/cut_files/a[2].txt"), Gbk("第二章 继续\r\n丙 丁\r\n"));
    // The option template was rewritten from the default option set.
    EXPECT_EQ(ReadBytes(home + "plain/page.htm"),
              Crlf({"<title><MERLAX type=\"sys\" id=\"title\"></MERLAX></title>", "<p>on</p>",
                    "<MERLAX type=\"sys\" id=\"text\"></MERLAX>",
                    "<a><MERLAX type=\"sys\" id=\"preurl\"></MERLAX></a>",
                    "<a><MERLAX type=\"sys\" id=\"nexturl\"></MERLAX></a>"}));
}

TEST_F(MerlaxBatch, SplitsAtAMarkerWithATreeIndexStyle) {
    // Marker splitting with checked 2 and indexid 1, which selects the Tree index style.
    const CommandResult run = Run(Settings("yes", "flag", 2, 1));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string c01 = CLine(1);
    // The ### marker itself is dropped: b[0] ends with "second " and b[1], with an empty title,
    // starts with " line". a.txt and c.txt hold no marker and stay whole. Tree's t.css sits beside
    // Plain's css folder.
    const std::map<std::string, std::string> expected = {
        {"css/s.css", "body{}\r\n"},
        {"t.css", "ol{}\r\n"},
        {"a[0].html", Page(Gbk("第一章"),
                           Gbk("第一章&nbsp;开始<BR/>\r\n甲&LT乙<BR/>\r\n第二章&nbsp;继续<BR/>\r\n"
                               "丙&nbsp;丁<BR/>\r\n"),
                           "#", "b[0].html")},
        {"b[0].html", Page("Hello", "Hello,&nbsp;world<BR/>\r\nsecond&nbsp;<BR/>\r\n", "a[0].html",
                           "b[1].html")},
        {"b[1].html", Page("", "&nbsp;line<BR/>\r\n", "b[0].html", "c[0].html")},
        {"c[0].html", Page(c01, CLines(1, 30), "b[1].html", "#")},
        // The tree template asks for the ".xml" suffix.
        {"index.htm.xml", "<ol>\r\n<li><a href=\"a[0].html\">" + Gbk("第一章") +
                              "</a></li>\r\n<li><a href=\"b[0].html\">Hello</a></li>\r\n"
                              "<li><a href=\"b[1].html\"></a></li>\r\n<li><a href=\"c[0].html\">" +
                              c01 + "</a></li>\r\n</ol>\r\n"},
    };
    EXPECT_EQ(FilesBelow(output), expected);
}

TEST_F(MerlaxBatch, SplitsLargeTextsBySizeWithoutAnIndex) {
    // iscut=when with way=big cuts only texts above morethan (1 KB), into cutsize pieces.
    const CommandResult run = Run(Settings("when", "big", 0, 0));
    ASSERT_EQ(run.status, 0) << run.err;
    // a.txt and b.txt are not larger than 1 KB and are copied whole; c.txt (3,000 bytes) is
    // cut after 1,024 bytes plus the rest of that line, whose line end is dropped.
    const std::map<std::string, std::string> expected = {
        {"css/s.css", "body{}\r\n"},
        {"a.html", Page(Gbk("第一章"),
                        Gbk("第一章&nbsp;开始<BR/>\r\n甲&LT乙<BR/>\r\n第二章&nbsp;继续<BR/>\r\n"
                            "丙&nbsp;丁<BR/>\r\n"),
                        "#", "b.html")},
        {"b.html", Page("Hello", "Hello,&nbsp;world<BR/>\r\nsecond&nbsp;###&nbsp;line<BR/>\r\n",
                        "a.html", "c[0].html")},
        {"c[0].html", Page(CLine(1), CLines(1, 11), "b.html", "c[1].html")},
        {"c[1].html", Page(CLine(12), CLines(12, 22), "c[0].html", "c[2].html")},
        {"c[2].html", Page(CLine(23), CLines(23, 30), "c[1].html", "#")},
    };
    EXPECT_EQ(FilesBelow(output), expected);
}

TEST_F(MerlaxBatch, WithoutSplittingReadsTheInputFolder) {
    // Without splitting, pages take the text file names and no cut folder is created.
    const CommandResult run = Run(Settings("no", "chapter", 1, 0));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto files = FilesBelow(output);
    EXPECT_EQ(files.count("a.html"), 1u);
    EXPECT_EQ(files.count("c.html"), 1u);
    EXPECT_FALSE(Exists(home + "tmp/cut_files"));
}

TEST_F(MerlaxBatch, ReportsStatusTextsInOrder) {
    WriteBytes(scratch.Path() + "run.vqs", Settings("no", "big", 0, 0));
    // Without --quiet the status texts go to stderr one per line, with one generating line per
    // page in name order.
    const CommandResult run = RunBatch("--home " + home + " --settings run.vqs in out");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "正在应用设置...\n正在扫描.....\n正在生成文件:a.html\n正在生成文件:b.html\n"
                       "正在生成文件:c.html\n正在创建索引文件...\n完成\n");
}

TEST_F(MerlaxBatch, ExitStatusesAndMessages) {
    // checked 1 here, but the argument errors below stop a run before any index.
    WriteBytes(scratch.Path() + "run.vqs", Settings("no", "big", 1, 0));
    fs::create_directories(scratch.Path() + "empty");
    fs::create_directories(scratch.Path() + "nohome");
    struct Case {
        const char* name;
        std::string arguments;
        int status;
        std::string errorPart;
    };
    // Status 2 covers bad arguments, a home without setup.ini, an input folder with no .txt files
    // (existing or not) and an empty folder name. --help exits 0, and its empty errorPart matches
    // any stderr.
    const Case cases[] = {
        {"no arguments", "", 2, "expected INPUT and OUTPUT"},
        {"unknown option", "--frobnicate in out", 2, "unknown option"},
        {"no setup.ini", "--home nohome in out", 2, "启动失败: 找不到初始化安装配置文件！"},
        {"empty input folder", "--home " + home + " --settings run.vqs empty out", 2,
         ": 该目录下没有文本(*.txt)文件"},
        {"missing input folder", "--home " + home + " --settings run.vqs missing out", 2,
         "该目录下没有文本(*.txt)文件"},
        {"empty folder text", "--home " + home + " --settings run.vqs '' out", 2,
         "出错啦！: 输入文件夹和输出文件夹不能为空！"},
        {"help", "--help", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandResult run = RunBatch(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << run.err;
    }
}

TEST_F(MerlaxBatch, PagesThatCannotBeWrittenGiveStatusOneAndTheRestIsMade) {
    WriteBytes(scratch.Path() + "run.vqs", Settings("no", "big", 1, 0));
    // The page cannot replace this folder, so writing b.html fails.
    fs::create_directories(output + "b.html"); // a folder where a page should go
    const CommandResult run = RunBatch("--home " + home + " --settings run.vqs --quiet in out");
    // One failed page gives status 1 with a message naming it, while the other pages and the index
    // are still made.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("建立文件出错: 不能建立文件" + output + "b.html"), std::string::npos)
        << run.err;
    EXPECT_TRUE(Exists(output + "a.html"));
    EXPECT_TRUE(Exists(output + "c.html"));
    EXPECT_TRUE(Exists(output + "index.htm"));
}

TEST_F(MerlaxBatch, NamesTheCodePageCannotHoldAreReportedAndSkipped) {
    WriteBytes(scratch.Path() + "run.vqs", Settings("no", "big", 0, 0));
    // The emoji name has no GBK form. It is reported with '?' in its place and that file is
    // skipped.
    Put(input + "\xf0\x9f\x98\x80.txt", "emoji");
    const CommandResult run = RunBatch("--home " + home + " --settings run.vqs --quiet in out");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("?.txt"), std::string::npos) << run.err;
    EXPECT_EQ(FilesBelow(output).size(), 4u); // three pages and the style sheet
}

TEST_F(MerlaxBatch, CreatesTheOutputFolderAndResolvesRelativePaths) {
    WriteBytes(scratch.Path() + "run.vqs", Settings("no", "big", 0, 0));
    // The input carries a trailing slash and the output is a missing two-level folder.
    const CommandResult run =
        RunBatch("--home " + home + " --settings run.vqs --quiet in/ deep/er/out");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Exists(scratch.Path() + "deep/er/out/a.html"));
}

TEST_F(MerlaxBatch, PrintsTheFourSummaries) {
    WriteBytes(scratch.Path() + "run.vqs", Settings("yes", "flag", 0, 0));
    // --summary needs no operands. It prints to stdout one line each for style and option values,
    // splitting, index, and the remaining settings.
    const CommandResult run = RunBatch("--home " + home + " --settings run.vqs --summary");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "使用 Plain 风格生成 HTML 文件，该风格的选项设置为: \tON\n"
              "启用文件分割,在 ### 标记处把文件分开.\n"
              "不使用索引文件。\n"
              "使用 tmp/ 做为临时文件夹;生成的文件使用原有的文件名，如果使用了对文件进行分割的"
              "选项，则用加数字表示各个部分；用文件的第一句话作为标题。\n");
}

TEST_F(MerlaxBatch, OddTextsStillGivePages) {
    WriteBytes(scratch.Path() + "run.vqs", Settings("no", "big", 0, 0));
    // The input folder is replaced by an empty text and one holding NUL, 0xff/0xfe bytes and '<'.
    fs::remove_all(input);
    Put(input + "empty.txt", "");
    Put(input + "binary.txt", std::string("\x00\x01\xff\xfe<\x00", 6));
    const CommandResult run = RunBatch("--home " + home + " --settings run.vqs --quiet in out");
    ASSERT_EQ(run.status, 0) << run.err;
    // binary.txt sorts first, so empty.html links back to binary.html and has no next page.
    EXPECT_EQ(ReadBytes(output + "empty.html"), Page("", "", "binary.html", "#"));
    // Bytes pass through unchanged except '<', which is written &lt; in the title and &LT in the
    // text.
    EXPECT_EQ(ReadBytes(output + "binary.html"),
              Page(std::string("\x00\x01\xff\xfe&lt;\x00", 9),
                   std::string("\x00\x01\xff\xfe&LT\x00", 8) + "<BR/>\r\n", "#", "empty.html"));
}

// Each case builds a fresh package, removes or overwrites files, and runs without splitting. It
// then checks the status, the stderr text, and whether a.html and index.htm were made.
TEST(MerlaxBatchBadPackage, BrokenStyleFilesGiveDefinedResults) {
    struct Case {
        const char* name;
        std::vector<std::string> remove;
        std::pair<std::string, std::string> replace; // file, new content
        int checked;
        int status;
        std::string errorPart;
        bool pagesMade;
        bool indexMade;
    };
    // A missing style setup or page template gives status 1. A missing or malformed option set, a
    // missing index list or index template, and unclosed index tags give status 0 and leave stderr
    // empty.
    const Case cases[] = {
        {"style setup file missing", {"plain/setup.ini"}, {}, 1, 1, "不能打开文件", false, false},
        {"page template missing",
         {"plain/page.src", "plain/page.htm"},
         {},
         1,
         1,
         "打开文件出错: 不能打开文件plain/page.htm",
         false,
         true},
        {"option set missing", {"plain/default.ini"}, {}, 1, 0, "", true, true},
        {"option set malformed",
         {},
         {"plain/default.ini", std::string("\xff\x00[set1\r=", 6)},
         1,
         0,
         "",
         true,
         true},
        {"index style list missing", {"indexes.ini"}, {}, 2, 0, "", true, false},
        {"index template missing", {"plain/index.htm"}, {}, 1, 0, "", true, false},
        {"index template unclosed tags",
         {},
         {"plain/index.htm", "<MERLAX type=\"sys\" id=\"indexloop\">\r\n<MERLAX type=\"sys\" "
                             "id=\"indexurl\">\r\n"},
         1,
         0,
         "",
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        const std::string home = scratch.Path() + "home/";
        WritePackage(home);
        WriteTexts(scratch.Path() + "in/");
        for (const std::string& file : c.remove)
            fs::remove(home + file);
        // An empty file name means nothing is overwritten.
        if (!c.replace.first.empty())
            WriteBytes(home + c.replace.first, c.replace.second);
        WriteBytes(scratch.Path() + "run.vqs", Settings("no", "big", c.checked, 0));
        const CommandResult run = RunBatch("--home " + home + " --settings run.vqs --quiet in out");
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << run.err;
        // find of an empty errorPart always succeeds, so error-free cases must show an entirely
        // empty stderr.
        if (c.errorPart.empty()) {
            EXPECT_EQ(run.err, "");
        }
        EXPECT_EQ(Exists(scratch.Path() + "out/a.html"), c.pagesMade);
        EXPECT_EQ(Exists(scratch.Path() + "out/index.htm"), c.indexMade);
    }
}

TEST(MerlaxBatchBadPackage, OptionSetMissingDropsEveryConditionalBlock) {
    ScratchFolder scratch;
    const std::string home = scratch.Path() + "home/";
    WritePackage(home);
    WriteTexts(scratch.Path() + "in/");
    fs::remove(home + "plain/default.ini");
    WriteBytes(scratch.Path() + "run.vqs", Settings("no", "big", 0, 0));
    ASSERT_EQ(RunBatch("--home " + home + " --settings run.vqs --quiet in out").status, 0);
    EXPECT_EQ(ReadBytes(scratch.Path() + "out/b.html").find("<p>"), std::string::npos);
}

TEST(MerlaxBatchLongLine, HundredMegabyteLineIsSplitAndPaged) {
    ScratchFolder scratch;
    const std::string home = scratch.Path() + "home/";
    WritePackage(home);
    // One 100 MiB line (104,857,600 bytes) with no line end; the heading overwrites bytes from 60
    // MiB on.
    std::string line(100 << 20, 'x');
    const std::string heading = Gbk("第二章");
    line.replace(60 << 20, heading.size(), heading);
    Put(scratch.Path() + "in/long.txt", line);
    WriteBytes(scratch.Path() + "run.vqs", Settings("yes", "chapter", 0, 0));
    ASSERT_EQ(RunBatch("--home " + home + " --settings run.vqs --quiet in out").status, 0);
    // The heading starts a piece; the part before it closes the first piece.
    EXPECT_EQ(fs::file_size(home + "tmp/cut_files/long[0].txt"), 60u << 20);
    // The heading and the 40 MiB after it, plus the 2-byte CRLF added at the piece's end.
    EXPECT_EQ(fs::file_size(home + "tmp/cut_files/long[1].txt"), (40u << 20) + 2);
    // 17 bytes: "<title>" (7) and the first 10 x's, taken from the start of the first piece.
    const std::string prefix = "<title>" + std::string(60 << 20, 'x').substr(0, 10);
    EXPECT_EQ(ReadBytes(scratch.Path() + "out/long[0].html").substr(0, 17), prefix);
}

} // namespace
