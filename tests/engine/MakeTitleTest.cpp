// Titles and output base names derived from a text's path and first lines.
#include "engine/NameRules.h"
#include "engine/PageMaker.h"
#include "platform/InputFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Long runs and delimiters are placed relative to InputFile's read buffer, so a line or character
// split across two reads gets covered.
constexpr size_t kBuffer = InputFile::kBufferSize;

class MakeTitleTest : public ::testing::TestWithParam<Encoding> {
protected:
    // Every test runs once for each code page listed at the instantiation below.
    MakeTitleTest() : m_codePage(GetParam()) {}

    // Writes a text whose content is given in UTF-8 and stored in the current code page.
    std::string Text(const std::string& utf8) {
        // Each call writes the same text.txt, so a case overwrites the one before it.
        const std::string path = m_folder.Path() + "text.txt";
        WriteBytes(path, Encode(GetParam(), utf8));
        return path;
    }
    // Converts an expected UTF-8 result into the code page under test.
    std::string Native(const std::string& utf8) const { return Encode(GetParam(), utf8); }

    ScratchFolder m_folder;
    CodePageScope m_codePage;
    CPageMaker m_maker;
};

struct SentenceCase {
    const char* content; // UTF-8, stored in the code page under test
    const char* title;   // titleNameType 1
    const char* name;    // fileNameType 1, part number 0
};

TEST_P(MakeTitleTest, FirstSentenceStopsAtTheDelimiterOfItsSet) {
    // Traced from the cases: the title stops at a blank, ",", ".", "?", ";", "!", their full-width
    // forms, or the line end. The name stops at those too and also at ":", "@", "<", "%", quotes,
    // "&", "*", "/", "\", "+" and "|". A tab stops neither. An empty first line, or one that
    // starts with a delimiter, gives an empty title and a name of "[0]".
    const std::vector<SentenceCase> cases = {
        {"Hello, world\r\nsecond", "Hello", "Hello[0]"},
        {"你好，世界", "你好", "你好[0]"},
        {"", "", "[0]"},
        {"\r\nnext line", "", "[0]"},
        {"第一回 甲乙", "第一回", "第一回[0]"},
        {"Note: x", "Note:", "Note[0]"},
        {"no delimiter at all", "no", "no[0]"},
        {"NoDelimiterAtAll", "NoDelimiterAtAll", "NoDelimiterAtAll[0]"},
        {"一句话没有分隔", "一句话没有分隔", "一句话没有分隔[0]"},
        {"结束。然后", "结束", "结束[0]"},
        {"问？答", "问", "问[0]"},
        {"叹！号", "叹", "叹[0]"},
        {"分；号", "分", "分[0]"},
        {"，开头", "", "[0]"},
        {"a.b.c", "a", "a[0]"},
        {"q?r", "q", "q[0]"},
        {"x;y", "x", "x[0]"},
        {"wow!", "wow", "wow[0]"},
        {"mail@host", "mail@host", "mail[0]"},
        {"a<b>c", "a<b>c", "a[0]"},
        {"50%off", "50%off", "50[0]"},
        {"say\"hi\"", "say\"hi\"", "say[0]"},
        {"R&D", "R&D", "R[0]"},
        {"star*", "star*", "star[0]"},
        {"and/or", "and/or", "and[0]"},
        {"back\\slash", "back\\slash", "back[0]"},
        {"1+1", "1+1", "1[0]"},
        {"pipe|line", "pipe|line", "pipe[0]"},
        {"tab\there", "tab\there", "tab\there[0]"},
        {"第一行\n第二行，", "第一行", "第一行[0]"},
    };
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string path = Text(c.content);
        EXPECT_EQ(m_maker.MakeTitle(path, 1, 0), Native(c.title));
        EXPECT_EQ(m_maker.MakeFileName(path, 1, 0), Native(c.name));
    }
}

TEST_P(MakeTitleTest, FileNameCarriesThePartNumber) {
    const std::string path = Text("第一回 甲乙");
    EXPECT_EQ(m_maker.MakeFileName(path, 1, 0), Native("第一回[0]"));
    // The part number is appended in decimal inside brackets, for example 12 gives "[12]".
    EXPECT_EQ(m_maker.MakeFileName(path, 1, 12), Native("第一回[12]"));
}

TEST_P(MakeTitleTest, TitleFromFirstLines) {
    struct Case {
        const char* content;
        int lines;
        const char* title;
    };
    // Rule 2 returns the first N lines, each ended by "\r\n" whatever its original ending. Fewer
    // lines than asked gives what exists. A count of 0 or less, or an empty file, gives "".
    // Delimiters inside a line are kept.
    const std::vector<Case> cases = {
        {"only line", 2, "only line\r\n"},
        {"one\r\ntwo\nthree\n", 2, "one\r\ntwo\r\n"},
        {"one\ntwo\n", 5, "one\r\ntwo\r\n"},
        {"\n\nthird", 3, "\r\n\r\nthird\r\n"},
        {"第一行，有逗号\n第二行", 1, "第一行，有逗号\r\n"},
        {"one\ntwo", 0, ""},
        {"one\ntwo", -3, ""},
        {"", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string path = Text(c.content);
        EXPECT_EQ(m_maker.MakeTitle(path, 2, c.lines), Native(c.title));
        EXPECT_EQ(m_maker.MakeTitle(path, 7, c.lines), Native(c.title)) << "any other rule";
    }
}

TEST_P(MakeTitleTest, FirstSentenceOfALineLongerThanTheBuffer) {
    // The comma comes after three full buffers and 17 more bytes, so the sentence must be gathered
    // across several reads.
    const std::string longRun(3 * kBuffer + 17, 'a');
    const std::string path = Text(longRun + "，rest\nsecond");
    EXPECT_EQ(m_maker.MakeTitle(path, 1, 0), longRun);
    EXPECT_EQ(m_maker.MakeFileName(path, 1, 0), longRun + "[0]");
    EXPECT_EQ(m_maker.MakeTitle(path, 2, 1), longRun + Native("，rest") + "\r\n");
}

// A full-width delimiter cut in two by the buffer boundary is still one character.
TEST_P(MakeTitleTest, DelimiterAcrossTheBufferBoundary) {
    const std::string comma = Native("，");
    // Moves the comma from just inside the first buffer to just after it: 3 runs for a two-byte
    // comma and 4 for a three-byte one.
    for (size_t before = kBuffer - comma.size(); before <= kBuffer; ++before) {
        SCOPED_TRACE(before);
        const std::string run(before, 'a');
        WriteBytes(m_folder.Path() + "t.txt", run + comma + "b");
        EXPECT_EQ(m_maker.MakeTitle(m_folder.Path() + "t.txt", 1, 0), run);
    }
}

// Rule 0 takes the last path component and removes its final extension. Dots in folder names are
// ignored, and "dir/.txt" leaves an empty name.
TEST_P(MakeTitleTest, NameWithoutFolderAndExtension) {
    struct Case {
        const char* path;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"/some/folder/a.txt", "a"},
        {"a.b.txt", "a.b"},
        {"cut_files/a[0].txt", "a[0]"},
        {"第一回.txt", "第一回"},
        {"dir.d/name", "name"},
        {"plain", "plain"},
        {"dir/.txt", ""},
        {"x/中文.名字.txt", "中文.名字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The title rule 0 never opens the file; the name rule 0 needs it readable.
        EXPECT_EQ(m_maker.MakeTitle(Native(c.path), 0, 0), Native(c.name));
    }
    const std::string path = Text("内容");
    // Name rule 0 gives the base name without any part suffix, even for part 3.
    EXPECT_EQ(m_maker.MakeFileName(path, 0, 3), "text");
}

TEST_P(MakeTitleTest, UnreadableTextGivesHash) {
    // Both a missing file and a folder count as unreadable.
    const std::vector<std::string> unreadable = {m_folder.Path() + "missing.txt", m_folder.Path()};
    for (const std::string& path : unreadable) {
        SCOPED_TRACE(path);
        EXPECT_EQ(m_maker.MakeTitle(path, 1, 0), "#");
        EXPECT_EQ(m_maker.MakeTitle(path, 2, 3), "#");
        EXPECT_EQ(m_maker.MakeFileName(path, 0, 0), "#");
        EXPECT_EQ(m_maker.MakeFileName(path, 1, 0), "#");
        EXPECT_EQ(m_maker.MakeFileName(path, 5, 0), "#");
    }
    // Title rule 0 reads only the path, so a missing file still yields its base name.
    EXPECT_EQ(m_maker.MakeTitle(m_folder.Path() + "missing.txt", 0, 0), "missing");
}

// /proc/self/mem opens, but reading it at offset 0 fails: a cut title must not pass as whole.
TEST(MakeTitleReadFailureTest, ReadFailureGivesHash) {
    InputFile probe;
    std::string line;
    // The same InputFile calls are made first, so the test is skipped wherever this path is absent
    // or happens to be readable.
    if (!probe.Open("/proc/self/mem") || probe.ReadLine(line) || !probe.Failed())
        GTEST_SKIP() << "no file that opens but cannot be read";
    CPageMaker maker;
    EXPECT_EQ(maker.MakeTitle("/proc/self/mem", 1, 0), "#");
    EXPECT_EQ(maker.MakeTitle("/proc/self/mem", 2, 3), "#");
    EXPECT_EQ(maker.MakeFileName("/proc/self/mem", 1, 0), "#");
}

TEST_P(MakeTitleTest, OtherFileNameRuleGivesDoubleHash) {
    const std::string path = Text("Hello, world");
    // Name rules other than 0 and 1, including negative ones, give "##". For titles, by contrast,
    // rule 7 matched rule 2.
    for (const int rule : {2, 3, -1})
        EXPECT_EQ(m_maker.MakeFileName(path, rule, 0), "##") << rule;
}

// A very long first line is capped as a title of lines, at a character start.
TEST_P(MakeTitleTest, TitleOfLinesIsBounded) {
    const std::string wide = Native("字");
    std::string line = "a";
    // The line passes the limit, and past the leading "a" it is made only of wide characters, so a
    // cut at the limit could fall inside one.
    while (line.size() <= name_rules::kTitleLinesLimit)
        line += wide;
    WriteBytes(m_folder.Path() + "t.txt", line + "\nsecond\n");
    const std::string title = m_maker.MakeTitle(m_folder.Path() + "t.txt", 2, 5);
    ASSERT_LE(title.size(), name_rules::kTitleLinesLimit + 2);
    // Together with the check above, this places the cut within one wide character of the limit
    // plus the 2 bytes of "\r\n".
    ASSERT_GT(title.size(), name_rules::kTitleLinesLimit + 2 - wide.size());
    EXPECT_EQ(title.substr(title.size() - 2), "\r\n");
    EXPECT_EQ(title.substr(0, title.size() - 2), line.substr(0, title.size() - 2));
    // The last kept unit before "\r\n" is a whole wide character, not a fragment.
    EXPECT_EQ(title.substr(title.size() - 2 - wide.size(), wide.size()), wide);

    // Many short lines are capped too, between lines.
    std::string many;
    // Each line is 5 bytes in the file and 6 in the title with "\r\n", so a cut between lines can
    // land up to one line short of the limit.
    while (many.size() <= name_rules::kTitleLinesLimit)
        many += "line\n";
    WriteBytes(m_folder.Path() + "m.txt", many);
    // The line count of 1 << 30 leaves only the size limit to stop the title.
    const std::string lines = m_maker.MakeTitle(m_folder.Path() + "m.txt", 2, 1 << 30);
    EXPECT_LE(lines.size(), name_rules::kTitleLinesLimit + 2);
    EXPECT_GT(lines.size(), name_rules::kTitleLinesLimit - 6);
    EXPECT_EQ(lines.substr(lines.size() - 2), "\r\n");
}

INSTANTIATE_TEST_SUITE_P(CodePages, MakeTitleTest, ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

// Byte-level cases of the GBK walk: trail bytes that look like ASCII delimiters, and
// delimiter bytes that straddle two characters.
TEST(MakeTitleGbkTest, DoubleByteWalk) {
    ScratchFolder folder;
    CodePageScope codePage(Encoding::Gbk);
    CPageMaker maker;
    struct Case {
        std::string content;
        std::string name; // fileNameType 1 without the part suffix
        std::string title;
    };
    // Trail bytes 0x40, 0x5C and 0x7C match "@", "\" and "|" in ASCII, but inside a pair they do
    // not end the name. The standalone ASCII copy after each pair does. In those cases the title
    // keeps everything, since it stops at none of those three.
    const std::vector<Case> cases = {
        {"\x81\x40\xB5\xDA@x", "\x81\x40\xB5\xDA", "\x81\x40\xB5\xDA@x"},
        {"\x95\x5C\xB5\xDA\\x", "\x95\x5C\xB5\xDA", "\x95\x5C\xB5\xDA\\x"},
        {"\xD8\x7C\xB5\xDA|x", "\xD8\x7C\xB5\xDA", "\xD8\x7C\xB5\xDA|x"},
        // A3 AC (the full-width comma) read across two characters is no comma.
        {"\xB5\xA3\xAC\xB5x,y", "\xB5\xA3\xAC\xB5x", "\xB5\xA3\xAC\xB5x"},
        {"\xB5\xA3\xA3\xACy", "\xB5\xA3", "\xB5\xA3"},
        // 0x80 and 0xFF stand alone; a lead byte at the line end stands alone too.
        {"\x80\xA3\xAC", "\x80", "\x80"},
        {"ab\xB5", "ab\xB5", "ab\xB5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.content));
        // Adding "\r\n" makes the line end the last thing after a trailing lead byte, as in
        // "ab\xB5".
        WriteBytes(folder.Path() + "t.txt", c.content + "\r\n");
        EXPECT_EQ(maker.MakeFileName(folder.Path() + "t.txt", 1, 0), c.name + "[0]");
        EXPECT_EQ(maker.MakeTitle(folder.Path() + "t.txt", 1, 0), c.title);
    }
}

// The trail byte 0x5C lands at the start of the next buffer piece.
TEST(MakeTitleGbkTest, DoubleByteCharacterAcrossTheBufferBoundary) {
    ScratchFolder folder;
    CodePageScope codePage(Encoding::Gbk);
    CPageMaker maker;
    // kBuffer - 1 bytes put the lead byte last in the first read and the trail 0x5C first in the
    // next. The name must still keep the pair and stop only at ":".
    const std::string run(kBuffer - 1, 'a');
    WriteBytes(folder.Path() + "t.txt", run + "\x95\x5C" + "b:c");
    EXPECT_EQ(maker.MakeFileName(folder.Path() + "t.txt", 1, 0), run + "\x95\x5C" + "b[0]");
}

// Invalid UTF-8 bytes count one at a time; a delimiter right after them still counts.
TEST(MakeTitleUtf8Test, InvalidBytesAreSingleCharacters) {
    ScratchFolder folder;
    CodePageScope codePage(Encoding::Utf8);
    CPageMaker maker;
    struct Case {
        std::string content;
        std::string sentence;
    };
    // "\xE4" is followed by a byte that cannot continue it, so it counts alone and the comma after
    // it still ends the sentence. Stray continuation bytes "\xBC\x8C" do not form a comma, so the
    // whole text is the sentence. After "\xFF", "@" still stops the name.
    const std::vector<Case> cases = {
        {"a\xE4\xEF\xBC\x8C"
         "b",
         "a\xE4"},
        {"\xE4\xBD\xEF\xBC\x8C"
         "b",
         "\xE4\xBD"},
        {"\xBC\x8C"
         "b",
         "\xBC\x8C"
         "b"},
        {"x\xFF@y", "x\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.content));
        WriteBytes(folder.Path() + "t.txt", c.content);
        EXPECT_EQ(maker.MakeFileName(folder.Path() + "t.txt", 1, 0), c.sentence + "[0]");
    }
}

} // namespace
