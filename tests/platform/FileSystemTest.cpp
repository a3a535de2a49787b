// Folder listing, name conversion at the OS boundary, copying and atomic replacement.
#include "platform/FileSystem.h"

#include "platform/AtomicFile.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// ListFiles matches the pattern against the whole name without regard to case, so "a.txt.bak" is
// left out while "A.TXT" and "c.Txt" are kept. A folder named like a text and a link pointing
// nowhere are skipped, but a link to a file is listed. An empty folder means the working folder
// the scratch folder provides, and a missing folder gives an empty list rather than an error.
TEST(FileSystem, ListsMatchingFilesCaseInsensitivelyInByteOrder) {
    ScratchFolder scratch;
    for (const char* name : {"b.txt", "A.TXT", "c.Txt", "d.html", "a.txt.bak"})
        WriteBytes(name, "x");
    std::filesystem::create_directory("folder.txt");
    std::filesystem::create_symlink("b.txt", "link.txt");
    std::filesystem::create_symlink("nowhere", "dangling.txt");
    // Byte order, not case-folded order: 'A' (0x41) sorts before 'b' (0x62), and "link.txt" comes
    // last because 'l' is above 'c'.
    const std::vector<std::string> expected = {"A.TXT", "b.txt", "c.Txt", "link.txt"};
    EXPECT_EQ(FileSystem::ListFiles(scratch.Path(), "*.txt"), expected);
    EXPECT_EQ(FileSystem::ListFiles("", "*.txt"), expected);
    EXPECT_TRUE(FileSystem::ListFiles(scratch.Path() + "missing/", "*.txt").empty());
}

// Names on disk are UTF-8 and are converted to the active code page on the way in. A name the code
// page cannot hold is skipped and reported once, not listed in a damaged form.
TEST(FileSystem, ConvertsNamesToTheCodePageAndSkipsWhatItCannotHold) {
    ScratchFolder scratch;
    RecordingSink sink;
    WriteBytes("\xe7\xac\xac.txt", "x");     // 第 in UTF-8 on disk
    WriteBytes("\xf0\x9f\x98\x80.txt", "x"); // an emoji: no GBK form
    {
        CodePageScope gbk(Encoding::Gbk);
        EXPECT_EQ(FileSystem::ListFiles("", "*.txt"), std::vector<std::string>{"\xb5\xda.txt"});
        ASSERT_EQ(sink.messages.size(), 1u);
        // The report shows the unconvertible name as "?.txt".
        EXPECT_NE(sink.messages[0].text.find("?.txt"), std::string::npos);
        // The GBK name from the listing must also work on the way back out to the OS.
        EXPECT_TRUE(FileSystem::IsFile("\xb5\xda.txt"));
    }
    {
        CodePageScope utf8(Encoding::Utf8);
        EXPECT_EQ(FileSystem::ListFiles("", "*.txt").size(), 2u);
    }
}

// Entries come in byte order: d, f, l. The link to a folder is reported as a link, not as the
// folder it points at.
TEST(FileSystem, ListEntriesDoesNotFollowLinks) {
    ScratchFolder scratch;
    WriteBytes("f", "x");
    std::filesystem::create_directory("d");
    std::filesystem::create_directory_symlink("d", "l");
    const auto entries = FileSystem::ListEntries("");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, EntryType::Folder);
    EXPECT_EQ(entries[1].type, EntryType::File);
    EXPECT_EQ(entries[2].type, EntryType::Link);
    // Even with a trailing slash, which would otherwise resolve through the link, the path is
    // still seen as the link itself.
    EXPECT_TRUE(FileSystem::IsLink("l/"));
}

// CreateFolder makes one level and accepts a folder that already exists. It fails when the parent
// is missing or a file stands in the way, and CreateFolders makes every missing level.
TEST(FileSystem, CreatesFoldersCopiesAndDeletes) {
    ScratchFolder scratch;
    EXPECT_TRUE(FileSystem::CreateFolder("one"));
    EXPECT_TRUE(FileSystem::CreateFolder("one")); // existing is fine
    EXPECT_FALSE(FileSystem::CreateFolder("two/three"));
    EXPECT_TRUE(FileSystem::CreateFolders("two/three/four/"));
    EXPECT_TRUE(FileSystem::IsFolder("two/three/four"));
    WriteBytes("f", "not a folder");
    EXPECT_FALSE(FileSystem::CreateFolder("f"));

    const std::string content(200000, '\xb5');
    WriteBytes("src", content);
    WriteBytes("one/dst", "old and longer than nothing");
    // The copy replaces the old content completely, so the destination ends with exactly the
    // 200000 source bytes.
    EXPECT_TRUE(FileSystem::CopyFile("src", "one/dst"));
    EXPECT_EQ(ReadBytes("one/dst"), content);
    // A failed copy leaves no empty destination behind.
    EXPECT_FALSE(FileSystem::CopyFile("missing", "one/other"));
    EXPECT_FALSE(Exists("one/other"));
    EXPECT_FALSE(FileSystem::CopyFile("src", "nofolder/dst"));
    EXPECT_EQ(FileSystem::FileSize("src"), 200000);
    EXPECT_EQ(FileSystem::FileSize("missing"), -1);
    EXPECT_TRUE(FileSystem::DeleteFile("src"));
    EXPECT_FALSE(FileSystem::DeleteFile("src"));
}

// A path with a NUL byte is refused at conversion. Passed on as a C string, it would be cut at the
// NUL and name "a", which must survive the DeleteFile call.
TEST(FileSystem, PathsWithANulByteNameNoFile) {
    ScratchFolder scratch;
    WriteBytes("a", "x");
    std::string osPath;
    EXPECT_FALSE(FileSystem::ToOsPath(std::string("a\0b", 3), osPath));
    EXPECT_FALSE(FileSystem::IsFile(std::string("a\0b", 3)));
    EXPECT_FALSE(FileSystem::DeleteFile(std::string("a\0b", 3)));
    EXPECT_TRUE(Exists("a"));
}

// Writes go to a temporary beside the target. The target changes only on Commit, and one entry in
// the folder afterwards shows no temporary is left in either case.
TEST(AtomicFile, ReplacesOnlyOnCommit) {
    ScratchFolder scratch;
    WriteBytes("target", "old");
    {
        AtomicFile file;
        ASSERT_TRUE(file.Create("target"));
        file.Write("new");
        EXPECT_EQ(ReadBytes("target"), "old");
        // Dropped without a commit: the old file stays, no temporary is left.
    }
    EXPECT_EQ(ReadBytes("target"), "old");
    EXPECT_EQ(FileSystem::ListEntries("").size(), 1u);
    AtomicFile file;
    ASSERT_TRUE(file.Create("target"));
    file.Write("new");
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(ReadBytes("target"), "new");
    EXPECT_EQ(FileSystem::ListEntries("").size(), 1u);
}

TEST(AtomicFile, FailsWhereNoFileCanBeMade) {
    ScratchFolder scratch;
    AtomicFile file;
    EXPECT_FALSE(file.Create("missing/target"));
    // An empty name fails too, and Commit after failed Creates has nothing to commit.
    EXPECT_FALSE(file.Create(""));
    EXPECT_FALSE(file.Commit());
}

TEST(AtomicFile, FailsInAFolderItCannotWrite) {
    // Root ignores permission bits, so the folder would not stop it.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    ScratchFolder scratch;
    std::filesystem::create_directory("ro");
    WriteBytes("ro/target", "old");
    std::filesystem::permissions("ro", std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
    AtomicFile file;
    // The target itself is left writable; the folder's missing write bit alone makes Create fail,
    // and the old content stays.
    EXPECT_FALSE(file.Create("ro/target"));
    EXPECT_EQ(ReadBytes("ro/target"), "old");
}

} // namespace
