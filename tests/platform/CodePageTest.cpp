// Character walking, aligned search and conversion in both code pages.
#include "platform/CodePage.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

struct LengthCase {
    Encoding encoding;
    std::string text;
    size_t pos;
    size_t expected;
};

TEST(CodePage, CharLengthWalksByLeadByte) {
    const LengthCase cases[] = {
        {Encoding::Gbk, "a", 0, 1},
        {Encoding::Gbk, "\xb5\xda", 0, 2},      // 第
        {Encoding::Gbk, "\x81\x40", 0, 2},      // lowest lead byte
        {Encoding::Gbk, "\xfe\xfe", 0, 2},      // highest lead byte
        {Encoding::Gbk, "\x80", 0, 1},          // not a lead byte
        {Encoding::Gbk, "\xff\x41", 0, 1},      // not a lead byte
        {Encoding::Gbk, "\xb5", 0, 1},          // lead byte cut off at the end
        {Encoding::Gbk, "ab", 2, 0},            // past the end
        {Encoding::Utf8, "\xe7\xac\xac", 0, 3}, // 第
        {Encoding::Utf8, "\xc3\xa9", 0, 2},     // é
        {Encoding::Utf8, "\xf0\x9f\x98\x80", 0, 4},
        {Encoding::Utf8, "\xe7\xac", 0, 1},     // truncated
        {Encoding::Utf8, "\xe7\x41\x41", 0, 1}, // bad continuation
        {Encoding::Utf8, "\x80", 0, 1},         // stray continuation
        {Encoding::Utf8, "\xc0\x80", 0, 1},     // overlong lead
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(EncodingName(c.encoding) + (" " + c.text));
        EXPECT_EQ(CodePage::CharLength(c.encoding, c.text, c.pos), c.expected);
    }
}

TEST(CodePage, FindMatchesOnlyWhereACharacterStarts) {
    CodePageScope gbk(Encoding::Gbk);
    // "第" is B5 DA, "谛" is DA DB: the bytes DA B5 of "第第" could fake a match across two
    // characters for a needle starting with DA.
    const std::string text = "\xb5\xda\xb5\xda"
                             "x=\xda\xb5";
    EXPECT_EQ(CodePage::Find(text, "\xda\xb5"), 6u);
    EXPECT_EQ(CodePage::Find(text, "\xb5\xda"), 0u);
    EXPECT_EQ(CodePage::Find(text, "\xb5\xda", 2), 2u);
    EXPECT_EQ(CodePage::Find(text, "="), 5u);
    EXPECT_EQ(CodePage::Find(text, "y"), std::string::npos);
    EXPECT_EQ(CodePage::Find(text, ""), 0u);
    EXPECT_EQ(CodePage::Find("", "a"), std::string::npos);
}

TEST(CodePage, FindInUtf8) {
    CodePageScope utf8(Encoding::Utf8);
    const std::string text = Encode(Encoding::Utf8, "第一章 归来");
    EXPECT_EQ(CodePage::Find(text, Encode(Encoding::Utf8, "章")), 6u);
    EXPECT_EQ(CodePage::Find(text, " "), 9u);
}

TEST(CodePage, ConvertsBothWaysAndRefusesWhatGbkCannotHold) {
    CodePageScope gbk(Encoding::Gbk);
    std::string native;
    ASSERT_TRUE(CodePage::FromUtf8("\xe7\xac\xac"
                                   "a",
                                   native));
    EXPECT_EQ(native, "\xb5\xda"
                      "a");
    std::string utf8;
    ASSERT_TRUE(CodePage::ToUtf8(native, utf8));
    EXPECT_EQ(utf8, "\xe7\xac\xac"
                    "a");
    // An emoji has no GBK form; invalid GBK has no UTF-8 form.
    EXPECT_FALSE(CodePage::FromUtf8("\xf0\x9f\x98\x80", native));
    EXPECT_TRUE(native.empty());
    EXPECT_FALSE(CodePage::ToUtf8("\xb5", utf8));
}

TEST(CodePage, Utf8CodePagePassesBytesThrough) {
    CodePageScope utf8Scope(Encoding::Utf8);
    std::string out;
    ASSERT_TRUE(CodePage::ToUtf8("\xff\xfe", out));
    EXPECT_EQ(out, "\xff\xfe");
    EXPECT_EQ(CodePage::Text("出错"), "\xe5\x87\xba\xe9\x94\x99");
}

TEST(CodePage, FixedTextsFollowTheCodePage) {
    CodePageScope gbk(Encoding::Gbk);
    EXPECT_EQ(CodePage::Text("出错"), "\xb3\xf6\xb4\xed");
    EXPECT_EQ(CodePage::Text("≮≯￡"), "\xa1\xda\xa1\xdb\xa1\xea");
}

} // namespace
