// Page generation: template tags, text escaping, links, failures, long and odd texts.
#include "engine/PageMaker.h"

#include "engine/FileNode.h"
#include "engine/TemplateLine.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Separator handed to MakePage as its last argument. The expected pages show it after every text
// line, the last one included, so the text "a\nb" comes out as "a<BR/>\r\nb<BR/>\r\n".
const std::string kSep = "<BR/>\r\n";

// Makes the middle page of a three-page list (or the only page) and returns its bytes.
struct PageRun {
    // Holds MakePage's return value. The tests below see 1 when a page is written and 0 when a
    // file cannot be opened or created.
    int result = -1;
    std::string page;
};

// Unless alone is set, the entry gets a page before and after it, so the preurl and nexturl tags
// resolve to prev.html and next.html. With alone set, both tags come out as "#", as
// SinglePageAndEscapedTitle shows.
PageRun Make(const std::string& templateBytes, const std::string& textBytes,
             const std::string& title = "T", bool alone = false) {
    WriteBytes("page.tpl", templateBytes);
    WriteBytes("text.txt", textBytes);
    FileList list;
    // prev.txt and next.txt are never written. Only the neighbours' page names reach the output,
    // and the runs still return 1.
    if (!alone)
        list.Append(kNodePage, "", "prev.txt", "", "prev.html", "P");
    FileNode* entry = list.Append(kNodePage, "", "text.txt", "", "out.html", title);
    if (!alone)
        list.Append(kNodePage, "", "next.txt", "", "next.html", "N");
    PageRun run;
    // With empty folder arguments the page lands as out.html beside the inputs, which is where
    // ReadBytes looks for it.
    run.result = CPageMaker().MakePage("page.tpl", *entry, "", "", kSep);
    run.page = ReadBytes("out.html");
    return run;
}

// The brackets around the tag stay in place, so each expected page shows exactly where the text
// block starts and ends, as in "[a<BR/>\r\nb<BR/>\r\n]\r\n".
const char kTextTag[] = "[<MERLAX type=\"sys\" id=\"text\"></MERLAX>]";

// The title is taken from the fixture's raw bytes, so it stays in the fixture's encoding. The
// entry is the last of two pages, so only its previous link has a target.
TEST(MakePage, GbkPageMatchesTheHandMadeOne) {
    ScratchFolder scratch;
    CodePageScope gbk(Encoding::Gbk);
    const std::string fixtures = std::string(MERLAX_FIXTURE_DIR) + "/page/";
    FileList list;
    list.Append(kNodePage, "", "x.txt", "", "a#1.html", "");
    FileNode* entry =
        list.Append(kNodePage, "", "text.txt", "", "out.html", ReadBytes(fixtures + "title.txt"));
    EXPECT_EQ(
        CPageMaker().MakePage(fixtures + "template.htm", *entry, fixtures, scratch.Path(), kSep),
        1);
    EXPECT_EQ(ReadBytes("out.html"), ReadBytes(fixtures + "expected.html"));
}

TEST(MakePage, EscapingAndSymbolSwitches) {
    // Each config tag sits on its own template line, and that line becomes an empty "\r\n" in the
    // page. That is why the expected output is prefixed with one CRLF per config line.
    const std::string dissp = "<MERLAX type=\"config\" id=\"dissp\"></MERLAX>\n";
    const std::string ensymbol = "<MERLAX type=\"config\" id=\"ensymbol\"></MERLAX>\n";
    struct Case {
        const char* name;
        std::string config;
        std::string text;
        std::string expectedUtf8; // the text tag's line, in UTF-8
    };
    // Traced from the expectations: by default "<" becomes "&LT", ">" becomes "&GT", a blank
    // becomes "&nbsp;", and "&" is left alone. dissp turns that escaping off. ensymbol without
    // dissp acts on the already escaped text, so "< >&" first becomes "&LT&nbsp;&GT&" and then
    // every "&" is swapped. Two ids in one tag set both switches.
    const Case cases[] = {
        {"default", "", "1<2 3", "1&LT2&nbsp;3"},
        {"default keeps &", "", "a & b>c", "a&nbsp;&&nbsp;b&GTc"},
        {"tabs and full-width blanks stay", "",
         "a\tb\xe3\x80\x80"
         "c",
         "a\tb\xe3\x80\x80"
         "c"},
        {"dissp", dissp, "1<2 & 3>4", "1<2 & 3>4"},
        {"dissp and ensymbol", dissp + ensymbol, "1<2 & 3>4", "1≮2 ￡ 3≯4"},
        {"ensymbol on escaped text", ensymbol, "< >&", "￡LT￡nbsp;￡GT￡"},
        {"ensymbol in one line", "<MERLAX type=\"config\" id=\"dissp\" id=\"ensymbol\"></MERLAX>\n",
         "<&>", "≮￡≯"},
    };
    // The same UTF-8 table serves both code pages, because Encode converts both the text and the
    // expected line before they are compared.
    for (const Encoding encoding : {Encoding::Gbk, Encoding::Utf8}) {
        CodePageScope scope(encoding);
        ScratchFolder scratch;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(EncodingName(encoding)) + " " + c.name);
            const PageRun run = Make(c.config + kTextTag, Encode(encoding, c.text));
            EXPECT_EQ(run.result, 1);
            // Counts the config lines, each of which will appear as an empty line in the page.
            const size_t configLines = std::count(c.config.begin(), c.config.end(), '\n');
            std::string expected;
            for (size_t i = 0; i < configLines; ++i)
                expected += "\r\n";
            // The last text line also gets kSep, and then "]" is followed by the CRLF that ends
            // the template line.
            expected += "[" + Encode(encoding, c.expectedUtf8) + kSep + "]\r\n";
            EXPECT_EQ(run.page, expected);
        }
    }
}

// The text "a\nb" is split into two lines, "a" and "b", each followed by kSep unless a listsep
// config overrides the separator.
TEST(MakePage, TemplateLinesAndTags) {
    ScratchFolder scratch;
    const std::string text = "a\nb";
    struct Case {
        const char* name;
        std::string templateBytes;
        std::string expected;
    };
    // Traced from the expectations: every template line gets a CRLF, even the last and even if it
    // had none. Only the first tag on a line is replaced, along with anything inside it. listsep
    // replaces kSep, and a listsep without content acts as empty. gird="everyline" repeats the
    // line's prefix before every text line. A second text tag finds nothing left. An unknown tag
    // blanks its whole line. An unclosed tag drops the rest of the line. When a tag has two ids,
    // text wins over title.
    const Case cases[] = {
        {"no tags: copy with CRLF everywhere", "x\ny\r\n\r\nz", "x\r\ny\r\n\r\nz\r\n"},
        {"empty template", "", ""},
        {"title, links",
         "<t><MERLAX type=\"sys\" id=\"title\"></MERLAX></t>\n"
         "<MERLAX id=\"preurl\" type=\"sys\">ignored</MERLAX>|"
         "<MERLAX type=\"sys\" id=\"nexturl\"></MERLAX>",
         "<t>T</t>\r\nprev.html|<MERLAX type=\"sys\" id=\"nexturl\"></MERLAX>\r\n"},
        {"listsep line end",
         "<MERLAX type=\"config\" id=\"listsep\" content=\"\\r\\n\"></MERLAX>\n" +
             std::string(kTextTag),
         "\r\n[a\r\nb\r\n]\r\n"},
        {"listsep empty",
         "<MERLAX type=\"config\" id=\"listsep\" content=\"\"></MERLAX>\n" + std::string(kTextTag),
         "\r\n[ab]\r\n"},
        {"listsep without content",
         "<MERLAX type=\"config\" id=\"listsep\"></MERLAX>\n" + std::string(kTextTag),
         "\r\n[ab]\r\n"},
        {"gird everyline", "<p><MERLAX type=\"sys\" id=\"text\" gird=\"everyline\"></MERLAX></p>",
         "<p>a<BR/>\r\n<p>b<BR/>\r\n</p>\r\n"},
        {"config after text has no effect",
         std::string(kTextTag) + "\n<MERLAX type=\"config\" id=\"dissp\"></MERLAX>",
         "[a" + kSep + "b" + kSep + "]\r\n\r\n"},
        {"second text tag finds the text used up", std::string(kTextTag) + "\n" + kTextTag,
         "[a" + kSep + "b" + kSep + "]\r\n[]\r\n"},
        {"other tags become empty lines",
         "x<MERLAX type=\"set\" id=\"radio\"></MERLAX>y\nx<MERLAX type=\"sys\" "
         "id=\"other\"></MERLAX>y",
         "\r\n\r\n"},
        {"tag without closer drops the rest", "p<MERLAX type=\"sys\" id=\"title\">", "pT\r\n"},
        {"closer before opener", "</MERLAX>p<MERLAX type=\"sys\" id=\"title\">", "</MERLAX>pT\r\n"},
        {"text tag wins over title", "<MERLAX type=\"sys\" id=\"title\" id=\"text\"></MERLAX>",
         "a" + kSep + "b" + kSep + "\r\n"},
    };
    // Every case reuses the same file names, so each Make call overwrites the previous template,
    // text and page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageRun run = Make(c.templateBytes, text);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.page, c.expected);
    }
}

// Links in the expectations only join pages between the same folder markers. first and last get
// "#" both ways even though last.html follows the folder. The two pages in sub/ link to each other
// with the folder kept in the path.
TEST(MakePage, LinksToNeighboursThatArePages) {
    ScratchFolder scratch;
    WriteBytes("page.tpl", "<MERLAX type=\"sys\" id=\"preurl\"></MERLAX> |\n"
                           "<MERLAX type=\"sys\" id=\"nexturl\"></MERLAX>");
    WriteBytes("t.txt", "");
    FileList list;
    FileNode* first = list.Append(kNodePage, "", "t.txt", "", "1.html", "");
    list.Append(kNodeFolderBegin, "", "", "sub/", "", "Sub");
    // The blank and "?" in this name, and "%" in the next, show how links are escaped: "?" becomes
    // "%3F", "%" becomes "%25", and the blank is kept.
    FileNode* inFolder = list.Append(kNodePage, "", "t.txt", "sub/", "a b?.html", "");
    FileNode* inFolder2 = list.Append(kNodePage, "", "t.txt", "sub/", "50%.html", "");
    list.Append(kNodeFolderEnd, "", "", "", "", "");
    FileNode* last = list.Append(kNodePage, "", "t.txt", "", "last.html", "");
    // Without this folder the pages inside sub/ could not be created.
    std::filesystem::create_directory("sub");
    CPageMaker maker;
    struct Case {
        FileNode* entry;
        std::string page;
        std::string expected;
    };
    const Case cases[] = {
        {first, "1.html", "# |\r\n#\r\n"},
        {inFolder, "sub/a b?.html", "# |\r\nsub/50%25.html\r\n"},
        {inFolder2, "sub/50%.html", "sub/a b%3F.html |\r\n#\r\n"},
        {last, "last.html", "# |\r\n#\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // ASSERT stops the loop, so a failed run is not followed by reading a page that was never
        // written.
        ASSERT_EQ(maker.MakePage("page.tpl", *c.entry, "", "", kSep), 1);
        EXPECT_EQ(ReadBytes(c.page), c.expected);
    }
}

// The text is empty, and the title carries the characters that need escaping, including a trailing
// line end.
TEST(MakePage, SinglePageAndEscapedTitle) {
    ScratchFolder scratch;
    const PageRun run = Make("<MERLAX type=\"sys\" id=\"preurl\"></MERLAX>\n"
                             "<MERLAX type=\"sys\" id=\"nexturl\"></MERLAX>\n"
                             "<MERLAX type=\"sys\" id=\"title\"></MERLAX>",
                             "", "a<b>&\"c\"\r\n", true);
    // Title escaping uses lowercase entities, including "&quot;", unlike the text's "&LT" and
    // "&GT". The title's own "\r\n" is kept, and the line's CRLF follows it, giving "\r\n\r\n".
    EXPECT_EQ(run.page, "#\r\n#\r\na&lt;b&gt;&amp;&quot;c&quot;\r\n\r\n");
}

// An empty text gives nothing between the brackets, not even a separator. A final line end does
// not add an empty line. Lone CRs, NUL bytes and invalid bytes are copied as they are, under both
// code pages.
TEST(MakePage, OddTextsPassThroughUnchanged) {
    ScratchFolder scratch;
    struct Case {
        const char* name;
        std::string text;
        std::string expectedLines;
    };
    const Case cases[] = {
        {"empty text", "", ""},
        {"no final line end", "a\nb", "a" + kSep + "b" + kSep},
        {"final line end", "a\r\n", "a" + kSep},
        {"lone carriage return stays", "a\rb\n", "a\rb" + kSep},
        {"NUL bytes", std::string("a\0b\n\0", 5),
         std::string("a\0b", 3) + kSep + std::string("\0", 1) + kSep},
        {"invalid GBK and UTF-8", "\x80\xff\xb5\n\xe7\xac",
         "\x80\xff\xb5" + kSep + "\xe7\xac" + kSep},
    };
    for (const Encoding encoding : {Encoding::Gbk, Encoding::Utf8}) {
        CodePageScope scope(encoding);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(EncodingName(encoding)) + " " + c.name);
            const PageRun run = Make(kTextTag, c.text);
            EXPECT_EQ(run.page, "[" + c.expectedLines + "]\r\n");
        }
    }
}

TEST(MakePage, FiftyMegabyteLine) {
    ScratchFolder scratch;
    // Blanks at both ends of the buffer-sized pieces must each become one entity.
    std::string line(50 << 20, 'x');
    // Each 65536-byte piece starts with a blank and ends with "<". With 50 << 20 bytes that makes
    // 800 pieces.
    for (size_t i = 0; i < line.size(); i += 65536) {
        line[i] = ' ';
        line[i + 65535] = '<';
    }
    const PageRun run = Make(kTextTag, line + "\r\nend");
    ASSERT_EQ(run.result, 1);
    const size_t blocks = line.size() / 65536;
    // "[" counts as 1. Each blank grows by 5 bytes and each "<" by 2. Then come kSep, "end", kSep,
    // and finally "]\r\n" as the last 3 bytes.
    const size_t expectedSize =
        1 + line.size() + blocks * (5 + 2) + kSep.size() + 3 + kSep.size() + 3;
    ASSERT_EQ(run.page.size(), expectedSize);
    // Shows that the very first blank of the line was escaped.
    EXPECT_EQ(run.page.substr(0, 8), "[&nbsp;x");
    // Stepping back over "]\r\n", kSep, "end" and kSep lands on the last 4 bytes of the long line.
    // These show that the final "<" of the last piece became "&LT".
    EXPECT_EQ(run.page.substr(run.page.size() - 3 - kSep.size() - 3 - kSep.size() - 4, 4), "x&LT");
}

// A text of several megabytes, far past the size from which a thread writes the page: each
// line holds the bytes that change at other offsets, ends in "\n", "\r\n" or a lone "\r".
std::string LargeText(size_t size) {
    // "\r" among the words puts lone carriage returns inside lines. The two-byte entry makes a
    // non-ASCII pair.
    const std::string words[] = {"a", "bc", " ", "<", ">", "&", "\xb5\xda", "defghij", "\r"};
    std::string text;
    // A fixed seed makes every call return the same text.
    unsigned seed = 3;
    while (text.size() < size) {
        seed = seed * 1103515245u + 12345u;
        // Line lengths run from 0 to 199 words, so empty lines occur too.
        const size_t length = (seed >> 16) % 200;
        for (size_t i = 0; i < length; ++i)
            text += words[(seed >> (i % 13)) % std::size(words)];
        // A line ends in "\r\n" when the seed is not divisible by 3, otherwise in "\n". A line
        // whose last word is "\r" therefore ends in "\r\r\n" or "\r\n".
        text += seed % 3 ? "\r\n" : "\n";
    }
    // The final line has no line end, which matches the "no final line end" case above.
    return text + "last line";
}

TEST(MakePage, LargePageKeepsTemplateLinesAroundItsText) {
    ScratchFolder scratch;
    const std::string text = LargeText(3000000);
    std::vector<std::string> lines;
    // Splits on "\n" the way the page maker is expected to. The loop runs while from equals the
    // size, so the last piece, "last line", is kept.
    for (size_t from = 0; from <= text.size();) {
        const size_t feed = std::min(text.find('\n', from), text.size());
        std::string line = text.substr(from, feed - from);
        // Only a "\r" directly before "\n" is dropped. A lone "\r" stays inside its line.
        if (feed < text.size() && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        from = feed + 1;
    }
    // Mirrors the default text escaping traced in EscapingAndSymbolSwitches, with "&" left
    // unchanged.
    auto escape = [](const std::string& line) {
        return tmpl::ReplaceAll(tmpl::ReplaceAll(tmpl::ReplaceAll(line, "<", "&LT"), ">", "&GT"),
                                " ", "&nbsp;");
    };
    struct Case {
        const char* name;
        std::string textLine;
        std::string linePrefix;
    };
    // In "every line" the tag's prefix is added once by tag.prefix. Each later line gets
    // linePrefix, giving "<p>" before every text line.
    const Case cases[] = {
        {"plain", "[<MERLAX type=\"sys\" id=\"text\"></MERLAX>]", ""},
        {"every line", "<p><MERLAX type=\"sys\" id=\"text\" gird=\"everyline\"></MERLAX>", "<p>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tagged = "<t><MERLAX type=\"sys\" id=\"title\"></MERLAX></t>\n" +
                                   c.textLine +
                                   "\n<MERLAX type=\"sys\" id=\"nexturl\"></MERLAX>\nend";
        const PageRun run = Make(tagged, text);
        ASSERT_EQ(run.result, 1);
        // Splitting the same text line yields the literal parts before and after its tag, so the
        // expectation cannot drift from the template.
        const tmpl::TagSplit tag = tmpl::SplitTag(c.textLine);
        std::string expected = "<t>T</t>\r\n" + std::string(tag.prefix);
        for (size_t i = 0; i < lines.size(); ++i)
            expected += (i > 0 ? c.linePrefix : "") + escape(lines[i]) + kSep;
        expected += std::string(tag.suffix) + "\r\nnext.html\r\nend\r\n";
        // Sizes are compared with ASSERT first. EXPECT_TRUE on == then avoids printing two
        // multi-megabyte strings on failure.
        ASSERT_EQ(run.page.size(), expected.size());
        EXPECT_TRUE(run.page == expected);
    }
}

// The test covers three failure causes: a missing template, a missing text, and a page in a folder
// that does not exist. Each returns 0 and adds exactly one message, whose text is a fixed prefix
// followed by the path.
TEST(MakePage, ReportsWhatCannotBeOpenedOrCreatedAndWritesNothing) {
    ScratchFolder scratch;
    CodePageScope gbk(Encoding::Gbk);
    RecordingSink sink;
    WriteBytes("page.tpl", "x");
    WriteBytes("text.txt", "t");
    FileList list;
    FileNode* entry = list.Append(kNodePage, "", "text.txt", "", "out.html", "");
    FileNode* missingText = list.Append(kNodePage, "", "missing.txt", "", "out2.html", "");
    // nofolder/ is never created, so creating out3.html fails.
    FileNode* badPage = list.Append(kNodePage, "", "text.txt", "nofolder/", "out3.html", "");
    CPageMaker maker;
    EXPECT_EQ(maker.MakePage("missing.tpl", *entry, "", "", kSep), 0);
    EXPECT_EQ(maker.MakePage("page.tpl", *missingText, "", "", kSep), 0);
    EXPECT_EQ(maker.MakePage("page.tpl", *badPage, "", "", kSep), 0);
    // No page file appears when an input cannot be opened.
    EXPECT_FALSE(Exists("out.html"));
    EXPECT_FALSE(Exists("out2.html"));
    ASSERT_EQ(sink.messages.size(), 3u);
    const std::string cannotOpen =
        "\xb2\xbb\xc4\xdc\xb4\xf2\xbf\xaa\xce\xc4\xbc\xfe"; // 不能打开文件
    const std::string openCaption =
        "\xb4\xf2\xbf\xaa\xce\xc4\xbc\xfe\xb3\xf6\xb4\xed"; // 打开文件出错
    EXPECT_EQ(sink.messages[0].text, cannotOpen + "missing.tpl");
    EXPECT_EQ(sink.messages[0].caption, openCaption);
    EXPECT_EQ(sink.messages[1].text, cannotOpen + "missing.txt");
    EXPECT_EQ(sink.messages[2].text,
              "\xb2\xbb\xc4\xdc\xbd\xa8\xc1\xa2\xce\xc4\xbc\xfe"
              "nofolder/out3.html"); // 不能建立文件
    EXPECT_EQ(sink.messages[2].caption,
              "\xbd\xa8\xc1\xa2\xce\xc4\xbc\xfe\xb3\xf6\xb4\xed"); // 建立文件出错
}

// The page from 300000 text bytes is far past the 100000-byte limit. The failed write must delete
// the partial page and report once, naming out.html.
TEST(MakePage, PageCutShortByAFullDiskIsRemovedAndReported) {
    ScratchFolder scratch;
    RecordingSink sink;
    WriteBytes("page.tpl", kTextTag);
    WriteBytes("text.txt", std::string(300000, 'a'));
    FileList list;
    FileNode* entry = list.Append(kNodePage, "", "text.txt", "", "out.html", "");
    int result = -1;
    {
        // A file size limit stands in for a full disk: writes past it fail.
        FileSizeLimit limit(100000);
        // The limit's block ends right after this call, so the checks below run without it.
        result = CPageMaker().MakePage("page.tpl", *entry, "", "", kSep);
    }
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(Exists("out.html"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("out.html"), std::string::npos);
}

TEST(MakePage, LargePageCutShortByAFullDiskIsRemovedAndReported) {
    ScratchFolder scratch;
    RecordingSink sink;
    WriteBytes("page.tpl", std::string("head\n") + kTextTag + "\ntail");
    WriteBytes("text.txt", LargeText(3000000));
    FileList list;
    FileNode* entry = list.Append(kNodePage, "", "text.txt", "", "out.html", "");
    int result = -1;
    {
        // Past the point where a thread writes the page.
        FileSizeLimit limit(2500000);
        // The page for a 3000000-byte text exceeds 2500000 bytes, so the write fails partway
        // through and the partial file must be deleted.
        result = CPageMaker().MakePage("page.tpl", *entry, "", "", kSep);
    }
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(Exists("out.html"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("out.html"), std::string::npos);
}

} // namespace
