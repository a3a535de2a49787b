// The page text writer against a plain byte-by-byte reference, across its block boundaries,
// for pieces and whole lines, small texts and texts that are written by a thread.
#include "engine/PageTextWriter.h"

#include "platform/InputFile.h"
#include "platform/OutputFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// What the escaping rules say, one byte at a time.
std::string Reference(std::string_view text, bool markup, bool symbols) {
    std::string escaped;
    for (const char c : text) {
        if (markup && c == '<')
            escaped += "&LT";
        else if (markup && c == '>')
            escaped += "&GT";
        else if (markup && c == ' ')
            escaped += "&nbsp;";
        else
            escaped += c;
    }
    if (!symbols)
        return escaped;
    std::string out;
    for (const char c : escaped) {
        if (c == '<')
            out += CodePage::Text("≮");
        else if (c == '>')
            out += CodePage::Text("≯");
        else if (c == '&')
            out += CodePage::Text("￡");
        else
            out += c;
    }
    return out;
}

// Text in which the bytes that change stand densely, sparsely, at word edges and inside runs
// of multibyte characters.
std::string MixedText(size_t size, unsigned seed) {
    const std::string pieces[] = {"<",
                                  ">",
                                  " ",
                                  "&",
                                  "a",
                                  "bc",
                                  "defghijk",
                                  "\t",
                                  "\xb5\xda",
                                  "\xe7\xac\xac",
                                  "&LT",
                                  "          ",
                                  "lmnopqrstuvwxyz0"};
    std::string text;
    while (text.size() < size) {
        seed = seed * 1103515245u + 12345u;
        text += pieces[(seed >> 16) % std::size(pieces)];
    }
    text.resize(size);
    return text;
}

struct Write {
    bool escaped;
    std::string bytes;
};

std::string WriteAll(const std::vector<Write>& writes, bool markup, bool symbols) {
    OutputFile page;
    EXPECT_TRUE(page.Create("page.out"));
    {
        PageTextWriter writer(page, markup, symbols);
        for (const Write& write : writes) {
            if (write.escaped)
                writer.WriteEscaped(write.bytes);
            else
                writer.WriteRaw(write.bytes);
        }
    }
    EXPECT_TRUE(page.Close());
    return ReadBytes("page.out");
}

TEST(PageTextWriter, MatchesTheByteByByteRulesInBothCodePages) {
    ScratchFolder scratch;
    // Sizes around the word width, the writer's own block and past its whole buffer.
    const size_t sizes[] = {0, 1, 7, 8, 9, 63, 8191, 8192, 65535, 65536, 65537, 300000};
    for (const Encoding encoding : {Encoding::Gbk, Encoding::Utf8}) {
        CodePageScope scope(encoding);
        for (const bool markup : {false, true}) {
            for (const bool symbols : {false, true}) {
                std::vector<Write> writes;
                std::string expected;
                unsigned seed = 1;
                for (const size_t size : sizes) {
                    const std::string text = MixedText(size, seed++);
                    const std::string raw = MixedText(size / 3, seed++);
                    writes.push_back({true, text});
                    writes.push_back({false, raw});
                    expected += Reference(text, markup, symbols) + raw;
                }
                SCOPED_TRACE(testing::Message() << "utf8 " << (encoding == Encoding::Utf8)
                                                << " markup " << markup << " symbols " << symbols);
                EXPECT_EQ(WriteAll(writes, markup, symbols), expected);
            }
        }
    }
}

TEST(PageTextWriter, EveryByteThatChangesInARow) {
    ScratchFolder scratch;
    for (const Encoding encoding : {Encoding::Gbk, Encoding::Utf8}) {
        CodePageScope scope(encoding);
        // Each byte grows to its longest form: a full buffer's worth of worst cases.
        const std::string worst(200000, ' ');
        const std::string mixed = std::string(70000, '<') + std::string(70000, '&');
        EXPECT_EQ(WriteAll({{true, worst}}, true, true), Reference(worst, true, true));
        EXPECT_EQ(WriteAll({{true, mixed}, {false, "x"}, {true, mixed}}, true, true),
                  Reference(mixed, true, true) + "x" + Reference(mixed, true, true));
    }
}

// Lines that put every byte that changes, and every line end, at every offset of the
// writer's 16- and 64-byte blocks, in lines shorter and longer than a block; then lines of
// mixed bytes with lone carriage returns, multibyte characters, empty lines and a few lines
// longer than the input buffer, up to `size` bytes.
std::string ManyLines(size_t size) {
    std::string text;
    for (const char special : {' ', '<', '>', '&', '\r', '\n'}) {
        for (size_t at = 0; at < 96; ++at) {
            for (const size_t length : {at + 1, at + 2, at + 17, size_t{150}}) {
                std::string line(length, 'x');
                line[at] = special;
                text += line + ((at + length) % 2 ? "\r\n" : "\n");
            }
        }
    }
    const char* const ends[] = {"\n", "\r\n", "\r\n", "\r\r\n", "\r\n\r\n", "\n\n"};
    unsigned seed = 11;
    for (size_t n = 0; text.size() < size; ++n) {
        seed = seed * 1103515245u + 12345u;
        const size_t length = n % 997 == 5 ? 70000 + (seed >> 8) % 70000 : (seed >> 16) % 300;
        std::string line = MixedText(length, seed);
        if (n % 7 == 0 && !line.empty())
            line[(seed >> 4) % line.size()] = '\r';
        text += line + ends[(seed >> 12) % std::size(ends)];
    }
    return text;
}

// The page text of `text` as the rules say: lines end at "\n" with a "\r" before it dropped;
// each line is followed by the separator, each but the first preceded by the prefix.
std::string ReferenceLines(std::string_view text, bool markup, bool symbols,
                           std::string_view separator, std::string_view prefix) {
    std::string page;
    bool first = true;
    while (!text.empty()) {
        const size_t feed = text.find('\n');
        std::string_view line = text.substr(0, feed);
        if (feed != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!first)
            page += prefix;
        page += Reference(line, markup, symbols);
        page += separator;
        first = false;
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
    }
    return page;
}

// Empty when equal; else where the first difference is, without printing megabytes.
std::string Mismatch(const std::string& got, const std::string& expected) {
    if (got == expected)
        return "";
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    const size_t from = at < 20 ? 0 : at - 20;
    return "sizes " + std::to_string(got.size()) + " and " + std::to_string(expected.size()) +
           ", first difference at " + std::to_string(at) + ": \"" + got.substr(from, 40) +
           "\" instead of \"" + expected.substr(from, 40) + "\"";
}

// Whole lines as the page maker hands them over: read from a file, in whole-line chunks of
// at most the input buffer, pieces for the rest.
void FeedFromFile(PageTextWriter& writer, const std::string& text) {
    WriteBytes("text.in", text);
    InputFile source;
    ASSERT_TRUE(source.Open("text.in"));
    std::string_view piece;
    bool lineEnded = false;
    for (;;) {
        if (source.ReadLines(piece))
            writer.WriteLines(piece);
        else if (source.ReadLinePiece(piece, lineEnded))
            writer.WriteLinePiece(piece, lineEnded);
        else
            break;
    }
}

// Whole lines in chunks of any number of lines, the whole text at most, so one call spans
// several blocks; a chunk may also begin in the middle of a line.
void FeedInChunks(PageTextWriter& writer, std::string_view text) {
    unsigned seed = 5;
    bool midLine = false;
    while (!text.empty()) {
        seed = seed * 1103515245u + 12345u;
        const size_t want = (seed >> 8) % 8 == 0 ? text.size() : (seed >> 16) % 5000;
        const size_t feed = text.find('\n', std::min(want, text.size() - 1));
        if (feed == std::string_view::npos || (seed >> 4) % 16 == 0) {
            // A piece of a line instead: up to, never including, its line feed.
            const size_t end = std::min({text.find('\n'), want % 100, text.size()});
            std::string_view piece = text.substr(0, end);
            if (piece.empty() && feed != std::string_view::npos)
                continue;
            if (!piece.empty() && piece.back() == '\r' && end < text.size())
                piece.remove_suffix(1);
            writer.WriteLinePiece(piece, false);
            text.remove_prefix(piece.size());
            midLine = true;
            continue;
        }
        writer.WriteLines(text.substr(0, feed + 1));
        text.remove_prefix(feed + 1);
        midLine = false;
    }
    if (midLine)
        writer.WriteLinePiece({}, true);
}

TEST(PageTextWriter, LargeTextsMatchTheLineByLineRules) {
    ScratchFolder scratch;
    // Above the size from which a thread writes, with several of its blocks.
    static const std::string text = ManyLines(2000000);
    struct Case {
        Encoding encoding;
        bool markup;
        bool symbols;
        std::string separator;
        std::string prefix;
    };
    std::vector<Case> cases;
    for (const Encoding encoding : {Encoding::Gbk, Encoding::Utf8}) {
        for (const bool markup : {false, true}) {
            for (const bool symbols : {false, true})
                cases.push_back({encoding, markup, symbols, "<BR/>\r\n", ""});
        }
        // A line end that fits one slot with the prefix, one that does not, and none.
        cases.push_back({encoding, true, true, "</p>\r\n", "<p>"});
        cases.push_back({encoding, true, false, "</line>\r\n", "<line class=\"t\">"});
        cases.push_back({encoding, true, false, "", ""});
    }
    for (const Case& c : cases) {
        CodePageScope scope(c.encoding);
        SCOPED_TRACE(testing::Message()
                     << EncodingName(c.encoding) << " markup " << c.markup << " symbols "
                     << c.symbols << " separator " << c.separator << " prefix " << c.prefix);
        const std::string expected =
            ReferenceLines(text, c.markup, c.symbols, c.separator, c.prefix);
        for (const bool fromFile : {true, false}) {
            OutputFile page;
            ASSERT_TRUE(page.Create("page.out"));
            {
                PageTextWriter writer(page, c.markup, c.symbols, c.separator, c.prefix);
                if (fromFile)
                    FeedFromFile(writer, text);
                else
                    FeedInChunks(writer, text);
            }
            ASSERT_TRUE(page.Close());
            EXPECT_EQ(Mismatch(ReadBytes("page.out"), expected), "") << "from file " << fromFile;
        }
    }
}

TEST(PageTextWriter, LineEndsThatFollowEachOther) {
    ScratchFolder scratch;
    // Only line ends, so that every cut between blocks falls inside or beside a "\r\n".
    struct Case {
        const char* name;
        std::string unit;
    };
    const Case cases[] = {{"CR LF", "\r\n"},
                          {"LF", "\n"},
                          {"x CR LF", "x\r\n"},
                          {"CR CR LF", "\r\r\n"},
                          {"blank CR LF", " \r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        while (text.size() < 1200000)
            text += c.unit;
        const std::string expected = ReferenceLines(text, true, false, "<BR/>\r\n", "");
        OutputFile page;
        ASSERT_TRUE(page.Create("page.out"));
        {
            PageTextWriter writer(page, true, false, "<BR/>\r\n", "");
            writer.WriteLines(text);
        }
        ASSERT_TRUE(page.Close());
        EXPECT_EQ(Mismatch(ReadBytes("page.out"), expected), "");
    }
}

TEST(PageTextWriter, FlushHandsEverythingOverBeforeDirectWrites) {
    ScratchFolder scratch;
    const std::string text = ManyLines(1500000);
    const std::string escaped = ReferenceLines(text, true, false, "<BR/>\r\n", "");
    OutputFile page;
    ASSERT_TRUE(page.Create("page.out"));
    page.Write("head\r\n");
    {
        PageTextWriter writer(page, true, false, "<BR/>\r\n", "");
        writer.WriteLines(text);
        writer.Flush();
        page.Write("middle\r\n");
        writer.WriteLines(text);
        writer.Flush();
        page.Write("end\r\n");
    }
    ASSERT_TRUE(page.Close());
    EXPECT_EQ(
        Mismatch(ReadBytes("page.out"), "head\r\n" + escaped + "middle\r\n" + escaped + "end\r\n"),
        "");
}

TEST(PageTextWriter, AFailedWriteOfALargeTextReachesThePage) {
    ScratchFolder scratch;
    OutputFile page;
    ASSERT_TRUE(page.Create("page.out"));
    {
        // Fails once a thread writes the text, as a full disk would.
        FileSizeLimit limit(2000000);
        PageTextWriter writer(page, true, false, "<BR/>\r\n", "");
        const std::string line = MixedText(100000, 3) + "\r\n";
        for (int i = 0; i < 40; ++i)
            writer.WriteLines(line);
    }
    EXPECT_TRUE(page.Failed());
    EXPECT_FALSE(page.Close());
}

} // namespace
