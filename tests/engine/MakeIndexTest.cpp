// Index pages: configuration lines, list mode, tree mode, escaping, failures, deep lists.
#include "engine/FileNode.h"
#include "engine/PageMaker.h"
#include "engine/PageRecords.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace testing_support;

namespace {

// --- Building lists -------------------------------------------------------------------------

struct Record {
    // kind is one of the kNode constants. dir and name become the record's destination folder and
    // file, and a page's link is dir followed by name.
    int kind;
    std::string dir;
    std::string name;
    std::string title;
};

// Page, Folder and FolderEnd build the three kinds of record the tests use. Folder records have no
// file name, and an end record carries nothing.
Record Page(std::string dir, std::string name, std::string title) {
    return {kNodePage, std::move(dir), std::move(name), std::move(title)};
}
Record Folder(std::string dir, std::string title) {
    return {kNodeFolderBegin, std::move(dir), "", std::move(title)};
}
Record FolderEnd() {
    return {kNodeFolderEnd, "", "", ""};
}

// Appends the records in order, all with the same source folder and name, which no index output
// shows.
void Fill(FileList& list, const std::vector<Record>& records) {
    for (const Record& r : records)
        list.Append(r.kind, "src/", "src.txt", r.dir, r.name, r.title);
}

// kFlat holds two top-level pages, one linking into sub/. kWithFolders holds a folder with one
// page, then a page outside it.
const std::vector<Record> kFlat = {Page("", "a.html", "A"), Page("sub/", "b.html", "B")};
const std::vector<Record> kWithFolders = {Folder("sub/", "Sub"), Page("sub/", "b.html", "B"),
                                          FolderEnd(), Page("", "a.html", "A")};
// Two top-level folders, the first with a sub-folder.
const std::vector<Record> kNested = {Folder("a/", "A"), Folder("a/b/", "AB"), FolderEnd(),
                                     FolderEnd(),       Folder("c/", "C"),    FolderEnd()};

// --- Template pieces ------------------------------------------------------------------------

const std::string kTree = "<MERLAX type=\"config\" id=\"settreemode\"></MERLAX>\n";
const std::string kAbs = "<MERLAX type=\"config\" id=\"useabslink\"></MERLAX>\n";
const std::string kUrl = "<MERLAX type=\"sys\" id=\"indexurl\"></MERLAX>";
const std::string kTitle = "<MERLAX type=\"sys\" id=\"indextitle\"></MERLAX>";
const std::string kLoop = "<MERLAX type=\"sys\" id=\"indexloop\">\n";
const std::string kLoopEnd = "</MERLAX type=\"sys\" id=\"indexloop\">\n";
// One entry: the url line and the title line give no line break, the plain line does.
const std::string kEntry = "<a href=\"" + kUrl + "\">\n" + kTitle + "</a>\n<br>\n";
// A list-mode template: a plain line, the index loop around kEntry, then a plain line with no
// trailing line break.
const std::string kListBody = "head\n" + kLoop + kEntry + kLoopEnd + "foot";

// What kEntry gives for one page. Its url and title lines are joined with no break, and the <br>
// line, a plain line, ends in CRLF.
std::string Entry(const std::string& link, const std::string& title) {
    return "<a href=\"" + link + "\">" + title + "</a><br>\r\n";
}

std::string Sys(const std::string& id) {
    return "<MERLAX type=\"sys\" id=\"" + id + "\"></MERLAX>";
}
// A block as the template writes it: a start line, the given lines, then an end line naming the
// same id.
std::string Block(const std::string& id, const std::string& lines) {
    return "<MERLAX type=\"sys\" id=\"" + id + "\">\n" + lines + "</MERLAX type=\"sys\" id=\"" +
           id + "\">\n";
}
// A tree loop whose plain lines are dropped. Its begin, end and file sub-blocks write B, E or F,
// followed by the position, title and link fields separated by bars.
const std::string kTreeLoop =
    Block("treeloop",
          "dropped\n" +
              Block("whendirbegin",
                    "B" + Sys("dirpos") + "|" + Sys("dirtitle") + "|" + Sys("dirurl") + "\n") +
              "dropped too\n" +
              Block("whendirend",
                    "E" + Sys("dirpos") + "|" + Sys("dirtitle") + "|" + Sys("dirurl") + "\n") +
              Block("whenfile", "F" + Sys("indextitle") + "|" + Sys("indexurl") + "\n"));
// The settreemode config line, then the tree loop between <ul> lines.
const std::string kTreeTemplate = kTree + "<ul>\n" + kTreeLoop + "</ul>";

// --- Fixture --------------------------------------------------------------------------------

class MakeIndexTest : public ::testing::Test {
protected:
    // Tests that expect a message check it and then clear the sink, so any message left over fails
    // here.
    void TearDown() override { EXPECT_TRUE(m_sink.messages.empty()) << "nothing is reported"; }

    /// Writes the template, makes the index and returns what it holds.
    std::string Run(const std::string& templateText, const std::vector<Record>& records,
                    int absoluteLinks = 0, const std::string& indexPath = "index.htm",
                    const std::string& outputFolder = "/out/") {
        // Writes the template to index.tpl, builds the list and passes its head record to
        // MakeIndex. Returns the index file's bytes, or <no index> if none was written. By default
        // links are relative and the output folder is /out/.
        WriteBytes("index.tpl", templateText);
        FileList list;
        Fill(list, records);
        CPageMaker().MakeIndex(list.Head(), "index.tpl", outputFolder, indexPath, absoluteLinks);
        return Exists(indexPath) ? ReadBytes(indexPath) : "<no index>";
    }

    ScratchFolder m_scratch;
    RecordingSink m_sink;
};

// --- List mode and configuration lines ------------------------------------------------------

struct IndexCase {
    const char* name;
    std::string templateText;
    std::vector<Record> records;
    int absoluteLinks;
    std::string expected;
};

TEST_F(MakeIndexTest, ListModeAndConfigurationLines) {
    // Expected entries for kFlat with relative links. Each link is the record's folder followed by
    // its name.
    const std::string flatEntries = Entry("a.html", "A") + Entry("sub/b.html", "B");
    // The settreemode line without its line break. It is placed after a body line to show it is
    // copied there instead of obeyed.
    const std::string cfgTree = "<MERLAX type=\"config\" id=\"settreemode\"></MERLAX>";
    // Plain lines are written with CRLF whatever the template used, including a last line with no
    // break, and an empty template still gives one CRLF. Configuration lines count only before the
    // first body line. In list mode only the first tag on a line is replaced, a second index loop
    // writes nothing, and the markers ~@~ and ~_~ stand for the title and the link.
    const std::vector<IndexCase> cases = {
        {"no configuration lines: list mode, relative links", kListBody, kFlat, 0,
         "head\r\n" + flatEntries + "foot\r\n"},
        {"line ends with carriage returns", "head\r\n" + kLoop + kEntry + kLoopEnd + "foot\r\n",
         kFlat, 0, "head\r\n" + flatEntries + "foot\r\n"},
        {"empty template", "", kFlat, 0, "\r\n"},
        {"only configuration lines", kTree + kAbs, kFlat, 0, "\r\n"},
        {"configuration line after the first body line is copied",
         "body\n" + cfgTree + "\n" + kLoop + kEntry + kLoopEnd, kFlat, 0,
         "body\r\n" + cfgTree + "\r\n" + flatEntries},
        {"url line then title line: no line break between or after",
         kLoop + "<a href=\"" + kUrl + "\">\n" + kTitle + "</a>\n" + kLoopEnd + "end", kFlat, 0,
         "<a href=\"a.html\">A</a><a href=\"sub/b.html\">B</a>end\r\n"},
        {"folder records ignored", kListBody, kWithFolders, 0,
         "head\r\n" + Entry("sub/b.html", "B") + Entry("a.html", "A") + "foot\r\n"},
        {"no pages: only the other lines",
         kListBody,
         {Folder("x/", "X"), FolderEnd()},
         0,
         "head\r\nfoot\r\n"},
        {"only the first tag of a line is replaced",
         kLoop + "[" + kUrl + "|" + kTitle + "]\n",
         {Page("", "a.html", "A")},
         0,
         "[a.html|" + kTitle + "]"},
        {"tag without closer: nothing after the marker",
         kLoop + "x<MERLAX type=\"sys\" id=\"indextitle\">tail\n", kFlat, 0, "xAxB"},
        {"tag lines without a known id dropped, half tags kept",
         kLoop + Sys("other") + "\n<MERLAX id=\"indexurl\">\n",
         {Page("", "a.html", "A")},
         0,
         "<MERLAX id=\"indexurl\">\r\n"},
        {"second index loop writes nothing",
         kLoop + kEntry + kLoopEnd + "mid\n" + kLoop + kEntry + kLoopEnd + "end", kFlat, 0,
         flatEntries + "mid\r\nend\r\n"},
        {"markers standing in the template are replaced", kLoop + "~@~ at ~_~\n", kFlat, 0,
         "A at a.html\r\nB at sub/b.html\r\n"},
        {"loop without end line runs to the end of the template", "top\n" + kLoop + kEntry, kFlat,
         0, "top\r\n" + flatEntries},
        {"start line with its own closer",
         "<MERLAX type=\"sys\" id=\"indexloop\"></MERLAX>\n" + kEntry + kLoopEnd, kFlat, 0,
         flatEntries},
        {"tree loop lines are plain lines in list mode", kTreeLoop, kFlat, 0,
         [] {
             // List mode copies a tree loop line by line, each line ending in CRLF. kTreeLoop ends
             // with a line break, so find always meets one before the end.
             std::string copied;
             for (size_t start = 0; start < kTreeLoop.size();) {
                 const size_t end = kTreeLoop.find('\n', start);
                 copied += kTreeLoop.substr(start, end - start) + "\r\n";
                 start = end + 1;
             }
             return copied;
         }()},
        {"useabslink puts the output folder in front", kAbs + kListBody, kFlat, 0,
         "head\r\n" + Entry("/out/a.html", "A") + Entry("/out/sub/b.html", "B") + "foot\r\n"},
        {"absolute links asked for by the caller", kListBody, kFlat, 1,
         "head\r\n" + Entry("/out/a.html", "A") + Entry("/out/sub/b.html", "B") + "foot\r\n"},
        {"useabslink line skips the settreemode test",
         "<MERLAX type=\"config\" id=\"useabslink\"></MERLAX><MERLAX type=\"config\" "
         "id=\"settreemode\"></MERLAX>\n" +
             kListBody,
         kFlat, 0,
         "head\r\n" + Entry("/out/a.html", "A") + Entry("/out/sub/b.html", "B") + "foot\r\n"},
        {"settreemode needs its closer on the line",
         "<MERLAX type=\"config\" id=\"settreemode\">\n" + kListBody, kFlat, 0,
         "head\r\n" + flatEntries + "foot\r\n"},
    };
    // SCOPED_TRACE puts the case name on any failure.
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.templateText, c.records, c.absoluteLinks), c.expected);
    }
}

TEST_F(MakeIndexTest, ExistingIndexIsReplaced) {
    // A longer file already in place must not leave its tail behind: the result is only the new
    // text.
    WriteBytes("index.htm", std::string(10000, 'x'));
    EXPECT_EQ(Run("only\n", kFlat), "only\r\n");
}

// --- Suffix -------------------------------------------------------------------------------

TEST_F(MakeIndexTest, SuffixOfTheIndexPath) {
    // checksuffix picks xml when suffixtype is xml and htm otherwise. A path already ending in
    // that suffix, all lower or all upper case, is kept, with .html and .HTML counting for htm.
    // Otherwise the suffix is appended: index.Htm becomes index.Htm.htm and a bare htm becomes
    // htm.htm. suffixtype XML does not count as xml, and an xml line followed by a plain
    // checksuffix line gives htm. With no checksuffix line the path is used unchanged.
    const std::string xml =
        "<MERLAX type=\"config\" id=\"checksuffix\" suffixtype=\"xml\"></MERLAX>\n";
    const std::string htm = "<MERLAX type=\"config\" id=\"checksuffix\"></MERLAX>\n";
    const std::string capitalXml =
        "<MERLAX type=\"config\" id=\"checksuffix\" suffixtype=\"XML\"></MERLAX>\n";
    struct SuffixCase {
        std::string config;
        std::string indexPath;
        std::string writtenPath;
    };
    const std::vector<SuffixCase> cases = {
        {xml, "index.htm", "index.htm.xml"},     {htm, "index.htm", "index.htm"},
        {htm, "index.HTM", "index.HTM"},         {htm, "index.html", "index.html"},
        {htm, "index.HTML", "index.HTML"},       {htm, "index.Htm", "index.Htm.htm"},
        {htm, "index.txt", "index.txt.htm"},     {htm, "htm", "htm.htm"},
        {xml, "index.xml", "index.xml"},         {xml, "index.XML", "index.XML"},
        {xml, "index.Xml", "index.Xml.xml"},     {xml + htm, "index.xml", "index.xml.htm"},
        {xml + kTree, "index.xml", "index.xml"}, {capitalXml, "index.xml", "index.xml.htm"},
        {"", "index.txt", "index.txt"},
    };
    for (const SuffixCase& c : cases) {
        SCOPED_TRACE(c.config + c.indexPath);
        ScratchFolder folder;
        WriteBytes("index.tpl", c.config + "body");
        FileList list;
        // An empty list means only the template's body line is written, so each case tests the
        // file name alone.
        CPageMaker().MakeIndex(list.Head(), "index.tpl", "/out/", c.indexPath, 0);
        EXPECT_EQ(ReadBytes(c.writtenPath), "body\r\n");
        // Where the suffix was appended, the path as given must not be written as well.
        if (c.writtenPath != c.indexPath) {
            EXPECT_FALSE(Exists(c.indexPath));
        }
    }
}

// --- Tree mode ----------------------------------------------------------------------------

TEST_F(MakeIndexTest, TreeMode) {
    // The tree loop, a plain line, then the tree loop again. Unlike a second index loop in list
    // mode, the second tree loop writes the tree a second time.
    const std::string twice = kTree + kTreeLoop + "--\n" + kTreeLoop;
    // Only a file sub-block, so folder records write nothing.
    const std::string onlyFile =
        kTree + Block("treeloop", Block("whenfile", "F" + Sys("indextitle") + "\n"));
    // Each sub-block holds a tag of the other group, which is left as it stands, beside two tags
    // or a marker of its own group, all of which are replaced.
    const std::string mixedTags =
        kTree +
        Block("treeloop",
              Block("whendirbegin", Sys("indexurl") + Sys("dirtitle") + Sys("dirtitle") + "\n") +
                  Block("whenfile", Sys("dirpos") + Sys("indextitle") + "`%&%`" + "\n"));
    // A folder with no end record takes every later record, and its end line comes after them. An
    // end record with no open folder at its level ends the walk, so later records are not written.
    const std::vector<IndexCase> cases = {
        {"flat list: page text only", kTreeTemplate, kFlat, 0,
         "<ul>\r\nFA|a.html\r\nFB|sub/b.html\r\n</ul>\r\n"},
        {"position texts grow within a level", kTreeTemplate, kNested, 0,
         "<ul>\r\nB1|A|a/\r\nB11|AB|a/b/\r\nE111|AB|a/b/\r\nE11|A|a/\r\nB112|C|c/\r\n"
         "E1122|C|c/\r\n</ul>\r\n"},
        {"pages inside folders",
         kTreeTemplate,
         {Page("", "p.html", "P"), Folder("s/", "S"), Page("s/", "q.html", "Q"), FolderEnd(),
          Page("", "r.html", "R")},
         0,
         "<ul>\r\nFP|p.html\r\nB1|S|s/\r\nFQ|s/q.html\r\nE11|S|s/\r\nFR|r.html\r\n</ul>\r\n"},
        {"missing folder end: the folder takes the rest",
         kTreeTemplate,
         {Folder("a/", "A"), Folder("a/b/", "AB"), FolderEnd(), Page("a/", "z.html", "Z")},
         0,
         "<ul>\r\nB1|A|a/\r\nB11|AB|a/b/\r\nE111|AB|a/b/\r\nFZ|a/z.html\r\nE11|A|a/\r\n"
         "</ul>\r\n"},
        {"no folder ends at all",
         kTreeTemplate,
         {Folder("a/", "A"), Page("a/", "x.html", "X"), Folder("a/b/", "AB"),
          Page("a/b/", "y.html", "Y")},
         0,
         "<ul>\r\nB1|A|a/\r\nFX|a/x.html\r\nB11|AB|a/b/\r\nFY|a/b/y.html\r\nE111|AB|a/b/\r\n"
         "E11|A|a/\r\n</ul>\r\n"},
        {"stray folder end ends the walk",
         kTreeTemplate,
         {Page("", "x.html", "X"), FolderEnd(), Page("", "y.html", "Y")},
         0,
         "<ul>\r\nFX|x.html\r\n</ul>\r\n"},
        {"stray folder end after a folder",
         kTreeTemplate,
         {Folder("a/", "A"), FolderEnd(), FolderEnd(), Folder("b/", "B")},
         0,
         "<ul>\r\nB1|A|a/\r\nE11|A|a/\r\n</ul>\r\n"},
        {"second tree loop writes the tree again", twice, kWithFolders, 0,
         "B1|Sub|sub/\r\nFB|sub/b.html\r\nE11|Sub|sub/\r\nFA|a.html\r\n--\r\n"
         "B1|Sub|sub/\r\nFB|sub/b.html\r\nE11|Sub|sub/\r\nFA|a.html\r\n"},
        {"missing sub-blocks give empty texts", onlyFile, kWithFolders, 0, "FB\r\nFA\r\n"},
        {"tags of the other group stay, markers in the template are replaced",
         mixedTags,
         {Folder("d/", "D"), Page("d/", "p.html", "P"), FolderEnd()},
         0,
         Sys("indexurl") + "DD\r\n" + Sys("dirpos") + "PP\r\n"},
        {"absolute links for folders and pages", kTreeTemplate, kWithFolders, 1,
         "<ul>\r\nB1|Sub|/out/sub/\r\nFB|/out/sub/b.html\r\nE11|Sub|/out/sub/\r\n"
         "FA|/out/a.html\r\n</ul>\r\n"},
        {"index loop lines are plain lines in tree mode", kTree + kLoop + kLoopEnd, kFlat, 0,
         "<MERLAX type=\"sys\" id=\"indexloop\">\r\n</MERLAX type=\"sys\" id=\"indexloop\">\r\n"},
        {"tree loop without end line runs to the end of the template",
         kTree + "<MERLAX type=\"sys\" id=\"treeloop\">\n" +
             Block("whenfile", "F" + Sys("indextitle") + "\n"),
         kFlat, 0, "FA\r\nFB\r\n"},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.templateText, c.records, c.absoluteLinks), c.expected);
    }
}

TEST_F(MakeIndexTest, TreeLoopNeedsTheListHead) {
    WriteBytes("index.tpl", kTreeTemplate);
    FileList list;
    Fill(list, kFlat);
    CPageMaker().MakeIndex(list.Head()->next, "index.tpl", "/out/", "index.htm", 0);
    // Given the record after the head, the tree loop writes no entries at all, though the list
    // holds two pages.
    EXPECT_EQ(ReadBytes("index.htm"), "<ul>\r\n</ul>\r\n");
}

// The level walk exactly as described: recursive, passing over a folder's records again
// with the skip depth after writing them.
void ReferenceWalk(const FileNode* first, const std::string& prefix, std::string& out) {
    // Each level starts from the position text it was given and its own counter from 1.
    std::string position = prefix;
    long long counter = 1;
    // skip goes down at each folder begin and up at each folder end. After the recursive call
    // writes a folder's records, this loop passes over them with skip below 0 and writes nothing
    // until the matching end brings skip back to 0. An end at 0 raises skip to 1, which ends this
    // level. Head records are passed over.
    int skip = 0;
    for (const FileNode* n = first; n && n->kind != kNodeEnd && skip <= 0; n = n->next) {
        if (n->kind == kNodePage && skip == 0) {
            out += "F" + n->title + "|" + n->dstDir + n->dstName + "\r\n";
        } else if (n->kind == kNodeFolderBegin) {
            if (skip == 0) {
                // A begin appends the level's counter, and the end appends it again and then moves
                // it on. In kNested the top level goes 1 (A begins), 11 (A ends), 112 (C begins),
                // 1122 (C ends). AB, inside A, starts from 1 and gives 11 and 111.
                position += std::to_string(counter);
                out += "B" + position + "|" + n->title + "|" + n->dstDir + "\r\n";
                ReferenceWalk(n->next, position, out);
                position += std::to_string(counter++);
                out += "E" + position + "|" + n->title + "|" + n->dstDir + "\r\n";
            }
            // Every folder begin lowers skip, written or not, so begins nested inside a
            // passed-over folder need their own ends before skip returns to 0.
            --skip;
        } else if (n->kind == kNodeFolderEnd) {
            ++skip;
        }
    }
}

TEST_F(MakeIndexTest, TreeWalkMatchesTheRecursiveWalkOnEveryShortList) {
    WriteBytes("index.tpl", kTreeTemplate);
    // Every list of 0 to 6 records drawn from four kinds: 1 + 4 + 16 + 64 + 256 + 1024 + 4096 =
    // 5461 lists.
    const int kinds[] = {kNodeHead, kNodePage, kNodeFolderBegin, kNodeFolderEnd};
    int checked = 0;
    for (int length = 0; length <= 6; ++length) {
        int combinations = 1;
        for (int i = 0; i < length; ++i)
            combinations *= 4;
        for (int code = 0; code < combinations; ++code) {
            FileList list;
            std::string shape;
            // code is read in base 4, with digit i choosing the kind of record i. shape keeps the
            // kinds for the failure message.
            for (int i = 0, rest = code; i < length; ++i, rest /= 4) {
                const int kind = kinds[rest % 4];
                const std::string n = std::to_string(i);
                list.Append(kind, "", "", "d" + n + "/", "p" + n, "t" + n);
                shape += std::to_string(kind);
            }
            std::string expected = "<ul>\r\n";
            // The reference starts after the head record, while MakeIndex is given the head
            // itself.
            ReferenceWalk(list.Head()->next, "", expected);
            expected += "</ul>\r\n";
            CPageMaker().MakeIndex(list.Head(), "index.tpl", "/out/", "index.htm", 0);
            ASSERT_EQ(ReadBytes("index.htm"), expected) << "kinds " << shape;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 5461);
}

// --- Escaping and code pages ----------------------------------------------------------------

TEST_F(MakeIndexTest, TitlesAndLinksAreEscaped) {
    // Titles are HTML-escaped. Links percent-encode #, % and ?, and in the output folder & is
    // written as &amp; while # becomes %23.
    const std::vector<Record> records = {Folder("f#1/", "<F&\">"),
                                         Page("f#1/", "a#b%c?.html", "x<&\"y"), FolderEnd()};
    EXPECT_EQ(Run(kListBody, records),
              "head\r\n" + Entry("f%231/a%23b%25c%3F.html", "x&lt;&amp;&quot;y") + "foot\r\n");
    EXPECT_EQ(Run(kTreeTemplate, records, 1, "index.htm", "/o#&ut/"),
              "<ul>\r\nB1|&lt;F&amp;&quot;&gt;|/o%23&amp;ut/f%231/\r\n"
              "Fx&lt;&amp;&quot;y|/o%23&amp;ut/f%231/a%23b%25c%3F.html\r\n"
              "E11|&lt;F&amp;&quot;&gt;|/o%23&amp;ut/f%231/\r\n</ul>\r\n");
}

TEST_F(MakeIndexTest, FilledInValuesAreNotSearchedForMarkers) {
    // ~_~ is replaced by the link and ~@~ by the title. Marker texts inside the filled-in values
    // are left alone, so the line reads ~@~.html|~_~.
    EXPECT_EQ(Run(kLoop + "~_~|~@~\n", {Page("", "~@~.html", "~_~")}), "~@~.html|~_~\r\n");
}

// The index fixture again, run once per code page.
class MakeIndexCodePageTest : public MakeIndexTest,
                              public ::testing::WithParamInterface<Encoding> {};

TEST_P(MakeIndexCodePageTest, ChineseTitlesAndNames) {
    CodePageScope scope(GetParam());
    // Chinese titles, names and plain text pass through as the code page's bytes, unescaped, in
    // both list and tree mode.
    const std::string title = Encode(GetParam(), "第一章 开始");
    const std::string name = Encode(GetParam(), "第一章.html");
    const std::string folder = Encode(GetParam(), "小说/");
    const std::string caption = Encode(GetParam(), "目录");
    const std::string text = Encode(GetParam(), "索引");
    const std::vector<Record> records = {Folder(folder, caption), Page(folder, name, title),
                                         FolderEnd()};
    EXPECT_EQ(Run(text + "\n" + kLoop + kEntry + kLoopEnd, records),
              text + "\r\n" + Entry(folder + name, title));
    EXPECT_EQ(Run(kTreeTemplate, records), "<ul>\r\nB1|" + caption + "|" + folder + "\r\nF" +
                                               title + "|" + folder + name + "\r\nE11|" + caption +
                                               "|" + folder + "\r\n</ul>\r\n");
}

TEST_P(MakeIndexCodePageTest, MarkersAreFoundOnlyWhereACharacterStarts) {
    CodePageScope scope(GetParam());
    // In GBK 0x81 0x7E and 0x81 0x60 are characters, so no marker starts at their second byte.
    const bool gbk = GetParam() == Encoding::Gbk;
    EXPECT_EQ(Run(kLoop + "\x81~_~\n", {Page("", "a.html", "A")}), gbk ? "\x81~_~\r\n"
                                                                       : "\x81"
                                                                         "a.html\r\n");
    // The same holds for the tree file marker `%&%`, which gives the title in UTF-8 and stays as
    // it stands in GBK.
    const std::string tree = kTree + Block("treeloop", Block("whenfile", "\x81`%&%`\n"));
    EXPECT_EQ(Run(tree, {Page("", "a.html", "A")}), gbk ? "\x81`%&%`\r\n"
                                                        : "\x81"
                                                          "A\r\n");
}

INSTANTIATE_TEST_SUITE_P(BothCodePages, MakeIndexCodePageTest,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

// --- Large and deep lists -------------------------------------------------------------------

TEST_F(MakeIndexTest, ManyPagesInBothModes) {
    // 100000 pages written both ways must give identical files, since ~_~ in the list loop and the
    // indexurl tag in the file block both give the link. The first 16 bytes are two 8-byte lines,
    // and the last 12 bytes hold the 10-character name 99999.html with its CRLF.
    const int kPages = 100000;
    std::vector<Record> records;
    for (int i = 0; i < kPages; ++i)
        records.push_back(Page("", std::to_string(i) + ".html", "T"));
    std::string list = Run(kLoop + "~_~\n" + kLoopEnd, records);
    std::string tree =
        Run(kTree + Block("treeloop", Block("whenfile", Sys("indexurl") + "\n")), records);
    EXPECT_EQ(list, tree);
    EXPECT_EQ(list.substr(0, 16), "0.html\r\n1.html\r\n");
    EXPECT_EQ(list.substr(list.size() - 12), "99999.html\r\n");
}

// A batch run keeps its pages packed and hands them out one by one; the index must not
// differ from the one of the same pages in a linked list, also where a second list or tree
// block follows the first.
TEST_F(MakeIndexTest, PackedPagesGiveTheSameIndexAsALinkedList) {
    const std::vector<Record> records = {Page("", "a[0].html", "A & <b>"),
                                         Page("", "a[1].html", "100%"), Page("", "b.html", "")};
    // Three parallel lists with one entry per page, in the same order as the records. Titles with
    // &, < and %, and an empty title, are included so escaping is compared too.
    PageRecords pages;
    for (const Record& r : records) {
        pages.sourceNames.Append("src.txt");
        pages.pageNames.Append(r.name);
        pages.titles.Append(r.title);
    }
    const std::string treeLoop = Block("treeloop", Block("whenfile", "F" + kUrl + kTitle + "\n"));
    for (const std::string& templateText :
         {kListBody + "\n" + kLoop + kEntry + kLoopEnd, kTree + treeLoop + "mid\n" + treeLoop}) {
        const std::string linked = Run(templateText, records);
        PageRecordWalk walk(pages);
        // index.tpl still holds the template Run just wrote, and the packed index goes to a
        // different file.
        CPageMaker().MakeIndex(walk, "index.tpl", "/out/", "packed.htm", 0);
        EXPECT_EQ(ReadBytes("packed.htm"), linked);
        // Makes sure the linked index actually holds an entry, so two empty files cannot match.
        EXPECT_NE(linked.find("a[1].html"), std::string::npos);
    }
}

TEST_F(MakeIndexTest, DeeplyNestedFolders) {
    // 100000 nested folders, all with the same folder name and title.
    const int kDepth = 100000;
    const std::string tree =
        kTree + Block("treeloop", Block("whendirbegin", "<" + Sys("dirtitle") + "\n") +
                                      Block("whendirend", ">\n") +
                                      Block("whenfile", Sys("indextitle") + "\n"));
    std::vector<Record> closed;
    for (int i = 0; i < kDepth; ++i)
        closed.push_back(Folder("d/", "d"));
    closed.push_back(Page("", "p.html", "P"));
    // open is the same list without any folder end records.
    std::vector<Record> open = closed;
    for (int i = 0; i < kDepth; ++i)
        closed.push_back(FolderEnd());

    std::string expected;
    for (int i = 0; i < kDepth; ++i)
        expected += "<d\r\n";
    expected += "P\r\n";
    for (int i = 0; i < kDepth; ++i)
        expected += ">\r\n";
    // Missing ends close every folder at the end of the list, so both lists give the same file.
    // List mode, whose loop has no end line, shows only the page.
    EXPECT_EQ(Run(tree, closed), expected);
    EXPECT_EQ(Run(tree, open), expected);
    EXPECT_EQ(Run(kLoop + "~@~\n", closed), "P\r\n");
}

// --- Failures -------------------------------------------------------------------------------

TEST_F(MakeIndexTest, NoIndexWhenTemplateOrIndexFileFails) {
    FileList list;
    Fill(list, kFlat);
    // A missing template writes no index.
    CPageMaker().MakeIndex(list.Head(), "missing.tpl", "/out/", "index.htm", 0);
    EXPECT_FALSE(Exists("index.htm"));

    // The scratch folder's own path is a folder, not a template file, so again no index is
    // written.
    CPageMaker().MakeIndex(list.Head(), m_scratch.Path(), "/out/", "index.htm", 0);
    EXPECT_FALSE(Exists("index.htm"));

    // An index that cannot be created is the user's disk failing, and is reported.
    WriteBytes("index.tpl", kListBody);
    // The index's folder does not exist and is not created. Only this failure shows a message; the
    // two above show none, as the single message counted below proves.
    CPageMaker().MakeIndex(list.Head(), "index.tpl", "/out/", "no/such/folder/index.htm", 0);
    EXPECT_FALSE(Exists("no"));
    ASSERT_EQ(m_sink.messages.size(), 1u);
    EXPECT_EQ(m_sink.messages[0].text, CodePage::Text("不能建立文件") + "no/such/folder/index.htm");
    EXPECT_EQ(m_sink.messages[0].caption, CodePage::Text("建立文件出错"));
    m_sink.messages.clear();
}

// 5000 entries of at least 32 bytes each go far past the 4096-byte limit set below.
TEST_F(MakeIndexTest, WriteFailureLeavesNoIndex) {
    std::vector<Record> records;
    for (int i = 0; i < 5000; ++i)
        records.push_back(Page("", std::to_string(i) + ".html", "Title"));
    WriteBytes("index.tpl", kListBody);
    FileList list;
    Fill(list, records);

    // A file size limit makes writes fail as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    CPageMaker().MakeIndex(list.Head(), "index.tpl", "/out/", "index.htm", 0);
    // The limit and the handler are restored right after the call, before any assertion could
    // leave the test early.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // A failed write leaves no partial index behind, and the message names the index path.
    EXPECT_FALSE(Exists("index.htm"));
    ASSERT_EQ(m_sink.messages.size(), 1u);
    EXPECT_EQ(m_sink.messages[0].text, CodePage::Text("不能写入文件") + "index.htm");
    EXPECT_EQ(m_sink.messages[0].caption, CodePage::Text("建立文件出错"));
    m_sink.messages.clear();
}

} // namespace
