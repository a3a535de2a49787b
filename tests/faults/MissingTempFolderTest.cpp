// A temporary folder that is missing (or is no folder, or is not named at all) while texts are
// split: every text's first piece is reported, the run stops finding no text, and nothing is
// created in its stead.
#include "config/IniFile.h"
#include "engine/BatchRun.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Discards status lines; the messages under test are collected by the sink.
class QuietObserver : public BatchObserver {
public:
    void Status(const std::string&) override {}
};

TEST(MissingTempFolder, EveryTextIsReportedAndNothingIsCreated) {
    struct Case {
        const char* name;
        std::string tmpDir;
    };
    // The last two cases use the ini reader's own sentinel strings as the folder name, as if that
    // value had been read from the settings.
    const Case cases[] = {
        {"missing folder", "missing/"},
        {"a file where the folder should be", "file/"},
        {"key missing from the settings file", INI_NOT_FOUND},
        {"settings file not loaded", INI_NOT_LOADED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts in a fresh scratch folder with a fresh sink, so messages and files
        // from one case never reach the next.
        ScratchFolder scratch;
        RecordingSink sink;
        fs::create_directories("in");
        WriteBytes("in/a.txt", "a\r\n");
        WriteBytes("in/b.txt", "b\r\n");
        // A plain file named "file" makes the "file/" case point at something that is not a
        // folder.
        WriteBytes("file", "not a folder");
        WriteBytes("page.tpl", "<MERLAX type=\"sys\" id=\"text\"></MERLAX>\r\n");
        BatchSettings settings;
        settings.style.pageTemplate = "page.tpl";
        settings.cut.mode = 1;
        settings.cut.way = 2;
        settings.other.tmpDir = c.tmpDir;
        QuietObserver observer;

        // No piece can be written, so no text is left to convert and the run stops with
        // StoppedNoTexts.
        EXPECT_EQ(BatchRun(settings, observer).Run("in", "out"), BatchRun::Result::StoppedNoTexts);
        const std::string cutFolder = c.tmpDir + "cut_files/";
        // One message for each of the two texts, a before b, then one final message saying no text
        // was found.
        ASSERT_EQ(sink.messages.size(), 3u);
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(sink.messages[n].text, CodePage::Text("不能建立文件") + cutFolder +
                                                 (n == 0 ? "a" : "b") + "[0].txt");
            EXPECT_EQ(sink.messages[n].caption, CodePage::Text("文件建立失败"));
        }
        EXPECT_EQ(sink.messages[2].text, CodePage::Text("该目录下没有文本(*.txt)文件"));
        std::vector<std::string> entries;
        for (const auto& entry : fs::directory_iterator("."))
            entries.push_back(entry.path().filename().string());
        std::sort(entries.begin(), entries.end());
        // Only what the test created is left: no output folder, no temporary folder and no
        // cut_files folder.
        EXPECT_EQ(entries, (std::vector<std::string>{"file", "in", "page.tpl"}));
    }
}

} // namespace
