// A disk that fills up while pages, pieces or settings files are written: every file is whole
// or missing, and what is missing is reported.
#include "config/IniFile.h"
#include "config/OptionStore.h"
#include "config/StyleOptionFile.h"
#include "faults/FaultSupport.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

using namespace testing_support;
using namespace faults;
namespace fs = std::filesystem;

namespace {

// 64 KiB, far below the more than 300 KiB that BigText() produces, so big.txt can never fit while
// the two small texts can.
constexpr size_t kSmallDisk = 64 * 1024;

std::string BigText() {
    std::string text;
    // Lines are added until the text reaches 300 * 1024 bytes, each ending in CRLF like the other
    // inputs.
    for (int n = 0; text.size() < 300 * 1024; ++n)
        text += "line " + std::to_string(n) + " of a text that no small disk holds\r\n";
    return text;
}

// A program folder and three texts, the middle one too big for the small disk. A small disk
// is a tmpfs where this process may mount one, otherwise a file size limit on every write.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The home path ends with "/" because the support helpers append names to it directly.
        home = scratch.Path() + "home/";
        CopyShippedPackage(home);
        fs::create_directories("in");
        WriteBytes("in/a.txt", Encode(Encoding::Gbk, "第一章 开始\r\n甲乙丙\r\n"));
        WriteBytes("in/big.txt", BigText());
        WriteBytes("in/c.txt", "last text\r\n");
    }

    // Makes `folder` (created when missing) small until the fixture ends.
    void MakeSmall(const std::string& folder) {
        // The folder has to exist before a tmpfs can be mounted on it.
        fs::create_directories(folder);
        std::string reason;
        if (CanMount(reason)) {
            mount.emplace(folder, kSmallDisk, false);
            ASSERT_TRUE(mount->Mounted()) << mount->Error();
        } else {
            limit.emplace(static_cast<long long>(kSmallDisk));
        }
    }

    BatchResult Run(const std::string& output) {
        // The settings file and the "in" folder are named relative to the current directory, where
        // SetUp and WriteSettings put them.
        return RunBatch("--home " + home + " --settings run.vqs --quiet in " + output);
    }

    ScratchFolder scratch;
    std::string home;
    std::optional<TmpfsMount> mount;
    std::optional<FileSizeLimit> limit;
};

TEST_F(FullDisk, PagesAreWholeOrMissingAndEveryMissingPageIsReported) {
    // The first run has no size limit and gives the reference output that the limited run is
    // compared with byte for byte.
    WriteSettings(home, "run.vqs", {{"FILECUT", "iscut", "no"}, {"INDEXSET", "checked", "1"}});
    ASSERT_EQ(Run("whole").status, 0);
    const auto whole = FilesBelow("whole");

    MakeSmall("full");
    const BatchResult run = Run("full");
    // Dropping the limit right after the run keeps it from affecting the files the test itself
    // reads afterwards.
    limit.reset();

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(Occurrences(run.err, "建立文件出错: 不能写入文件"), 1u) << run.err;
    // The failed page's path is expected to end a line of the error output.
    EXPECT_NE(run.err.find("full/big.html\n"), std::string::npos) << run.err;
    const auto written = FilesBelow("full");
    EXPECT_EQ(written.count("big.html"), 0u);
    for (const char* page : {"a.html", "c.html", "index.htm"})
        EXPECT_EQ(written.count(page), 1u) << page;
    for (const auto& [name, bytes] : written)
        EXPECT_EQ(bytes, whole.at(name)) << name << " is not whole";
}

TEST_F(FullDisk, PiecesAreWholeOrMissingAndTheFailedPieceIsReported) {
    WriteSettings(home, "run.vqs",
                  {{"FILECUT", "iscut", "yes"},
                   {"FILECUT", "way", "big"},
                   {"FILECUT", "cutsize", "100"},
                   {"INDEXSET", "checked", "0"}});
    // Only the folder that receives the pieces is small; the pages go to "out", which has no
    // limit.
    MakeSmall(home + "tmp");
    const BatchResult run = Run("out");
    limit.reset();

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(Occurrences(run.err, "文件建立失败: 不能建立文件"), 1u) << run.err;
    // The first piece of big.txt is the one reported, and only once.
    EXPECT_NE(run.err.find("tmp/cut_files/big[0].txt\n"), std::string::npos) << run.err;
    const auto pieces = FilesBelow(home + "tmp/cut_files");
    // Exactly two pieces remain, so no partial piece of big.txt is left in the cut folder.
    EXPECT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces.at("a[0].txt"), ReadBytes("in/a.txt"));
    EXPECT_EQ(pieces.at("c[0].txt"), ReadBytes("in/c.txt"));
    const auto pages = FilesBelow("out");
    EXPECT_EQ(pages.count("a[0].html"), 1u);
    EXPECT_EQ(pages.count("c[0].html"), 1u);
    EXPECT_EQ(pages.count("big[0].html"), 0u);
}

// The file size limit variants live with the store's own tests; a real full filesystem fails
// in other places (creating the temporary file succeeds, its first block does not).
TEST_F(FullDisk, SettingsAndOptionFilesKeepTheirOldContent) {
    std::string reason;
    // A file size limit cannot reproduce a full filesystem here, so this test runs only where a
    // tmpfs can be mounted.
    if (!CanMount(reason))
        GTEST_SKIP() << reason;
    const std::string disk = scratch.Path() + "disk/";
    fs::create_directories(disk);
    mount.emplace(disk, kSmallDisk, false);
    ASSERT_TRUE(mount->Mounted()) << mount->Error();
    // Both files are copied in before FillUp takes the remaining space, so their old content is
    // already on the full disk.
    fs::copy_file(home + "settings/default.ini", disk + "settings.ini");
    fs::copy_file(home + "styles/book/optionset.ini", disk + "optionset.ini");
    const std::string settingsBefore = ReadBytes(disk + "settings.ini");
    const std::string optionsBefore = ReadBytes(disk + "optionset.ini");
    FillUp(disk, "filler");

    CIniFile settings;
    ASSERT_EQ(settings.Load(disk + "settings.ini"), 1);
    // The new value makes the file larger than before, so writing it needs blocks the full disk no
    // longer has.
    ASSERT_EQ(settings.SetValue("OTHERSET", "tmpdir", std::string(5000, 't')), 1);
    EXPECT_EQ(settings.Save(), -1);

    const auto stored =
        config::StoreOptionValues(disk + "optionset.ini", home + "styles/book/options.ini",
                                  {config::OptionValue::Edit(10, "footer")});
    EXPECT_EQ(stored, config::StoreResult::SaveFailed);
    EXPECT_FALSE(config::SaveStyleOptionFile(disk + "optionset.ini", disk + "copy.stc"));
    // other.stc is written outside the full disk, so only writing into optionset.ini can fail.
    WriteBytes("other.stc", "[GLOBE]\r\noptionscount=0\r\n");
    EXPECT_EQ(config::LoadStyleOptionFile("other.stc", disk + "optionset.ini"),
              config::STYLE_OPTION_FILE_NOT_WRITTEN);

    EXPECT_EQ(ReadBytes(disk + "settings.ini"), settingsBefore);
    EXPECT_EQ(ReadBytes(disk + "optionset.ini"), optionsBefore);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(disk))
        left.push_back(entry.path().filename().string());
    // Sorted because directory_iterator gives no fixed order.
    std::sort(left.begin(), left.end());
    // Only the filler and the two original files may remain in the folder.
    EXPECT_EQ(left, (std::vector<std::string>{"filler", "optionset.ini", "settings.ini"}))
        << "no temporary or partial file is left behind";
}

} // namespace
