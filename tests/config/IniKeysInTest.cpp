// Listing the keys of one section of a configuration file.
#include "config/IniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace testing_support;

// Both COPYFILE sections feed one list in file order, so the repeated dir1 appears twice; the line
// starting with "#" gives no key, and the FILE section's key stays apart.
TEST(IniKeysInTest, KeysOfEverySectionWithThatName) {
    ScratchFolder folder;
    WriteBytes("a.ini", "[COPYFILE]\r\ndir1=x\r\n#dir9=y\r\n[FILE]\r\ndir2=z\r\n"
                        "[COPYFILE]\r\nobj1=w\r\ndir1=again\r\n");
    CIniFile ini;
    // Before any Load, asking for keys returns an empty list.
    EXPECT_TRUE(ini.KeysIn("COPYFILE").empty());
    ASSERT_EQ(ini.Load("a.ini"), 1);
    EXPECT_EQ(ini.KeysIn("COPYFILE"), (std::vector<std::string>{"dir1", "obj1", "dir1"}));
    EXPECT_EQ(ini.KeysIn("FILE"), (std::vector<std::string>{"dir2"}));
    // A section name that is not in the file also gives an empty list.
    EXPECT_TRUE(ini.KeysIn("NONE").empty());
}
