// merlax-batch on the shipped package and samples: every style and index style runs clean,
// every link of every page leads to a generated file, and the shipped rendered templates are
// what the options make of their sources.
#include "config/IniFile.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sys/wait.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const char* const kPackageEntries[] = {"setup.ini", "styles", "indexstyles", "settings", "samples"};

std::string PercentDecoded(const std::string& link) {
    std::string decoded;
    for (size_t i = 0; i < link.size(); ++i) {
        if (link[i] == '%' && i + 2 < link.size()) {
            decoded += static_cast<char>(std::stoi(link.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += link[i];
        }
    }
    return decoded;
}

// Links of a page (href attributes) that name files, relative to the page's folder.
std::vector<std::string> FileLinks(const std::string& page) {
    static const std::regex href("href=\"([^\"]*)\"");
    std::vector<std::string> links;
    for (std::sregex_iterator it(page.begin(), page.end(), href), end; it != end; ++it) {
        const std::string link = (*it)[1];
        if (link.empty() || link[0] == '#' || link.find(':') != std::string::npos)
            continue;
        links.push_back(PercentDecoded(link.substr(0, link.find('#'))));
    }
    return links;
}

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
    void WriteSettings(const std::string& type, int checked, int indexId) {
        CIniFile settings;
        ASSERT_EQ(settings.Load(home + "settings/default.ini"), 1);
        settings.SetValue("STYLE", "type", type);
        settings.SetValue("STYLE", "id", "0");
        settings.SetValue("INDEXSET", "checked", std::to_string(checked));
        settings.SetValue("INDEXSET", "indexid", std::to_string(indexId));
        ASSERT_EQ(settings.SaveAs(scratch.Path() + "run.vqs"), 1);
    }

    int Run(const std::string& output) {
        const std::string command = std::string(MERLAX_BIN_DIR) + "/merlax-batch --home " + home +
                                    " --settings run.vqs --quiet " + home + "samples " + output +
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
    const Case cases[] = {
        {"HTML", 1, 0, ".html"}, {"HTML", 2, 0, ".html"}, {"HTML", 2, 1, ".html"},
        {"XML", 1, 0, ".xml"},   {"XML", 2, 1, ".xml"},   {"HTML", 0, 0, ".html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " index " + std::to_string(c.checked) + "/" +
                     std::to_string(c.indexId));
        const std::string output = scratch.Path() + "out-" + c.type + std::to_string(c.checked) +
                                   std::to_string(c.indexId) + "/";
        WriteSettings(c.type, c.checked, c.indexId);
        ASSERT_EQ(Run(output), 0) << ReadBytes("batch.err");
        EXPECT_EQ(ReadBytes("batch.err"), "");
        int pages = 0;
        int indexes = 0;
        for (const auto& entry : fs::recursive_directory_iterator(output)) {
            const std::string name = entry.path().filename().string();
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
                EXPECT_TRUE(fs::exists(entry.path().parent_path() / link))
                    << name << " links to missing " << link;
            }
        }
        // Five samples, the long one in nine pieces.
        EXPECT_EQ(pages, 13);
        EXPECT_EQ(indexes, c.checked == 0 ? 0 : 1);
    }
}

TEST_F(ShippedPackageRun, ShippedTemplatesAreWhatTheDefaultOptionsMakeOfTheirSources) {
    const std::vector<std::string> rendered = {"styles/book/page.htm", "styles/book/index.htm",
                                               "styles/xmldoc/page.xml", "styles/xmldoc/index.xml"};
    for (const std::string& file : rendered)
        fs::remove(home + file);
    WriteSettings("HTML", 1, 0);
    ASSERT_EQ(Run(scratch.Path() + "html/"), 0);
    WriteSettings("XML", 1, 0);
    ASSERT_EQ(Run(scratch.Path() + "xml/"), 0);
    for (const std::string& file : rendered) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ReadBytes(home + file), ReadBytes(std::string(MERLAX_BIN_DIR) + "/" + file));
    }
}

} // namespace
