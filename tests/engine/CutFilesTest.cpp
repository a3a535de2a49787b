// CPageMaker::CutFiles and CutFile: the cut folder, piece names and contents, failures.
#include "engine/PageMaker.h"
#include "settings/SettingsRecords.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// CutFiles puts pieces in cut_files under the tmp folder it is given and returns that path.
const std::string kCut = "tmp/cut_files/";

// With moreThan 100 and cutSize 1, mode 2 splits only texts of more than 100 KB and pieces are
// about 1024 bytes; distance 6 lets "第十二章" count as a heading but not "第一次见到他写的文章".
CutSettings Settings(int mode, int way) {
    CutSettings settings;
    settings.mode = mode;
    settings.way = way;
    settings.moreThan = 100;
    settings.cutSize = 1;
    settings.cutFlag = "###";
    settings.distance = 6;
    return settings;
}

// Names of the regular files in a folder, sorted.
std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    // The error_code turns a missing folder into an empty list instead of an exception.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        // is_regular_file follows links, so links are left out explicitly; this lets tests check
        // that a link was neither replaced nor counted as a piece.
        if (entry.is_regular_file() && !entry.is_symlink())
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Lines(size_t bytes) {
    std::string text;
    for (int n = 0; text.size() < bytes; ++n) {
        char line[32];
        std::snprintf(line, sizeof line, "line %04d\n", n);
        text += line;
    }
    text.resize(bytes);
    return text;
}

// Pieces land in tmp/cut_files/ by default; each Cut uses a fresh CPageMaker and the single
// pattern *.txt.
class CutFilesTest : public ::testing::Test {
protected:
    CutFilesTest() {
        fs::create_directories("in");
        fs::create_directories("tmp");
    }

    std::string Cut(const CutSettings& settings, const std::string& tmpDir = "tmp/") {
        return CPageMaker().CutFiles(settings, "in/", {"*.txt"}, tmpDir);
    }

    ScratchFolder m_scratch;
    RecordingSink m_sink;
};

// Mode 0 returns an empty string, does not create the cut folder, and leaves an existing one
// untouched.
TEST_F(CutFilesTest, ModeZeroChangesNothing) {
    WriteBytes("in/a.txt", "abc\n");
    EXPECT_EQ(Cut(Settings(0, 0)), "");
    EXPECT_FALSE(Exists(kCut));
    fs::create_directories(kCut);
    WriteBytes(kCut + "old.txt", "old");
    EXPECT_EQ(Cut(Settings(0, 0)), "");
    EXPECT_EQ(FileNames(kCut), std::vector<std::string>{"old.txt"});
}

// The threshold counts whole KB: 103423 bytes is 100 KB rounded down and stays whole, while 103424
// is 101 KB and splits; with cutSize 64 that text makes two pieces.
TEST_F(CutFilesTest, ModeTwoSplitsOnlyTextsAboveTheThreshold) {
    const struct {
        size_t bytes;
        bool split;
    } cases[] = {{102400, false}, {103423, false}, {103424, true}};
    for (const auto& test : cases) {
        const std::string text = Lines(test.bytes);
        WriteBytes("in/a.txt", text);
        CutSettings settings = Settings(2, 0);
        settings.cutSize = 64;
        EXPECT_EQ(Cut(settings), kCut);
        if (!test.split) {
            EXPECT_EQ(FileNames(kCut), std::vector<std::string>{"a.txt"}) << test.bytes;
            EXPECT_TRUE(ReadBytes(kCut + "a.txt") == text) << test.bytes;
        } else {
            EXPECT_EQ(FileNames(kCut), (std::vector<std::string>{"a[0].txt", "a[1].txt"}));
            // Joining with "\n" restores the text because each piece drops only the line end it
            // stops at.
            EXPECT_TRUE(ReadBytes(kCut + "a[0].txt") + "\n" + ReadBytes(kCut + "a[1].txt") == text);
        }
    }
}

// Size pieces keep the original bytes, unlike marker and chapter pieces, whose line ends become
// CRLF.
TEST_F(CutFilesTest, BySizePiecesEndAtLineEndsWithNoEmptyPieceAfter) {
    const std::string text = Lines(3000);
    WriteBytes("in/a.txt", text);
    Cut(Settings(1, 0));
    ASSERT_EQ(FileNames(kCut), (std::vector<std::string>{"a[0].txt", "a[1].txt", "a[2].txt"}));
    const std::string first = ReadBytes(kCut + "a[0].txt");
    const std::string second = ReadBytes(kCut + "a[1].txt");
    const std::string last = ReadBytes(kCut + "a[2].txt");
    EXPECT_EQ(first.size(), 1029u); // 1024 bytes and the rest of line 102
    EXPECT_EQ(first.substr(first.size() - 9), "line 0102");
    EXPECT_EQ(second.substr(second.size() - 9), "line 0205");
    // Only the line end that closes each piece is lost.
    EXPECT_TRUE(first + "\n" + second + "\n" + last == text);
}

// An empty text gives no piece by size, one empty piece 0 by marker, and in mode 2 lies below the
// threshold and is copied whole.
TEST_F(CutFilesTest, EmptyTextGivesNoPieceByLinesOnlyPieceZeroAndIsCopiedInModeTwo) {
    const struct {
        int mode;
        int way;
        std::vector<std::string> files;
    } cases[] = {
        {1, 0, {}},
        {1, 1, {"e[0].txt"}},
        {2, 0, {"e.txt"}},
    };
    WriteBytes("in/e.txt", "");
    for (const auto& test : cases) {
        Cut(Settings(test.mode, test.way));
        EXPECT_EQ(FileNames(kCut), test.files) << test.mode << "/" << test.way;
        for (const std::string& name : test.files)
            EXPECT_EQ(ReadBytes(kCut + name), "");
    }
}

TEST_F(CutFilesTest, PiecesOfDottedNamesGoIntoTheCutFolderOfADottedTmpDir) {
    fs::create_directories("tmp.d");
    WriteBytes("in/a.b.txt", "one###two\n");
    EXPECT_EQ(Cut(Settings(1, 1), "tmp.d/"), "tmp.d/cut_files/");
    // The piece index is inserted before every dot of the name, so a.b.txt gives a[0].b[0].txt.
    EXPECT_EQ(FileNames("tmp.d/cut_files/"),
              (std::vector<std::string>{"a[0].b[0].txt", "a[1].b[1].txt"}));
    // The second piece gets a CRLF line end; the first, "one", ends at the marker with none.
    EXPECT_EQ(ReadBytes("tmp.d/cut_files/a[1].b[1].txt"), "two\r\n");
}

// "a###b\nc###d\n" makes three pieces because each line is cut at its marker.
TEST_F(CutFilesTest, SecondRunDeletesTheFirstRunsPiecesButOnlyRegularFiles) {
    WriteBytes("in/long.txt", "a###b\nc###d\n");
    Cut(Settings(1, 1));
    EXPECT_EQ(FileNames(kCut),
              (std::vector<std::string>{"long[0].txt", "long[1].txt", "long[2].txt"}));

    fs::create_directories(kCut + "keep");
    WriteBytes(kCut + "keep/inner.txt", "inner");
    WriteBytes("outside.txt", "outside");
    fs::create_symlink("../../outside.txt", kCut + "link.txt");
    WriteBytes("in/long.txt", "x\n");
    Cut(Settings(1, 1));
    // The old long[1] and long[2] are gone, but the subfolder with its file and the link stay, and
    // the link's target is not touched.
    EXPECT_EQ(FileNames(kCut), std::vector<std::string>{"long[0].txt"});
    EXPECT_EQ(ReadBytes(kCut + "long[0].txt"), "x\r\n");
    EXPECT_EQ(ReadBytes(kCut + "keep/inner.txt"), "inner");
    EXPECT_TRUE(fs::is_symlink(kCut + "link.txt"));
    EXPECT_EQ(ReadBytes("outside.txt"), "outside");
}

TEST_F(CutFilesTest, EveryPatternInOrderCaseInsensitive) {
    WriteBytes("in/a.txt", "a\n");
    WriteBytes("in/b.LOG", "b\n");
    WriteBytes("in/c.dat", "c\n");
    // Patterns match without regard to case, so *.log takes b.LOG; the piece keeps the file's own
    // case.
    CPageMaker().CutFiles(Settings(1, 1), "in/", {"*.log", "*.txt"}, "tmp/");
    EXPECT_EQ(FileNames(kCut), (std::vector<std::string>{"a[0].txt", "b[0].LOG"}));
}

TEST_F(CutFilesTest, OtherWaysWriteNoPiece) {
    WriteBytes("in/a.txt", "abc\n");
    // Way 3 is neither size, marker nor chapter.
    Cut(Settings(1, 3));
    EXPECT_TRUE(FileNames(kCut).empty());
}

TEST_F(CutFilesTest, UnreadableSourceIsSkippedSilently) {
    fs::create_directories("in/dir.txt");
    CPageMaker maker;
    // CutFile is called directly: a missing source and a folder named like a text are both skipped
    // without creating the cut folder or sending a message.
    maker.CutFile("in/missing.txt", kCut + "missing.txt", Settings(1, 1));
    maker.CutFile("in/dir.txt", kCut + "dir.txt", Settings(1, 1));
    EXPECT_FALSE(Exists(kCut));
    EXPECT_TRUE(m_sink.messages.empty());
}

TEST_F(CutFilesTest, UnreadableSourceAmongOthersIsSkipped) {
    // Root ignores the permission bits, so chmod 0 would not make the file unreadable.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    WriteBytes("in/a.txt", "a\n");
    WriteBytes("in/b.txt", "b\n");
    ASSERT_EQ(chmod("in/a.txt", 0), 0);
    Cut(Settings(1, 1));
    EXPECT_EQ(FileNames(kCut), std::vector<std::string>{"b[0].txt"});
    EXPECT_TRUE(m_sink.messages.empty());
}

// The tmp folder missing/ does not exist, so cut_files cannot be made; the path is still returned,
// and every text yields one message naming its target.
TEST_F(CutFilesTest, CutFolderThatCannotBeCreatedReportsEveryText) {
    WriteBytes("in/a.txt", "a###b\n");
    WriteBytes("in/b.txt", "c\n");
    WriteBytes("in/c.txt", "small");
    EXPECT_EQ(Cut(Settings(2, 1), "missing/"), "missing/cut_files/");
    // moreThan -1 makes even the five-byte text split, so the second run reports piece 0 of each
    // text after the first run reported the whole copies.
    CutSettings split = Settings(2, 1);
    split.moreThan = -1;
    Cut(split, "missing/");
    ASSERT_EQ(m_sink.messages.size(), 6u);
    const char* shown[] = {"a.txt", "b.txt", "c.txt", "a[0].txt", "b[0].txt", "c[0].txt"};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(m_sink.messages[i].text,
                  CodePage::Text("不能建立文件") + "missing/cut_files/" + shown[i]);
        EXPECT_EQ(m_sink.messages[i].caption, CodePage::Text("文件建立失败"));
    }
    EXPECT_FALSE(Exists("missing"));
}

TEST_F(CutFilesTest, PieceThatCannotBeCreatedEndsOnlyItsText) {
    WriteBytes("in/a.txt", "one###two\nthree###four\n");
    WriteBytes("in/b.txt", "x###y\n");
    // Only regular files are cleared at the start, so this folder survives and blocks piece 1.
    fs::create_directories(kCut + "a[1].txt"); // a folder where piece 1 should go
    Cut(Settings(1, 1));
    ASSERT_EQ(m_sink.messages.size(), 1u);
    EXPECT_EQ(m_sink.messages[0].text, CodePage::Text("不能建立文件") + kCut + "a[1].txt");
    EXPECT_EQ(m_sink.messages[0].caption, CodePage::Text("文件建立失败"));
    // Text a stops after piece 0 with no a[2], while b is still cut in full.
    EXPECT_EQ(FileNames(kCut), (std::vector<std::string>{"a[0].txt", "b[0].txt", "b[1].txt"}));
    EXPECT_EQ(ReadBytes(kCut + "a[0].txt"), "one");
}

TEST_F(CutFilesTest, PieceIsNeverWrittenThroughALink) {
    WriteBytes("victim.txt", "victim");
    fs::create_directories(kCut);
    // The link survives the start-of-run clearing, so writing piece 0 meets it and is refused.
    fs::create_symlink("../../victim.txt", kCut + "a[0].txt");
    WriteBytes("in/a.txt", "abc\n");
    Cut(Settings(1, 1));
    ASSERT_EQ(m_sink.messages.size(), 1u);
    EXPECT_EQ(m_sink.messages[0].text, CodePage::Text("不能建立文件") + kCut + "a[0].txt");
    EXPECT_EQ(ReadBytes("victim.txt"), "victim");
}

// A cut folder that is a link yields one message and the path is still returned; the linked folder
// keeps old.txt and gets no piece.
TEST_F(CutFilesTest, CutFolderThatIsALinkIsNeitherEmptiedNorWritten) {
    fs::create_directories("elsewhere");
    WriteBytes("elsewhere/old.txt", "old");
    fs::create_symlink("../elsewhere", "tmp/cut_files");
    WriteBytes("in/a.txt", "abc\n");
    EXPECT_EQ(Cut(Settings(1, 1)), kCut);
    ASSERT_EQ(m_sink.messages.size(), 1u);
    EXPECT_NE(m_sink.messages[0].text.find(kCut), std::string::npos);
    EXPECT_EQ(m_sink.messages[0].caption, CodePage::Text("文件建立失败"));
    EXPECT_EQ(FileNames("elsewhere"), std::vector<std::string>{"old.txt"});
}

// Marker and chapter cuts, where the characters of the code page matter.
struct LineCase {
    const char* what;
    int way;
    const char* marker; // cutFlag for way 1, word1 for way 2 (word2 is 章)
    const char* text;
    std::vector<const char*> pieces;
};

class CutFilesLinesTest : public ::testing::TestWithParam<Encoding> {
protected:
    CutFilesLinesTest() { fs::create_directories("tmp"); }

    ScratchFolder m_scratch;
    RecordingSink m_sink;
    // Built after the scratch folder and sink, from the test's parameter, so each case runs under
    // one code page.
    CodePageScope m_codePage{GetParam()};
};

// Way 1 cuts at the first marker in a line and drops it; an empty marker starts a piece at every
// line. Way 2 cuts before word1 when 章 lies within distance; lone \n becomes CRLF, and a lone \r
// is kept before the added CRLF.
TEST_P(CutFilesLinesTest, CutsWhereTheRulesSay) {
    // 车诎 holds the GBK bytes of 第 across its two characters, 舱路 those of 章.
    const std::vector<LineCase> cases = {
        {"marker", 1, "###", "第一行\nabc###def\n末行", {"第一行\r\nabc", "def\r\n末行\r\n"}},
        {"second marker kept", 1, "###", "a###b###c", {"a", "b###c\r\n"}},
        {"empty marker", 1, "", "甲\n乙\n", {"", "甲\r\n", "乙\r\n"}},
        {"marker at line start", 1, "###", "###甲\n乙", {"", "甲\r\n乙\r\n"}},
        {"fake marker", 1, "第", "车诎\n第x", {"车诎\r\n", "x\r\n"}},
        {"starts with chapter",
         2,
         "第",
         "第一章 开始\n正文\n第二章 继续\n正文二",
         {"", "第一章 开始\r\n正文\r\n", "第二章 继续\r\n正文二\r\n"}},
        {"heading with a number",
         2,
         "第",
         "前言\n第十二章 归来\n",
         {"前言\r\n", "第十二章 归来\r\n"}},
        {"chapter mid-line", 2, "第", "前言第二章", {"前言", "第二章\r\n"}},
        {"words too far apart", 2, "第", "第一次见到他写的文章\n", {"第一次见到他写的文章\r\n"}},
        {"title word first", 2, "第", "章节第\n", {"章节", "第\r\n"}},
        {"fake words", 2, "第", "车诎章\n舱路第\n", {"车诎章\r\n舱路第\r\n"}},
        {"line ends", 2, "第", "a\r\nb\nc\r", {"a\r\nb\r\nc\r\r\n"}},
    };
    for (const LineCase& test : cases) {
        // Only in/ is rebuilt: CutFiles clears the previous case's pieces from the cut folder
        // itself.
        fs::remove_all("in");
        fs::create_directories("in");
        WriteBytes("in/t.txt", Encode(GetParam(), test.text));
        CutSettings settings = Settings(1, test.way);
        (test.way == 1 ? settings.cutFlag : settings.word1) = Encode(GetParam(), test.marker);
        settings.word2 = Encode(GetParam(), "章");
        CPageMaker().CutFiles(settings, "in/", {"*.txt"}, "tmp/");
        std::vector<std::string> expected;
        for (size_t n = 0; n < test.pieces.size(); ++n)
            expected.push_back("t[" + std::to_string(n) + "].txt");
        ASSERT_EQ(FileNames(kCut), expected) << test.what;
        for (size_t n = 0; n < test.pieces.size(); ++n)
            EXPECT_EQ(ReadBytes(kCut + expected[n]), Encode(GetParam(), test.pieces[n]))
                << test.what << ", piece " << n;
    }
    EXPECT_TRUE(m_sink.messages.empty());
}

// Each marker and chapter case runs under GBK and under UTF-8.
INSTANTIATE_TEST_SUITE_P(CodePages, CutFilesLinesTest,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

} // namespace
