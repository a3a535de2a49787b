// merlax_bench: makes the benchmark inputs and runs the engine's parts for bench/run.sh.
#include "ChildMeasure.h"
#include "EngineCommands.h"
#include "TextGenerator.h"
#include "UsageError.h"

#include "platform/CodePage.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using bench::kUsageError;

const char kUsage[] =
    "usage: merlax_bench COMMAND ...\n"
    "  text ascii|gbk|line MEGABYTES PATH    generate a text\n"
    "  texts COUNT KILOBYTES FOLDER          generate COUNT short GBK texts\n"
    "  page TEMPLATE SOURCE PAGE             make one page\n"
    "  cut size|chapter SOURCE FOLDER        split one text\n"
    "  index list|tree PAGES ROUNDS TEMPLATE OUTPUT\n"
    "                                        median seconds of one index page\n"
    "  measure COMMAND ARGS...               wall and processor seconds, peak KB\n";

// Takes a kind, a size in megabytes and a path. The size becomes bytes, so 3 gives 3 × 1024 × 1024
// = 3145728. A wrong argument count or an unknown kind is a usage error. Otherwise the result is 0
// when the file was written and 1 when it was not.
int RunText(const std::vector<std::string>& args) {
    if (args.size() != 3)
        return kUsageError;
    const int64_t bytes = std::stoll(args[1]) * 1024 * 1024;
    bool written = false;
    if (args[0] == "ascii")
        written = bench::WriteAsciiText(args[2], bytes);
    else if (args[0] == "gbk")
        written = bench::WriteChineseText(args[2], bytes);
    else if (args[0] == "line")
        written = bench::WriteChineseLine(args[2], bytes);
    else
        return kUsageError;
    return written ? 0 : 1;
}

// Takes a count, a size in kilobytes and a folder. The size becomes bytes, so 4 gives 4096.
int RunTexts(const std::vector<std::string>& args) {
    if (args.size() != 3)
        return kUsageError;
    return bench::WriteChineseTexts(args[2], std::stoi(args[0]), std::stoll(args[1]) * 1024) ? 0
                                                                                             : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Without a command, the usage goes to stderr and the program exits with 2.
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    // Only the arguments after the command are passed on, so each runner reads its own arguments
    // from index 0.
    const std::vector<std::string> args(argv + 2, argv + argc);
    // Every command runs with GBK as the current code page.
    CodePage::SetCurrent(Encoding::Gbk);
    // An unknown command leaves kUsageError in place, so it prints the usage just as a runner's
    // own usage error does.
    int status = kUsageError;
    if (command == "text")
        status = RunText(args);
    else if (command == "texts")
        status = RunTexts(args);
    else if (command == "page")
        status = bench::RunPage(args);
    else if (command == "cut")
        status = bench::RunCut(args);
    else if (command == "index")
        status = bench::RunIndex(args);
    else if (command == "measure")
        status = bench::RunMeasure(args);
    if (status == kUsageError)
        std::fputs(kUsage, stderr);
    return status;
}
