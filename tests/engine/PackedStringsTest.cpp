// Packed texts: every text comes back as appended, across block boundaries and for texts
// larger than a block.
#include "engine/PackedStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PackedStrings, TextsComeBackAsAppended) {
    std::vector<std::string> texts = {"", "a", std::string(15, 'x'), "a[12].txt",
                                      std::string("\0nul\0", 5)};
    // Enough middle-sized texts to fill several blocks, so that a text lands on every kind
    // of boundary; and texts bigger than a block, which live in blocks of their own.
    for (int i = 0; i < 3000; ++i)
        texts.push_back(std::string(static_cast<size_t>(i % 97), static_cast<char>('a' + i % 26)));
    texts.push_back(std::string(100 * 1024, 'B'));
    texts.push_back("after the big one");
    texts.push_back(std::string(16 * 1024 + 1, 'C'));
    texts.push_back("");

    PackedStrings packed;
    std::vector<std::string_view> early;
    for (const std::string& text : texts) {
        packed.Append(text);
        early.push_back(packed[packed.Size() - 1]);
    }
    ASSERT_EQ(packed.Size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(packed[i], texts[i]) << "text " << i;
        // A view taken right after appending stays good: texts never move.
        EXPECT_EQ(early[i].data(), packed[i].data()) << "text " << i;
    }
}

} // namespace
