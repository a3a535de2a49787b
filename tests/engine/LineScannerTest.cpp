// LineScanner against CodePage::Find over the whole line, with the line cut anywhere.
#include "engine/LineScanner.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace testing_support;

namespace {

// Positions of the two needles within the whole line. The value is -1 where a needle is not found
// or, with count 1, not searched.
struct Found {
    int64_t first;
    int64_t second;
    bool operator==(const Found&) const = default;
};

// Lets gtest print a Found when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Found& found) {
    return out << "{" << found.first << ", " << found.second << "}";
}

// The reference: CodePage::Find over the whole line, with npos turned into -1. The second needle
// is searched only when count is above 1.
Found WholeLine(const std::string& line, const std::string& a, const std::string& b, size_t count) {
    auto at = [&](const std::string& needle) -> int64_t {
        const size_t pos = CodePage::Find(line, needle);
        return pos == std::string::npos ? -1 : static_cast<int64_t>(pos);
    };
    return {at(a), count > 1 ? at(b) : -1};
}

// Feeds the line in pieces of the given lengths (the last piece takes the rest).
Found InPieces(const std::string& line, const std::string& a, const std::string& b, size_t count,
               const std::vector<size_t>& lengths) {
    // Feeds pieces until Feed reports every needle known or the last piece has gone in. Lengths
    // are clipped to what is left, and once they run out the rest goes in one final piece. A
    // 10-byte line with lengths {3, 20} is fed as 3 bytes, then the remaining 7 marked last. An
    // empty line is fed as one empty last piece.
    LineScanner scanner;
    const std::string_view needles[] = {a, b};
    scanner.Start(needles, count);
    size_t pos = 0;
    bool known = false;
    for (size_t i = 0; !known; ++i) {
        const size_t left = line.size() - pos;
        const size_t length = i < lengths.size() ? std::min(lengths[i], left) : left;
        const bool last = length == left;
        known = scanner.Feed(std::string_view(line).substr(pos, length), last);
        pos += length;
        if (last)
            break;
    }
    // After the last piece, Feed must have settled every needle, found or not.
    EXPECT_TRUE(known);
    // Positions count from the start of the line, not from the start of the piece fed last.
    return {scanner.Position(0), count > 1 ? scanner.Position(1) : -1};
}

class LineScannerTest : public ::testing::TestWithParam<Encoding> {};

TEST_P(LineScannerTest, AgreesWithWholeLineSearchOnRandomBytes) {
    CodePageScope scope(GetParam());
    // A fixed seed keeps the 4000 rounds the same on every run.
    std::mt19937 random(7);
    // Lead bytes, trail bytes and the bytes of 第 and 章 in both code pages, so that
    // misaligned and cross-piece matches are frequent.
    const std::string alphabet = "ab\x81\x80\xff\xb5\xda\xd5\xc2\xe7\xac\xab\xa0\xf0\x9f";
    auto pick = [&](size_t length) {
        std::string text;
        for (size_t i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        return text;
    };
    // Every fourth round takes a line of up to 2999 bytes in pieces of 1 to 400 bytes. The other
    // rounds take up to 119 bytes in pieces of 1 to 9 bytes. Count alternates between 1 and 2.
    for (int round = 0; round < 4000; ++round) {
        const bool longLine = round % 4 == 0;
        const std::string line = pick(random() % (longLine ? 3000 : 120));
        std::string needles[2];
        for (std::string& needle : needles) {
            // Needles are 0 to 4 bytes long, so empty needles occur. About half are copied out of
            // the line when it is long enough, so that matches happen.
            const size_t length = random() % 5;
            if (random() % 2 && line.size() > length) {
                needle = line.substr(random() % (line.size() - length), length);
            } else {
                needle = pick(length);
            }
        }
        std::vector<size_t> lengths;
        // The lengths cover the whole line. The last one may overshoot and is clipped in InPieces.
        for (size_t total = 0; total < line.size();) {
            lengths.push_back(1 + random() % (longLine ? 400 : 9));
            total += lengths.back();
        }
        const size_t count = 1 + round % 2;
        // ASSERT stops at the first round that disagrees and reports its number.
        ASSERT_EQ(InPieces(line, needles[0], needles[1], count, lengths),
                  WholeLine(line, needles[0], needles[1], count))
            << "round " << round;
    }
}

TEST_P(LineScannerTest, FindsNeedlesThatStraddlePieces) {
    CodePageScope scope(GetParam());
    const std::string chapter = Encode(GetParam(), "第");
    const std::string title = Encode(GetParam(), "章");
    const std::string line = Encode(GetParam(), "前言前言") + "x" + chapter + "abc" + title + "z";
    // Tries every first-piece length from 1 byte to one short of the line, followed by pieces of 1
    // and 2 bytes, so each needle gets split at every possible byte.
    for (size_t cut = 1; cut < line.size(); ++cut) {
        const Found found = InPieces(line, chapter, title, 2, {cut, 1, 2});
        EXPECT_EQ(found, WholeLine(line, chapter, title, 2)) << "cut at " << cut;
        // Both needles sit at character starts in the line, so both must be found.
        EXPECT_GE(found.first, 0);
        EXPECT_GE(found.second, 0);
    }
}

TEST_P(LineScannerTest, EmptyNeedleIsFoundAtTheStart) {
    CodePageScope scope(GetParam());
    // Empty needles are found at 0 even though the line is fed in pieces.
    EXPECT_EQ(InPieces("abc", "", "", 2, {1}), (Found{0, 0}));
}

TEST_P(LineScannerTest, StopsAsSoonAsEveryNeedleIsKnown) {
    CodePageScope scope(GetParam());
    LineScanner scanner;
    const std::string marker = Encode(GetParam(), "第");
    const std::string_view needles[] = {marker};
    scanner.Start(needles, 1);
    // There is no needle in abc, and this piece is not the last, so the answer is not yet known.
    EXPECT_FALSE(scanner.Feed("abc", false));
    // The marker starts this piece, so Feed answers true at once, even though more of the line
    // would follow.
    EXPECT_TRUE(scanner.Feed(marker + std::string(100, 'x'), false));
    // 3 is the marker's offset in the whole line: the three bytes of abc come before it.
    EXPECT_EQ(scanner.Position(0), 3);
}

INSTANTIATE_TEST_SUITE_P(CodePages, LineScannerTest,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

TEST(LineScannerGbkTest, IgnoresBytesThatFakeANeedleAcrossTwoCharacters) {
    CodePageScope scope(Encoding::Gbk);
    // 车诎 is B3 B5 DA B0: B5 DA, the bytes of 第, straddles the two characters.
    const std::string line = std::string(70000, 'a') + Encode(Encoding::Gbk, "车诎车诎第");
    const std::string chapter = Encode(Encoding::Gbk, "第");
    // The characters here are two bytes each in GBK, so the real 第 follows 70000 a bytes and four
    // characters, at 70008. The straddling copies begin at 70001 and 70005. First pieces of 70001
    // to 70003 bytes end inside those characters, while 65536 ends inside the run of a bytes.
    for (const size_t first : {70001u, 70002u, 70003u, 65536u}) {
        const Found found = InPieces(line, chapter, chapter, 1, {first, 1, 1, 1});
        EXPECT_EQ(found.first, 70008) << "first piece " << first;
    }
}

} // namespace
