// The configuration store: syntax, lookups, changes, saving and its failures.
#include "config/IniFile.h"

#include "platform/FileSystem.h"
#include "support/TestSupport.h"

#include <filesystem>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Each line form the parser meets, with the CRLF line ends the saved file uses; the two tests
// below trace what lookup and Save make of every line.
const char kSample[] = "#comment=with equals\r\n"
                       "top=before any section\r\n"
                       "[GLOBE]\r\n"
                       "a=b=c\r\n"
                       "=empty key\r\n"
                       "empty value=\r\n"
                       "key = value\r\n"
                       "\r\n"
                       "   \r\n"
                       "no equals sign\r\n"
                       ";dropped comment\r\n"
                       ";kept=semicolon key\r\n"
                       "dup=first\r\n"
                       "dup=second\r\n"
                       "[with=equals]\r\n"
                       "[GLOBE] trailing\r\n"
                       "hidden=1\r\n"
                       "[STYLE]\r\n"
                       "name=\xb5\xda\xd2\xbb\r\n"
                       "[GLOBE]\r\n"
                       "again=yes\r\n";

// GetValue matches section names case-sensitively and keys byte for byte, so blanks around "="
// stay in the key and the value, the first "dup" wins, and a repeated "[GLOBE]" section is
// searched as well.
TEST(IniFile, LooksUpKeysBySectionExactly) {
    ScratchFolder scratch;
    WriteBytes("a.ini", kSample);
    CIniFile ini;
    ASSERT_EQ(ini.Load("a.ini"), 1);
    struct Case {
        const char* section;
        const char* key;
        std::string value;
    };
    const Case cases[] = {
        {"GLOBE", "a", "b=c"},
        {"GLOBE", "", "empty key"},
        {"GLOBE", "empty value", ""},
        {"GLOBE", "key ", " value"},
        {"GLOBE", "key", INI_NOT_FOUND},
        {"GLOBE", ";kept", "semicolon key"},
        {"GLOBE", "dup", "first"},
        {"GLOBE", "hidden", INI_NOT_FOUND}, // under "[GLOBE] trailing"
        {"GLOBE", "again", "yes"},          // second [GLOBE] line is searched too
        {"GLOBE", "top", INI_NOT_FOUND},    // before the first section
        {"STYLE", "name", "\xb5\xda\xd2\xbb"},
        {"globe", "a", INI_NOT_FOUND},
        {"with=equals", "x", INI_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.GetValue(c.section, c.key), c.value);
    }
    // GetKeyValue ignores sections: it finds a key before any section and one under "[GLOBE]
    // trailing", but not the "#" line, which stays a comment.
    EXPECT_EQ(ini.GetKeyValue("top"), "before any section");
    EXPECT_EQ(ini.GetKeyValue("hidden"), "1");
    EXPECT_EQ(ini.GetKeyValue("#comment"), INI_NOT_FOUND);
}

// Save keeps "#" comments, every bracket line and the keys in their order. It drops blank lines,
// lines without "=" and the ";" line without "=".
TEST(IniFile, SavesCommentsSectionsAndKeyOrderDroppingOtherLines) {
    ScratchFolder scratch;
    WriteBytes("a.ini", kSample);
    CIniFile ini;
    ASSERT_EQ(ini.Load("a.ini"), 1);
    // SetValue changes only the first "dup". For a key the section does not hold, it returns -2
    // and adds nothing, as the saved bytes show.
    EXPECT_EQ(ini.SetValue("GLOBE", "dup", "changed"), 1);
    EXPECT_EQ(ini.SetValue("GLOBE", "new", "x"), -2);
    EXPECT_EQ(ini.Save(), 1);
    EXPECT_EQ(ReadBytes("a.ini"), "#comment=with equals\r\n"
                                  "top=before any section\r\n"
                                  "[GLOBE]\r\n"
                                  "a=b=c\r\n"
                                  "=empty key\r\n"
                                  "empty value=\r\n"
                                  "key = value\r\n"
                                  ";kept=semicolon key\r\n"
                                  "dup=changed\r\n"
                                  "dup=second\r\n"
                                  "[with=equals]\r\n"
                                  "[GLOBE] trailing\r\n"
                                  "hidden=1\r\n"
                                  "[STYLE]\r\n"
                                  "name=\xb5\xda\xd2\xbb\r\n"
                                  "[GLOBE]\r\n"
                                  "again=yes\r\n");
}

// 1 means success throughout. Before a load, GetValue returns INI_NOT_LOADED, SetValue returns -1
// and Save returns -2. A failed Load returns -1 but keeps its path. A Load over a loaded file
// returns -2 and keeps the first file, until Close clears the path.
TEST(IniFile, StatesAndResults) {
    ScratchFolder scratch;
    WriteBytes("one.ini", "[S]\nk=1\n");
    WriteBytes("two.ini", "[S]\nk=2\n");
    CIniFile ini;
    EXPECT_EQ(ini.GetValue("S", "k"), INI_NOT_LOADED);
    EXPECT_EQ(ini.GetKeyValue("k"), INI_NOT_LOADED);
    EXPECT_EQ(ini.SetValue("S", "k", "x"), -1);
    EXPECT_EQ(ini.Save(), -2);
    EXPECT_EQ(ini.Load("missing.ini"), -1);
    EXPECT_EQ(ini.Path(), "missing.ini");
    EXPECT_EQ(ini.GetValue("S", "k"), INI_NOT_LOADED);
    ASSERT_EQ(ini.Load("one.ini"), 1);
    EXPECT_EQ(ini.Load("two.ini"), -2);
    EXPECT_EQ(ini.Path(), "one.ini");
    EXPECT_EQ(ini.GetValue("S", "k"), "1");
    EXPECT_EQ(ini.GetValue("S", "missing"), INI_NOT_FOUND);
    EXPECT_EQ(ini.Close(), 1);
    EXPECT_EQ(ini.Path(), "");
    ASSERT_EQ(ini.Load("two.ini"), 1);
    EXPECT_EQ(ini.GetValue("S", "k"), "2");
}

// The returned string does not follow later changes made through SetValue.
TEST(IniFile, LookupsReturnCopies) {
    ScratchFolder scratch;
    WriteBytes("a.ini", "[S]\nk=1\n");
    CIniFile ini;
    ASSERT_EQ(ini.Load("a.ini"), 1);
    const std::string before = ini.GetValue("S", "k");
    ini.SetValue("S", "k", "2");
    EXPECT_EQ(before, "1");
}

// An empty file loads as having no keys, and saving it writes no bytes, not even a line end.
TEST(IniFile, EmptyFile) {
    ScratchFolder scratch;
    WriteBytes("empty.ini", "");
    CIniFile ini;
    ASSERT_EQ(ini.Load("empty.ini"), 1);
    EXPECT_EQ(ini.GetKeyValue("a"), INI_NOT_FOUND);
    EXPECT_EQ(ini.Save(), 1);
    EXPECT_EQ(ReadBytes("empty.ini"), "");
}

// SaveAs writes CRLF ends, including one after a last line that had none. When the folder is
// missing it returns -1 yet still takes the new path, and the loaded file stays untouched.
TEST(IniFile, SaveAsTakesThePathEvenWhenItFails) {
    ScratchFolder scratch;
    WriteBytes("a.ini", "[S]\nk=1");
    CIniFile ini;
    ASSERT_EQ(ini.Load("a.ini"), 1);
    EXPECT_EQ(ini.SaveAs("copy.ini"), 1);
    EXPECT_EQ(ReadBytes("copy.ini"), "[S]\r\nk=1\r\n");
    EXPECT_EQ(ini.SaveAs("missing/copy.ini"), -1);
    EXPECT_EQ(ini.Path(), "missing/copy.ini");
    EXPECT_EQ(ReadBytes("a.ini"), "[S]\nk=1");
}

// The mark at the start of the file glues to "[S]", so that line is neither a section nor a key
// and is dropped on save. A mark inside the file simply belongs to its key.
TEST(IniFile, ByteOrderMarkBelongsToTheFirstLine) {
    ScratchFolder scratch;
    WriteBytes("bom.ini", "\xef\xbb\xbf[S]\r\nk=1\r\n\xef\xbb\xbfx=2\r\n");
    CIniFile ini;
    ASSERT_EQ(ini.Load("bom.ini"), 1);
    // The first line is not a section line, so k stands outside any section.
    EXPECT_EQ(ini.GetValue("S", "k"), INI_NOT_FOUND);
    EXPECT_EQ(ini.GetKeyValue("k"), "1");
    EXPECT_EQ(ini.GetKeyValue("\xef\xbb\xbfx"), "2");
    EXPECT_EQ(ini.Save(), 1);
    EXPECT_EQ(ReadBytes("bom.ini"), "k=1\r\n\xef\xbb\xbfx=2\r\n");
}

// A lone "\r" ends a line like "\r\n". The "\r\r\n" run gives an empty line, which is dropped, and
// the file is saved with CRLF throughout.
TEST(IniFile, CarriageReturnsAloneEndLines) {
    ScratchFolder scratch;
    WriteBytes("mac.ini", "[S]\rk=1\rj=2\r\r\n[T]\rk=3");
    CIniFile ini;
    ASSERT_EQ(ini.Load("mac.ini"), 1);
    EXPECT_EQ(ini.GetValue("S", "k"), "1");
    EXPECT_EQ(ini.GetValue("S", "j"), "2");
    EXPECT_EQ(ini.GetValue("T", "k"), "3");
    EXPECT_EQ(ini.Save(), 1);
    EXPECT_EQ(ReadBytes("mac.ini"), "[S]\r\nk=1\r\nj=2\r\n[T]\r\nk=3\r\n");
}

// A 1 MiB value survives intact. After one save the output is a fixed point: loading and saving it
// again gives the same bytes.
TEST(IniFile, MegabyteLineAndStableRoundTrip) {
    ScratchFolder scratch;
    const std::string big(1 << 20, 'v');
    WriteBytes("big.ini", "[S]\nbig=" + big + "\nafter=1");
    CIniFile ini;
    ASSERT_EQ(ini.Load("big.ini"), 1);
    EXPECT_EQ(ini.GetValue("S", "big"), big);
    EXPECT_EQ(ini.GetValue("S", "after"), "1");
    ASSERT_EQ(ini.Save(), 1);
    const std::string once = ReadBytes("big.ini");
    ini.Close();
    ASSERT_EQ(ini.Load("big.ini"), 1);
    ASSERT_EQ(ini.Save(), 1);
    EXPECT_EQ(ReadBytes("big.ini"), once);
}

TEST(IniFile, KeepsInvalidAndMultibyteBytes) {
    ScratchFolder scratch;
    // A NUL, a stray lead byte and a lead byte directly before "=" (which then belongs to
    // that double-byte character and is no separator).
    const std::string content =
        std::string("[S]\r\nn\0l=\x80\xff\r\nx\x81=y\r\nz\x81\x40=w\r\n", 26);
    WriteBytes("odd.ini", content);
    // The same bytes give different keys depending on the code page in force at Load. In GBK
    // "\x81\x40" is one character and the "=" after it still separates; in UTF-8 "\x81" is an
    // ordinary byte, so "x\x81" becomes a key.
    for (const Encoding encoding : {Encoding::Gbk, Encoding::Utf8}) {
        SCOPED_TRACE(EncodingName(encoding));
        CodePageScope scope(encoding);
        CIniFile ini;
        ASSERT_EQ(ini.Load("odd.ini"), 1);
        EXPECT_EQ(ini.GetValue("S", std::string("n\0l", 3)), "\x80\xff");
        EXPECT_EQ(ini.GetValue("S", "z\x81\x40"), "w");
        if (encoding == Encoding::Gbk)
            EXPECT_EQ(ini.GetValue("S", "x\x81"), INI_NOT_FOUND);
        else
            EXPECT_EQ(ini.GetValue("S", "x\x81"), "y");
    }
}

// Replacing the file with a folder makes Save fail with -1. The folder remains, and the scratch
// folder holds only that one entry.
TEST(IniFile, FailedSaveLeavesTheOldFile) {
    ScratchFolder scratch;
    WriteBytes("a.ini", "[S]\nk=1\n");
    CIniFile ini;
    ASSERT_EQ(ini.Load("a.ini"), 1);
    ini.SetValue("S", "k", "2");
    std::filesystem::remove("a.ini");
    std::filesystem::create_directory("a.ini"); // the target is now a folder
    EXPECT_EQ(ini.Save(), -1);
    EXPECT_TRUE(std::filesystem::is_directory("a.ini"));
    EXPECT_EQ(FileSystem::ListEntries("").size(), 1u); // no temporary left behind
}

} // namespace

namespace {

// With the file size capped below the new content, Save returns -1, the old bytes remain whole,
// and no second file is left beside them.
TEST(IniFile, SaveOnAFullDiskKeepsTheOldFileWhole) {
    ScratchFolder scratch;
    const std::string old = "[S]\r\nk=1\r\n";
    WriteBytes("a.ini", old);
    CIniFile ini;
    ASSERT_EQ(ini.Load("a.ini"), 1);
    ini.SetValue("S", "k", std::string(200000, 'v'));
    int result = 0;
    {
        // The limit lives only in this block, so the checks after it read and list files without
        // the cap.
        FileSizeLimit limit(50000);
        result = ini.Save();
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(ReadBytes("a.ini"), old);
    EXPECT_EQ(FileSystem::ListEntries("").size(), 1u);
}

} // namespace
