// The page text writer against a plain byte-by-byte reference, across its block boundaries.
#include "engine/PageTextWriter.h"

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

} // namespace
