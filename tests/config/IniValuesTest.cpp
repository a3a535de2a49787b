// Numbers read out of configuration values, and numbered key names.
#include "config/IniValues.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Every case starts from 99, so a false result must leave the value untouched; trailing text after
// the digits is ignored ("12abc" reads 12), and numbers beyond int range clamp to INT_MAX or
// INT_MIN.
TEST(IniValues, ScansALeadingIntegerOrKeepsTheOldValue) {
    struct Case {
        std::string text;
        bool read;
        int value;
    };
    const Case cases[] = {
        {"42", true, 42},
        {"  7", true, 7},
        {"-3", true, -3},
        {"+5", true, 5},
        {"12abc", true, 12},
        {"0", true, 0},
        {"abc", false, 99},
        {"", false, 99},
        {" ", false, 99},
        {"-", false, 99},
        {INI_NOT_FOUND, false, 99},
        {INI_NOT_LOADED, false, 99},
        {"99999999999999", true, INT_MAX},
        {"-99999999999999", true, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int value = 99;
        EXPECT_EQ(config::ScanInteger(c.text, value), c.read);
        EXPECT_EQ(value, c.value);
    }
    // IntegerOr falls back to the given default when the value is the not-found marker.
    EXPECT_EQ(config::IntegerOr(INI_NOT_FOUND, 0), 0);
}

// The number is appended in plain decimal with no padding, and a negative keeps its sign, so 10
// gives name10 and -1 gives exn-1.
TEST(IniValues, NumberedKeysHaveNoPadding) {
    EXPECT_EQ(config::NumberedKey(config::kFileKey, 0), "file0");
    EXPECT_EQ(config::NumberedKey(config::kNameKey, 10), "name10");
    EXPECT_EQ(config::NumberedKey(config::kExnKey, -1), "exn-1");
}

} // namespace
