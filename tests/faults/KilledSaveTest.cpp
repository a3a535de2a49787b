// A settings save killed at any moment leaves the old file or the new one, each complete.
#include "config/IniFile.h"
#include "support/TestSupport.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::string SettingsFile(char fill, size_t size) {
    return "# settings\r\n[S]\r\nk=" + std::string(size, fill) + "\r\nlast=1\r\n";
}

// Saves the file over and over, alternating two values of different sizes, and reports each
// finished save with one byte on `done`. Never returns.
[[noreturn]] void SaveForever(int done, const std::string& a, const std::string& b) {
    for (unsigned long n = 0;; ++n) {
        CIniFile settings;
        if (settings.Load("settings.ini") != 1)
            _exit(2);
        settings.SetValue("S", "k", n % 2 ? a : b);
        if (settings.Save() != 1)
            _exit(3);
        if (write(done, "x", 1) != 1)
            _exit(4);
    }
}

TEST(KilledSave, LeavesTheOldOrTheNewFileWhole) {
    ScratchFolder scratch;
    const std::string valueA(1 << 20, 'a');
    const std::string valueB(3 << 19, 'b');
    const std::string fileA = SettingsFile('a', valueA.size());
    const std::string fileB = SettingsFile('b', valueB.size());
    WriteBytes("settings.ini", fileA);

    // Kill points vary from round to round, the same on every run of the test.
    std::mt19937 random(20240601);
    int temporariesLeft = 0;
    for (int round = 0; round < 40; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(pipeEnds[1], valueA, valueB);
        }
        close(pipeEnds[1]);
        // Let a few saves finish, then kill the next one somewhere along its way.
        char byte;
        for (unsigned saves = random() % 3; saves > 0; --saves)
            ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1) << "the saving child stopped";
        volatile unsigned long spin = 0;
        for (unsigned long n = random() % 20000000; n > 0; --n)
            spin = spin + n;
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

        const std::string content = ReadBytes("settings.ini");
        ASSERT_TRUE(content == fileA || content == fileB)
            << "round " << round << ": " << content.size() << " bytes";
        // A save killed while writing leaves its temporary file beside the settings.
        for (const auto& entry : fs::directory_iterator(".")) {
            if (entry.path().filename() != "settings.ini") {
                EXPECT_EQ(entry.path().filename().string().rfind("settings.ini.", 0), 0u);
                fs::remove(entry.path());
                ++temporariesLeft;
            }
        }
    }
    RecordProperty("TemporariesLeftByKilledSaves", temporariesLeft);
}

} // namespace
