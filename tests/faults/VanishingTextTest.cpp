// Texts that vanish or become unreadable between the listing and their page: each is reported
// (or, a named pipe, read as empty), and the rest of the run goes on.
#include "engine/BatchRun.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Does something to a file the moment its page is announced.
class SabotagingObserver : public BatchObserver {
public:
    SabotagingObserver(std::string page, std::function<void()> act)
        : m_announcement(CodePage::Text("正在生成文件:") + page), m_act(std::move(act)) {}
    void Status(const std::string& text) override {
        if (text == m_announcement)
            m_act();
    }

private:
    std::string m_announcement;
    std::function<void()> m_act;
};

BatchSettings Settings(int cutMode, const std::string& tmpDir) {
    BatchSettings settings;
    settings.style.type = "HTML";
    settings.style.pageTemplate = "page.tpl";
    settings.cut.mode = cutMode;
    settings.cut.way = 1;
    settings.cut.cutFlag = "###";
    settings.other.tmpDir = tmpDir;
    return settings;
}

struct Sabotage {
    const char* name;
    void (*act)(const std::string& path);
    bool pageMade; ///< Whether the page still comes, from what the path then holds.
};

const Sabotage kSabotages[] = {
    {"deleted", [](const std::string& path) { fs::remove(path); }, false},
    {"replaced by a folder",
     [](const std::string& path) {
         fs::remove(path);
         fs::create_directory(path);
     },
     false},
    {"replaced by a dangling link",
     [](const std::string& path) {
         fs::remove(path);
         fs::create_symlink("nowhere.txt", path);
     },
     false},
    // Nobody writes to the pipe: it reads as an empty text instead of holding the run.
    {"replaced by a named pipe",
     [](const std::string& path) {
         fs::remove(path);
         ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
     },
     true},
};

class VanishingText : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        fs::create_directories("in");
        fs::create_directories("out");
        fs::create_directories("tmp");
        WriteBytes("page.tpl", "<MERLAX type=\"sys\" id=\"text\"></MERLAX>\r\n");
        for (const char* name : {"a", "b", "c"})
            WriteBytes(std::string("in/") + name + ".txt", std::string(name) + " text\r\n");
    }

    // Runs the batch with splitting mode `GetParam()`, sabotaging the source of b's page.
    BatchRun::Result Run(void (*act)(const std::string&), std::string& sourcePath) {
        const bool split = GetParam() != 0;
        sourcePath = split ? "tmp/cut_files/b[0].txt" : "in/b.txt";
        const std::string page = split ? "b[0].html" : "b.html";
        const std::string path = sourcePath;
        SabotagingObserver observer(page, [act, path] { act(path); });
        return BatchRun(Settings(GetParam(), "tmp/"), observer).Run("in", "out");
    }

    std::string Page(const char* name) const {
        return std::string("out/") + name + (GetParam() != 0 ? "[0].html" : ".html");
    }

    ScratchFolder scratch;
    RecordingSink sink;
};

TEST_P(VanishingText, IsReportedAndTheOtherPagesAreMade) {
    for (const Sabotage& sabotage : kSabotages) {
        SCOPED_TRACE(sabotage.name);
        sink.messages.clear();
        for (const char* folder : {"out", "tmp"}) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        fs::remove_all("in/b.txt");
        WriteBytes("in/b.txt", "b text\r\n");
        std::string sourcePath;
        EXPECT_EQ(Run(sabotage.act, sourcePath), BatchRun::Result::Finished);
        EXPECT_TRUE(Exists(Page("a")));
        EXPECT_TRUE(Exists(Page("c")));
        EXPECT_EQ(Exists(Page("b")), sabotage.pageMade);
        if (sabotage.pageMade) {
            EXPECT_EQ(ReadBytes(Page("b")), "\r\n");
            EXPECT_TRUE(sink.messages.empty());
        } else {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, CodePage::Text("不能打开文件") + sourcePath);
            EXPECT_EQ(sink.messages[0].caption, CodePage::Text("打开文件出错"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SplittingOffAndOn, VanishingText, ::testing::Values(0, 1));

} // namespace
