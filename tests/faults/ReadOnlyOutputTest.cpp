// An output folder that cannot be written: every page and the index are reported, nothing is
// written, and files in the way of a page do not stop the run.
#include "config/IniFile.h"
#include "faults/FaultSupport.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;
using namespace faults;
namespace fs = std::filesystem;

namespace {

class ReadOnlyOutput : public ::testing::Test {
protected:
    void SetUp() override {
        home = scratch.Path() + "home/";
        CopyShippedPackage(home);
        fs::create_directories("in");
        WriteBytes("in/a.txt", "first\r\n");
        WriteBytes("in/b.txt", "second\r\n");
        WriteSettings(home, "run.vqs", {{"FILECUT", "iscut", "no"}, {"INDEXSET", "checked", "1"}});
    }

    // Makes `folder` read-only for this process: a read-only mount where it may mount one;
    // permission bits otherwise, which only stop a process that is not root.
    void MakeReadOnly(const std::string& folder) {
        fs::create_directories(folder);
        std::string reason;
        if (CanMount(reason)) {
            mount.emplace(folder, 64 * 1024, true);
            ASSERT_TRUE(mount->Mounted()) << mount->Error();
        } else if (::geteuid() != 0) {
            ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
        } else {
            GTEST_SKIP() << "root writes through permission bits and " << reason;
        }
    }

    BatchResult Run(const std::string& output) {
        return RunBatch("--home " + home + " --settings run.vqs --quiet in " + output);
    }

    ScratchFolder scratch;
    std::string home;
    std::optional<TmpfsMount> mount;
};

TEST_F(ReadOnlyOutput, EveryPageAndTheIndexAreReportedAndNothingIsWritten) {
    MakeReadOnly("out");
    const BatchResult run = Run("out");
    EXPECT_EQ(run.status, 1) << run.err;
    for (const char* name : {"out/a.html\n", "out/b.html\n", "out/index.htm\n"})
        EXPECT_NE(run.err.find(std::string("建立文件出错: 不能建立文件") + scratch.Path() + name),
                  std::string::npos)
            << run.err;
    EXPECT_TRUE(FilesBelow("out").empty());
}

TEST_F(ReadOnlyOutput, SettingsInAReadOnlyFolderStayAsTheyWere) {
    fs::create_directories("ro");
    WriteBytes("ro/settings.ini", "[OTHERSET]\r\ntmpdir=tmp/\r\n");
    std::string reason;
    std::optional<ReadOnlyBind> bind;
    if (CanMount(reason)) {
        bind.emplace("ro");
        ASSERT_TRUE(bind->Mounted() && bind->Error().empty()) << bind->Error();
    } else if (::geteuid() != 0) {
        ASSERT_EQ(::chmod("ro", 0555), 0);
    } else {
        GTEST_SKIP() << "root writes through permission bits and " << reason;
    }
    CIniFile settings;
    ASSERT_EQ(settings.Load("ro/settings.ini"), 1);
    settings.SetValue("OTHERSET", "tmpdir", "elsewhere/");
    const int saved = settings.Save();
    bind.reset();
    EXPECT_EQ(saved, -1);
    EXPECT_EQ(ReadBytes("ro/settings.ini"), "[OTHERSET]\r\ntmpdir=tmp/\r\n");
}

// Whatever stands where a page goes, the run reports that page and writes the others; no
// page waits for a reader of a named pipe.
TEST_F(ReadOnlyOutput, ThingsInThePlaceOfAPageAreReported) {
    struct Case {
        const char* name;
        void (*block)(const std::string& path);
    };
    const Case cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directories(path); }},
        {"a named pipe",
         [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a link into a missing folder",
         [](const std::string& path) { fs::create_symlink("missing/page.html", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("out");
        fs::create_directories("out");
        c.block("out/b.html");
        const BatchResult run = Run("out");
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(Occurrences(run.err, "不能建立文件"), 1u) << run.err;
        EXPECT_NE(run.err.find("out/b.html\n"), std::string::npos) << run.err;
        EXPECT_TRUE(Exists("out/a.html"));
        EXPECT_TRUE(Exists("out/index.htm"));
    }
}

} // namespace
