// merlax-batch: the batch generation of the desktop program's Generate button, for scripts.
#include "cli/BatchCommand.h"
#include "cli/CommandLine.h"

#include <cstdio>
#include <filesystem>

#ifndef MERLAX_VERSION
// Used when the build defines no version of its own.
#define MERLAX_VERSION "0.0.0"
#endif

// Parse errors print the error and the usage on stderr and return 2. Help and version print on
// stdout and return 0. Run and Summary go on to RunBatchCommand.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    CommandLineOptions options;
    std::string error;
    if (!ParseCommandLine(arguments, options, error)) {
        std::fprintf(stderr, "merlax-batch: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    switch (options.action) {
    case CommandLineOptions::Action::Help:
        std::printf("%s", UsageText());
        return 0;
    case CommandLineOptions::Action::Version:
        std::printf("merlax-batch %s\n", MERLAX_VERSION);
        return 0;
    default:
        break;
    }
    std::error_code ec;
    // The error_code overload returns an empty path instead of throwing when the working directory
    // cannot be read.
    const std::string startFolder = std::filesystem::current_path(ec).string();
    return RunBatchCommand(options, startFolder);
}
