// The arguments of merlax-batch.
#pragma once

#include <string>
#include <vector>

struct CommandLineOptions {
    enum class Action { Run, Summary, Help, Version };
    Action action = Action::Run;
    std::string home;     ///< --home DIR, empty for the folder beside the binary.
    std::string settings; ///< --settings FILE, empty for [GLOBE] defaultset.
    bool quiet = false;
    std::string input;
    std::string output;
};

/// Parses argv (without the program name). Returns false with `error` set for arguments that
/// make no valid command.
bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLineOptions& options,
                      std::string& error);

/// The usage text printed by --help.
const char* UsageText();
