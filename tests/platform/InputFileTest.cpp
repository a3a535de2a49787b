// Line reading: line ends, pieces of long lines, raw reads.
#include "platform/InputFile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Reference reader: every line through ReadLine until it returns false. It writes "in.txt" into
// the working folder, so callers need a ScratchFolder first.
std::vector<std::string> Lines(const std::string& content) {
    WriteBytes("in.txt", content);
    InputFile file;
    EXPECT_TRUE(file.Open("in.txt"));
    std::vector<std::string> lines;
    std::string line;
    while (file.ReadLine(line))
        lines.push_back(line);
    return lines;
}

TEST(InputFile, SplitsLinesAsTheSystemReadsThem) {
    ScratchFolder scratch;
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    };
    // Only one CR directly before an LF is dropped. A last line without an end still counts,
    // "\n\n" gives two empty lines and no third, and NUL or non-UTF-8 bytes pass through
    // unchanged.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"\n\n", {"", ""}},
        {"a\rb\r\n", {"a\rb"}}, // a lone CR stays inside the line
        {"a\r", {"a\r"}},       // also at the end of the file
        {"a\r\r\n", {"a\r"}},   // only the CR right before LF is dropped
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        {"\xb5\xda\n\xff\xfe", {"\xb5\xda", "\xff\xfe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(Lines(c.content), c.lines);
    }
}

TEST(InputFile, CrLfSplitAcrossTheBufferBoundary) {
    ScratchFolder scratch;
    const size_t size = InputFile::kBufferSize;
    // The CR is the last byte of the first buffer, its LF the first of the second.
    const std::string first(size - 1, 'x');
    // The first buffer is size-1 'x' bytes plus the CR, exactly kBufferSize bytes. The reader must
    // look into the next buffer before it knows to drop that CR.
    const auto lines = Lines(first + "\r\nnext");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1], "next");
}

TEST(InputFile, LongLineComesInBoundedPieces) {
    ScratchFolder scratch;
    // 3*kBufferSize+17 bytes cannot fit in three bounded pieces, so at least four come. lineEnded
    // is set only on the last piece, and the CR LF is not part of any piece.
    const std::string line(InputFile::kBufferSize * 3 + 17, 'y');
    WriteBytes("long.txt", line + "\r\nz");
    InputFile file;
    ASSERT_TRUE(file.Open("long.txt"));
    std::string_view piece;
    bool lineEnded = false;
    std::string joined;
    int pieces = 0;
    while (file.ReadLinePiece(piece, lineEnded)) {
        EXPECT_LE(piece.size(), InputFile::kBufferSize);
        joined.append(piece);
        ++pieces;
        if (lineEnded)
            break;
    }
    EXPECT_EQ(joined, line);
    EXPECT_GE(pieces, 4);
    std::string rest;
    // After the pieces, ReadLine carries on with the next line and then reports the end.
    ASSERT_TRUE(file.ReadLine(rest));
    EXPECT_EQ(rest, "z");
    EXPECT_FALSE(file.ReadLine(rest));
}

// Reads as a page does: whole lines while it can, pieces otherwise; gives the lines it saw.
std::vector<std::string> LinesInBulk(const std::string& content, int& bulkCalls) {
    WriteBytes("in.txt", content);
    InputFile file;
    EXPECT_TRUE(file.Open("in.txt"));
    std::vector<std::string> lines;
    std::string current;
    bool inLine = false;
    bulkCalls = 0;
    for (;;) {
        std::string_view bulk;
        if (file.ReadLines(bulk)) {
            ++bulkCalls;
            EXPECT_FALSE(inLine) << "whole lines in the middle of a line";
            EXPECT_LE(bulk.size(), InputFile::kBufferSize);
            EXPECT_EQ(bulk.back(), '\n');
            while (!bulk.empty()) {
                // feed is never npos: bulk was checked to end with '\n', so remove_prefix(feed +
                // 1) stays in range.
                const size_t feed = bulk.find('\n');
                std::string_view line = bulk.substr(0, feed);
                if (!line.empty() && line.back() == '\r')
                    line.remove_suffix(1);
                lines.emplace_back(line);
                bulk.remove_prefix(feed + 1);
            }
            continue;
        }
        std::string_view piece;
        bool lineEnded = false;
        if (!file.ReadLinePiece(piece, lineEnded))
            break;
        current.append(piece);
        inLine = !lineEnded;
        if (lineEnded) {
            lines.push_back(current);
            current.clear();
        }
    }
    EXPECT_FALSE(inLine);
    return lines;
}

TEST(InputFile, WholeLinesAndPiecesGiveTheSameLines) {
    ScratchFolder scratch;
    const size_t size = InputFile::kBufferSize;
    std::string shortLines;
    // Line n is n%90 copies of one letter, ended by LF when n%3 is 0 and CR LF otherwise. For
    // example, n=0 gives an empty line "\n" and n=1 gives "b\r\n". This continues until more than
    // three buffers are filled.
    for (int n = 0; shortLines.size() < 3 * size; ++n)
        shortLines += std::string(n % 90, 'a' + n % 26) + (n % 3 ? "\r\n" : "\n");
    struct Case {
        const char* name;
        std::string content;
        bool bulk; ///< At least one call gives whole lines.
    };
    const Case cases[] = {
        {"empty", "", false},
        {"no line end", "abc", false},
        {"one line", "a\r\n", true},
        {"lone CR stays", "a\rb\r\r\nc\r", true},
        {"empty lines", "\n\r\n\n", true},
        {"last line without end", "a\nb", true},
        {"many buffers of short lines", shortLines + "tail", true},
        {"CR LF across the buffer boundary", std::string(size - 1, 'x') + "\r\nnext\n", true},
        {"CR at the buffer end, no LF", std::string(size - 1, 'x') + "\ry\n", false},
        {"line ends at the buffer end", std::string(size - 1, 'x') + "\nnext", true},
        {"long line between short ones", "a\n" + std::string(size * 2 + 5, 'y') + "\r\nb\nc", true},
        {"long line first", std::string(size * 3, 'z') + "\r\nb\n", true},
        {"long line last", "a\r\n" + std::string(size * 2, 'z'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int bulkCalls = 0;
        EXPECT_EQ(LinesInBulk(c.content, bulkCalls), Lines(c.content));
        // The flag also proves whole-line reads are really used, not only that the piece fallback
        // gives the same lines.
        EXPECT_EQ(bulkCalls > 0, c.bulk);
    }
}

TEST(InputFile, WholeLinesOnlyFromALineStart) {
    ScratchFolder scratch;
    WriteBytes("in.txt", "abc\ndef\n");
    InputFile file;
    ASSERT_TRUE(file.Open("in.txt"));
    char first;
    ASSERT_EQ(file.Read(&first, 1), 1u);
    std::string_view bulk;
    // One raw byte leaves the position mid-line, so ReadLines refuses until ReadLine has finished
    // that line.
    EXPECT_FALSE(file.ReadLines(bulk));
    std::string rest;
    ASSERT_TRUE(file.ReadLine(rest));
    EXPECT_EQ(rest, "bc");
    ASSERT_TRUE(file.ReadLines(bulk));
    EXPECT_EQ(bulk, "def\n");
    EXPECT_FALSE(file.ReadLines(bulk));
    EXPECT_FALSE(file.ReadLine(rest));
}

TEST(InputFile, RawReadsThenRestOfLine) {
    ScratchFolder scratch;
    WriteBytes("raw.txt", "abcdef\nghi\n");
    InputFile file;
    ASSERT_TRUE(file.Open("raw.txt"));
    char block[4];
    ASSERT_EQ(file.Read(block, 4), 4u);
    EXPECT_EQ(std::string(block, 4), "abcd");
    std::string rest;
    ASSERT_TRUE(file.ReadLine(rest));
    EXPECT_EQ(rest, "ef");
    // 4 raw bytes plus "ef" and its LF put the position at 7. Seek(1) drops what was buffered, so
    // the next line starts at byte 1.
    EXPECT_EQ(file.Tell(), 7);
    ASSERT_TRUE(file.Seek(1));
    ASSERT_TRUE(file.ReadLine(rest));
    EXPECT_EQ(rest, "bcdef");
}

TEST(InputFile, RefusesMissingFilesAndFolders) {
    ScratchFolder scratch;
    InputFile file;
    EXPECT_FALSE(file.Open("missing.txt"));
    EXPECT_FALSE(file.Open(scratch.Path()));
    // A NUL in the name is refused like a missing file or a folder. After failed Opens, ReadLine
    // reads nothing.
    EXPECT_FALSE(file.Open(std::string("a\0b", 3)));
    std::string line;
    EXPECT_FALSE(file.ReadLine(line));
}

} // namespace
