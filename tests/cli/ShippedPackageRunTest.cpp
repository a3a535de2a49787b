// merlax-batch on the shipped package and samples: every style and index style runs clean,
// every link of every page leads to a generated file, and the shipped rendered templates and
// sample pages are what the engine makes of their sources.
#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "support/LinkCheck.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sys/wait.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Copied from the build folder into each test's home, so template rewrites touch only the copies.
const char* const kPackageEntries[] = {"setup.ini", "styles", "indexstyles", "settings", "samples"};

class ShippedPackageRun : public ::testing::Test {
protected:
    void SetUp() override {
        home = scratch.Path() + "home/";
        fs::create_directories(home);
        for (const char* entry : kPackageEntries)
            fs::copy(std::string(MERLAX_BIN_DIR) + "/" + entry, home + entry,
                     fs::copy_options::recursive);
        fs::create_directories(home + "tmp");
    }

    // The main settings file with a few keys changed, as the settings sheet would.
    void WriteSettings(const std::string& type, int checked, int indexId, int id = 0) {
        // Load and SaveAs report success as 1. A failing ASSERT here returns from this helper
        // only, not from the calling test.
        CIniFile settings;
        ASSERT_EQ(settings.Load(home + "settings/default.ini"), 1);
        settings.SetValue("STYLE", "type", type);
        settings.SetValue("STYLE", "id", std::to_string(id));
        settings.SetValue("INDEXSET", "checked", std::to_string(checked));
        settings.SetValue("INDEXSET", "indexid", std::to_string(indexId));
        ASSERT_EQ(settings.SaveAs(scratch.Path() + "run.vqs"), 1);
    }

    // Only stderr is kept, in batch.err in the working directory. Input defaults to the copied
    // samples folder.
    int Run(const std::string& output, const std::string& input = "") {
        const std::string command = std::string(MERLAX_BIN_DIR) + "/merlax-batch --home " + home +
                                    " --settings run.vqs --quiet " +
                                    (input.empty() ? home + "samples" : input) + " " + output +
                                    " 2>batch.err </dev/null";
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    ScratchFolder scratch;
    std::string home;
};

TEST_F(ShippedPackageRun, EveryStyleAndIndexStyleLinksOnlyToGeneratedFiles) {
    struct Case {
        const char* type;
        int checked;
        int indexId;
        const char* pageExtension;
    };
    // HTML and XML styles with their own index (checked 1), with index style 0 or 1 (checked 2),
    // and with no index (checked 0).
    const Case cases[] = {
        {"HTML", 1, 0, ".html"}, {"HTML", 2, 0, ".html"}, {"HTML", 2, 1, ".html"},
        {"XML", 1, 0, ".xml"},   {"XML", 2, 1, ".xml"},   {"HTML", 0, 0, ".html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " index " + std::to_string(c.checked) + "/" +
                     std::to_string(c.indexId));
        // Each case writes to its own output folder, so files from earlier cases cannot satisfy a
        // link.
        const std::string output = scratch.Path() + "out-" + c.type + std::to_string(c.checked) +
                                   std::to_string(c.indexId) + "/";
        WriteSettings(c.type, c.checked, c.indexId);
        ASSERT_EQ(Run(output), 0) << ReadBytes("batch.err");
        EXPECT_EQ(ReadBytes("batch.err"), "");
        int pages = 0;
        int indexes = 0;
        for (const auto& entry : fs::recursive_directory_iterator(output)) {
            const std::string name = entry.path().filename().string();
            // Pages are matched by extension and indexes by the index.htm prefix, which also
            // matches index.htm.xml. For an XML run that name ends in .xml, so isIndex is taken
            // out of the page count.
            const bool isPage = entry.path().extension() == c.pageExtension;
            const bool isIndex = name.rfind("index.htm", 0) == 0;
            if (!isPage && !isIndex)
                continue;
            pages += isPage && !isIndex;
            indexes += isIndex;
            for (const std::string& link : FileLinks(ReadBytes(entry.path()))) {
                // The style's link to the contents is an option of its own.
                if (c.checked == 0 && link == "index.htm")
                    continue;
                // Each link FileLinks finds must name a file relative to the page's own folder.
                EXPECT_TRUE(fs::exists(entry.path().parent_path() / link))
                    << name << " links to missing " << link;
            }
        }
        // Five samples, the long one in nine pieces.
        EXPECT_EQ(pages, 13);
        EXPECT_EQ(indexes, c.checked == 0 ? 0 : 1);
    }
}

// Every style of the package as one run of merlax-batch would choose it: page styles with their
// own index template, index styles with the pages of the first HTML style.
struct StyleRun {
    std::string setupFile;
    std::string type;
    int id;
    int checked;
    int indexId;
};

// Lists HTML styles, then XML styles: style n from 0 takes fileN of its type's section, with
// checked 1. Then come the index styles, numbered from 1 in the index list, each paired with HTML
// style 0, checked 2 and indexid n−1. A missing count reads as 0 through atoi and adds nothing.
std::vector<StyleRun> StyleRuns(const std::string& home) {
    CIniFile setup;
    setup.Load(home + config::kSetupFile);
    CIniFile index;
    index.Load(home + setup.GetValue(config::kGlobe, config::kStyleIndex));
    std::vector<StyleRun> runs;
    for (const char* type : {config::kTypeHtml, config::kTypeXml}) {
        const char* countKey =
            type == std::string(config::kTypeHtml) ? config::kHtmlCount : config::kXmlCount;
        for (int n = 0; n < std::atoi(index.GetValue(config::kGlobe, countKey).c_str()); ++n)
            runs.push_back(
                {index.GetValue(type, config::NumberedKey(config::kFileKey, n)), type, n, 1, 0});
    }
    CIniFile list;
    list.Load(home + setup.GetValue(config::kGlobe, config::kIndexFile));
    // The index list's count and file keys are read with GetKeyValue, outside any section.
    for (int n = 1; n <= std::atoi(list.GetKeyValue(config::kCount).c_str()); ++n)
        runs.push_back({list.GetKeyValue(config::NumberedKey(config::kFileKey, n)),
                        config::kTypeHtml, 0, 2, n - 1});
    return runs;
}

// Collects outfile1 to outfileN of SETOPT for N = besetfilecount, the files a run renders from the
// option set. A count of 0 gives none.
std::vector<std::string> RenderedTemplates(const std::string& home, const std::string& setupFile) {
    CIniFile setup;
    setup.Load(home + setupFile);
    std::vector<std::string> rendered;
    const int count = std::atoi(setup.GetValue(config::kSetOpt, config::kBeSetFileCount).c_str());
    for (int k = 1; k <= count; ++k)
        rendered.push_back(
            setup.GetValue(config::kSetOpt, config::NumberedKey(config::kOutFileKey, k)));
    return rendered;
}

TEST_F(ShippedPackageRun, ShippedTemplatesAreWhatTheDefaultOptionsMakeOfTheirSources) {
    const std::vector<StyleRun> runs = StyleRuns(home);
    // Below six runs, the shipped package is taken to have lost styles.
    ASSERT_GE(runs.size(), 6u);
    int checked = 0;
    for (const StyleRun& run : runs) {
        SCOPED_TRACE(run.setupFile);
        const std::vector<std::string> rendered = RenderedTemplates(home, run.setupFile);
        // Removing the rendered files first means the comparison proves this run wrote them.
        for (const std::string& file : rendered)
            fs::remove(home + file);
        WriteSettings(run.type, run.checked, run.indexId, run.id);
        ASSERT_EQ(Run(scratch.Path() + "out" + std::to_string(++checked) + "/"), 0);
        for (const std::string& file : rendered) {
            SCOPED_TRACE(file);
            // Compared with the build folder's file, which SetUp copied and runs never touch.
            EXPECT_EQ(ReadBytes(home + file), ReadBytes(std::string(MERLAX_BIN_DIR) + "/" + file));
        }
    }
}

// The sample page of every style (FILE previewinie) and the pages beside it are what the style
// makes of the preview texts of tools/preview-texts; tools/make-style-samples.py regenerates
// them. A tree index style's "folders.htm" shows folders, which no batch run makes.
TEST_F(ShippedPackageRun, SamplePagesAreWhatTheStylesMakeOfThePreviewTexts) {
    const fs::path texts =
        fs::path(MERLAX_FIXTURE_DIR).parent_path().parent_path() / "tools" / "preview-texts";
    const std::string input = scratch.Path() + "preview-texts/";
    fs::create_directories(input);
    for (const auto& entry : fs::directory_iterator(texts)) {
        std::string text = ReadBytes(entry.path());
        std::string crlf;
        // Every LF becomes CRLF, then the text is encoded as GBK, matching the form the batch
        // tests feed the engine.
        for (char c : text)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        WriteBytes(input + entry.path().filename().string(), Encode(Encoding::Gbk, crlf));
    }
    int runs = 0;
    for (const StyleRun& run : StyleRuns(home)) {
        SCOPED_TRACE(run.setupFile);
        const std::string output = scratch.Path() + "sample" + std::to_string(++runs) + "/";
        WriteSettings(run.type, run.checked, run.indexId, run.id);
        ASSERT_EQ(Run(output, input), 0) << ReadBytes("batch.err");
        // The shipped samples sit in "sample" beside each style's setup file in the build folder.
        const fs::path shipped =
            fs::path(std::string(MERLAX_BIN_DIR) + "/" + run.setupFile).parent_path() / "sample";
        CIniFile setup;
        setup.Load(home + run.setupFile);
        // FILE previewinie must name a file that exists in the build folder.
        EXPECT_TRUE(fs::exists(std::string(MERLAX_BIN_DIR) + "/" +
                               setup.GetValue(config::kFile, config::kPreviewInIe)));
        std::set<std::string> made;
        for (const auto& entry : fs::recursive_directory_iterator(output)) {
            if (!entry.is_regular_file())
                continue;
            const std::string name = entry.path().lexically_relative(output).generic_string();
            made.insert(name);
            // Each made file must match its shipped twin byte for byte. The next loop checks the
            // other direction, so nothing shipped goes unmade.
            EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(shipped / name)) << name;
        }
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const std::string name = entry.path().lexically_relative(shipped).generic_string();
            if (entry.is_regular_file() && name != "folders.htm") {
                EXPECT_TRUE(made.count(name)) << "shipped sample file not made: " << name;
            }
        }
    }
}

} // namespace
