// Engine calls for the benchmark: paths come from the command line, which is ASCII here.
#include "EngineCommands.h"
#include "UsageError.h"

#include "engine/FileNode.h"
#include "engine/PageMaker.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "settings/SettingsRecords.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench {

// Exactly three arguments are accepted: the template, the source and the page path. Only a
// MakePage result of 1 gives status 0; any other result gives 1.
int RunPage(const std::vector<std::string>& args) {
    if (args.size() != 3)
        return kUsageError;
    FileList list;
    // The paths stand whole in the entry; the folder arguments stay empty.
    FileNode* entry = list.Append(kNodePage, "", args[1], "", args[2], "page");
    CPageMaker maker;
    return maker.MakePage(args[0], *entry, "", "", "<BR/>\r\n") == 1 ? 0 : 1;
}

// Anything other than "size" or "chapter" followed by exactly two paths returns kUsageError, which
// is 64.
int RunCut(const std::vector<std::string>& args) {
    if (args.size() != 3 || (args[0] != "size" && args[0] != "chapter"))
        return kUsageError;
    CutSettings cut;
    cut.mode = 1;
    if (args[0] == "size") {
        cut.way = 0;
        cut.cutSize = 64;
    } else {
        // Chapter mode splits where the two heading words stand at most `distance` apart. Size
        // mode instead uses a fixed cutSize.
        cut.way = 2;
        cut.word1 = CodePage::Text("第");
        cut.word2 = CodePage::Text("章");
        cut.distance = 6;
    }
    const std::string& source = args[1];
    CPageMaker maker;
    // The target is the folder, a slash and the source's file-name part. The CutFile result is not
    // examined, so a run that gets this far always returns 0.
    maker.CutFile(source, args[2] + "/" + CPageMaker::FileNamePart(source), cut);
    return 0;
}

namespace {

// The number is padded to six digits, so 42 gives page000042.html. Numbers past 999999 just make
// the name wider, and 32 bytes still hold them.
void AppendPage(FileList& list, const std::string& dir, long long number) {
    char name[32];
    std::snprintf(name, sizeof name, "page%06lld.html", number);
    list.Append(kNodePage, "", "", dir, name,
                CodePage::Text("第") + std::to_string(number) + CodePage::Text("章 归来"));
}

// Ten top folders of a hundred sub-folders of a hundred pages each for 100,000 pages.
void BuildTree(FileList& list, long long pages) {
    // perTop is 10,000, so each top folder holds perTop / perFolder = 100 sub-folders. Every loop
    // also tests number < pages, so the last folders come out partial. For 250 pages, part0 gets
    // ch0, ch1 and ch2 holding 100, 100 and 50 pages. For 0 pages no folder is made. Every
    // folder-begin node gets its own folder-end node.
    const long long perFolder = 100;
    const long long perTop = 100 * perFolder;
    long long number = 0;
    for (long long top = 0; number < pages; ++top) {
        const std::string topDir = "part" + std::to_string(top) + "/";
        list.Append(kNodeFolderBegin, "", "", topDir, "",
                    CodePage::Text("卷") + std::to_string(top));
        for (long long sub = 0; sub < perTop / perFolder && number < pages; ++sub) {
            const std::string subDir = topDir + "ch" + std::to_string(sub) + "/";
            list.Append(kNodeFolderBegin, "", "", subDir, "",
                        CodePage::Text("篇") + std::to_string(sub));
            for (long long page = 0; page < perFolder && number < pages; ++page)
                AppendPage(list, subDir, ++number);
            list.Append(kNodeFolderEnd, "", "", "", "", "");
        }
        list.Append(kNodeFolderEnd, "", "", "", "", "");
    }
}

} // namespace

int RunIndex(const std::vector<std::string>& args) {
    if (args.size() != 5 || (args[0] != "list" && args[0] != "tree"))
        return kUsageError;
    // std::stoll and std::stoi throw on text that is not a number. Rounds below 1 are raised to 1,
    // so the median below always has a sample.
    const long long pages = std::stoll(args[1]);
    const int rounds = std::max(1, std::stoi(args[2]));
    FileList list;
    if (args[0] == "tree") {
        BuildTree(list, pages);
    } else {
        // In list mode every page sits at top level with an empty folder.
        for (long long number = 1; number <= pages; ++number)
            AppendPage(list, "", number);
    }
    CPageMaker maker;
    std::vector<double> seconds;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        // Each round rebuilds the same output from the same list with the same maker.
        maker.MakeIndex(list.Head(), args[3], "", args[4], 0);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        seconds.push_back(took.count());
    }
    // The median is the element at index size/2 after sorting. With four rounds that is the
    // third-fastest time.
    std::sort(seconds.begin(), seconds.end());
    std::printf("%.6f\n", seconds[seconds.size() / 2]);
    // The status looks only at whether the output exists as a file after the last round.
    return FileSystem::IsFile(args[4]) ? 0 : 1;
}

} // namespace bench
