// FileSplitter: long lines against the in-memory rules, piece reporting, the behaviour switches.
#include "engine/FileSplitter.h"
#include "engine/SplitReference.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

// Base settings shared by the tests. The cases use way 0 to cut by size, way 1 at the cut marker
// and way 2 at the two chapter words, and each test sets cutFlag, word1, word2 or cutSize on top
// as it needs.
CutSettings Settings(int way) {
    CutSettings settings;
    settings.mode = 1;
    settings.way = way;
    settings.cutSize = 1;
    settings.distance = 6;
    return settings;
}

// Every piece of `name` in `folder`, in number order.
std::vector<std::string> Pieces(const std::string& folder, const std::string& name) {
    // Counts up from piece 0 and stops at the first number with no file, so pieces after a gap are
    // not returned. An empty vector means not even piece 0 exists.
    std::vector<std::string> pieces;
    for (int n = 0; Exists(folder + FileSplitter::PieceName(name, n)); ++n)
        pieces.push_back(ReadBytes(folder + FileSplitter::PieceName(name, n)));
    return pieces;
}

// Runs each test once per code page. m_codePage switches the code page for the test's lifetime,
// and m_sink collects any message the splitter shows, so tests can check that it stayed empty.
class FileSplitterTest : public ::testing::TestWithParam<Encoding> {
protected:
    // Test texts are written in UTF-8 and converted here to the code page under test, so the same
    // literal gives GBK bytes in one run and UTF-8 bytes in the other.
    std::string Text(const std::string& utf8) const { return Encode(GetParam(), utf8); }

    ScratchFolder m_scratch;
    RecordingSink m_sink;
    CodePageScope m_codePage{GetParam()};
};

// One long-line case. The what field also names the folder its pieces go to, so each case needs a
// different name that works as a folder name.
struct LongLineCase {
    const char* what;
    int way;
    std::string text; // UTF-8; "<fill>" stands for a long run of mixed characters
};

// Replaces every "<fill>" with fill; pos jumps 6 bytes, the length of the marker. For "a<fill>b"
// and fill "XY" the loop appends "a" and "XY", then the tail "b" gives "aXYb". A pattern with no
// marker comes back unchanged.
std::string Expand(const std::string& pattern, const std::string& fill) {
    std::string out;
    size_t pos = 0;
    for (size_t at = pattern.find("<fill>"); at != std::string::npos;
         at = pattern.find("<fill>", pos)) {
        out += pattern.substr(pos, at - pos) + fill;
        pos = at + 6;
    }
    return out + pattern.substr(pos);
}

TEST_P(FileSplitterTest, LongLinesGiveWhatTheRulesGiveInMemory) {
    // About 300 KB of two-byte and three-byte characters after one ASCII byte, so that the
    // read buffer ends inside characters; 车诎 and 舱路 hold the GBK bytes of 第 and 章
    // across two characters.
    std::string fill = "x";
    while (fill.size() < 100000)
        fill += "车诎舱路正文abc第一节";
    // No expected pieces are written out here. Each case is compared with ReferencePieces on the
    // same text and settings, with markers at the start, middle or end of lines several hundred
    // kilobytes long.
    const std::vector<LongLineCase> cases = {
        {"marker near the end", 1, "<fill><fill><fill>###tail\nnext line"},
        {"marker at the start", 1, "###<fill><fill><fill>\nnext"},
        {"marker at the very end", 1, "short\n<fill><fill><fill>###"},
        {"no marker", 1, "<fill><fill><fill>\r\nlast\r\n"},
        {"marker after short lines", 1, "a\nb\n<fill><fill>###<fill>###x\n"},
        {"chapter near the end", 2, "<fill><fill>第十二章 归来<fill>\n第二章"},
        {"words too far apart", 2, "第<fill><fill>章\n尾"},
        {"title word first", 2, "<fill>章<fill>第<fill>"},
        {"no chapter", 2, "<fill><fill><fill>"},
        {"by size", 0, "<fill><fill>\r\n<fill>\nend\n"},
    };
    for (const LongLineCase& test : cases) {
        CutSettings settings = Settings(test.way);
        // The marker and both words are set for every case whatever its way, so only way changes
        // between the cases.
        settings.cutFlag = "###";
        settings.word1 = Text("第");
        settings.word2 = Text("章");
        // The pattern is expanded in UTF-8 and encoded afterwards, so the fill characters are
        // converted along with the rest.
        const std::string text = Text(Expand(test.text, fill));
        const std::string folder = std::string(test.what) + "/";
        std::filesystem::create_directory(folder);
        // Every case rewrites the same source file before splitting it.
        WriteBytes("source.txt", text);

        FileSplitter splitter(settings, FileSplitter::Behaviour{});
        EXPECT_EQ(splitter.Split("source.txt", folder, "a.txt"), FileSplitter::Result::Split)
            << test.what;
        const std::vector<std::string> expected = ReferencePieces(text, settings);
        const std::vector<std::string> pieces = Pieces(folder, "a.txt");
        // The piece count must match before the pieces are compared. The comparison uses
        // EXPECT_TRUE, so a mismatch prints only the case and piece number and not pieces hundreds
        // of kilobytes long.
        ASSERT_EQ(pieces.size(), expected.size()) << test.what;
        for (size_t n = 0; n < pieces.size(); ++n)
            EXPECT_TRUE(pieces[n] == expected[n]) << test.what << ", piece " << n;
    }
    // Across all ten cases nothing may be shown to the user.
    EXPECT_TRUE(m_sink.messages.empty());
}

TEST_P(FileSplitterTest, ReportsEveryPieceWithItsNumberAndPath) {
    // Five lines. With cutSize 0, way 0 gives one piece per line, and way 2 gives three pieces,
    // cut at the two chapter lines.
    const std::string text = Text("序\n第一章\n甲\n第二章\n乙\n");
    WriteBytes("source.txt", text);
    for (const int way : {0, 2}) {
        CutSettings settings = Settings(way);
        settings.cutSize = 0; // one line per piece by size
        settings.word1 = Text("第");
        settings.word2 = Text("章");
        const std::vector<std::string> expected = ReferencePieces(text, settings);
        std::vector<std::pair<int, std::string>> reported;
        FileSplitter splitter(settings, FileSplitter::Behaviour{});
        // The folder is empty, so each reported path is the bare piece name, as the loop below
        // checks.
        splitter.Split("source.txt", "", "s.txt", [&](int number, const std::string& path) {
            // By size a piece is reported once complete, so it can be read already.
            if (way == 0) {
                EXPECT_EQ(ReadBytes(path), expected.at(static_cast<size_t>(number)));
            }
            reported.emplace_back(number, path);
        });
        // Five pieces by size and three by chapter, numbered from 0 in the order reported.
        const size_t count = way == 0 ? 5 : 3;
        ASSERT_EQ(reported.size(), count) << "way " << way;
        for (size_t n = 0; n < count; ++n) {
            EXPECT_EQ(reported[n].first, static_cast<int>(n));
            EXPECT_EQ(reported[n].second, FileSplitter::PieceName("s.txt", static_cast<int>(n)));
        }
        // The first way's pieces are removed so the second way's run does not start with them in
        // place.
        for (size_t n = 0; n < count; ++n)
            std::filesystem::remove(FileSplitter::PieceName("s.txt", static_cast<int>(n)));
    }
}

TEST_P(FileSplitterTest, WizardLeavesSmallTextsWhereTheyAre) {
    // Two characters fall far below moreThan 100, so mode 2 with copySmallFiles off leaves the
    // text whole. No piece is reported and the cut folder is never created.
    WriteBytes("small.txt", Text("短文"));
    CutSettings settings = Settings(0);
    settings.mode = 2;
    settings.moreThan = 100;
    FileSplitter splitter(settings, {.copySmallFiles = false});
    bool reported = false;
    EXPECT_EQ(splitter.Split("small.txt", "cut/", "small.txt",
                             [&](int, const std::string&) { reported = true; }),
              FileSplitter::Result::Whole);
    EXPECT_FALSE(reported);
    EXPECT_FALSE(Exists("cut"));
}

TEST_P(FileSplitterTest, PieceFailureIsShownAsAsked) {
    // The folder missing/ does not exist, so creating the first piece fails and Split stops.
    WriteBytes("source.txt", "abc\n");
    const struct {
        FileSplitter::FailureReport report;
        const char* shown;
    } cases[] = {
        {FileSplitter::FailureReport::PiecePath, "missing/a[0].txt"},
        {FileSplitter::FailureReport::PieceName, "a[0].txt"},
        {FileSplitter::FailureReport::Nothing, nullptr},
    };
    for (const auto& test : cases) {
        // The fixture's sink is shared by the cases, so it is emptied before each one.
        m_sink.messages.clear();
        FileSplitter splitter(Settings(1), {.failureReport = test.report});
        EXPECT_EQ(splitter.Split("source.txt", "missing/", "a.txt"), FileSplitter::Result::Stopped);
        if (!test.shown) {
            EXPECT_TRUE(m_sink.messages.empty());
            continue;
        }
        ASSERT_EQ(m_sink.messages.size(), 1u);
        // The shown text is the fixed message followed directly by the path or name, with no
        // separator. The caption is the same for both reports.
        EXPECT_EQ(m_sink.messages[0].text, Text("不能建立文件") + test.shown);
        EXPECT_EQ(m_sink.messages[0].caption, Text("文件建立失败"));
    }
}

TEST_P(FileSplitterTest, SourceThatCannotBeOpenedWritesNothing) {
    // A folder named like a text file can't be opened as a source, just as a missing file can't.
    std::filesystem::create_directory("folder.txt");
    for (const char* source : {"missing.txt", "folder.txt"}) {
        FileSplitter splitter(Settings(1), FileSplitter::Behaviour{});
        // Both sources give NotOpened. Unlike a failing piece, no message is shown, and no piece
        // is left behind.
        EXPECT_EQ(splitter.Split(source, "", "a.txt"), FileSplitter::Result::NotOpened);
    }
    EXPECT_FALSE(Exists("a[0].txt"));
    EXPECT_TRUE(m_sink.messages.empty());
}

// Every TEST_P above runs once for GBK and once for UTF-8, with test names taken from
// EncodingName.
INSTANTIATE_TEST_SUITE_P(CodePages, FileSplitterTest,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

// The piece number goes in brackets before each dot. a.b.txt with 12 gives a[12].b[12].txt, a
// leading dot gives [1].txt, and a name with no dot comes back unchanged.
TEST(FileSplitterNameTest, EveryDotOfTheNameGetsThePieceNumber) {
    EXPECT_EQ(FileSplitter::PieceName("a.txt", 0), "a[0].txt");
    EXPECT_EQ(FileSplitter::PieceName("a.b.txt", 12), "a[12].b[12].txt");
    EXPECT_EQ(FileSplitter::PieceName(".txt", 1), "[1].txt");
    EXPECT_EQ(FileSplitter::PieceName("noext", 3), "noext");
}

} // namespace
