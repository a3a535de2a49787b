/*
 * Turns the argument list into CommandLineOptions in one left-to-right pass. Options are matched
 * as they come and everything else is collected as a positional argument. The action is decided
 * after the pass from --summary and the positional count. --help and --version end the pass at
 * once, so later arguments are never checked. UsageText returns the fixed help text.
 */
#include "cli/CommandLine.h"

bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLineOptions& options,
                      std::string& error) {
    std::vector<std::string> positional;
    bool summary = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // takeValue consumes the next argument by advancing i past it. A missing or empty next
        // argument is an error, so `--home ""` fails.
        auto takeValue = [&](std::string& target) {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                error = argument + " needs a value";
                return false;
            }
            target = arguments[++i];
            return true;
        };
        if (argument == "--help" || argument == "-h") {
            options.action = CommandLineOptions::Action::Help;
            return true;
        }
        if (argument == "--version") {
            options.action = CommandLineOptions::Action::Version;
            return true;
        }
        // A repeated --home or --settings keeps its last value.
        if (argument == "--home") {
            if (!takeValue(options.home))
                return false;
        } else if (argument == "--settings") {
            if (!takeValue(options.settings))
                return false;
        } else if (argument == "--quiet") {
            options.quiet = true;
        } else if (argument == "--summary") {
            summary = true;
        } else if (argument == "--") {
            positional.insert(positional.end(), arguments.begin() + i + 1, arguments.end());
            break;
        } else if (argument.size() > 1 && argument[0] == '-') {
            error = "unknown option " + argument;
            return false;
        } else {
            positional.push_back(argument);
        }
    }
    if (summary) {
        // Summary accepts neither positional arguments nor --quiet.
        if (!positional.empty() || options.quiet) {
            error = "--summary takes no folders";
            return false;
        }
        options.action = CommandLineOptions::Action::Summary;
        return true;
    }
    // Run needs exactly two positional arguments, so "in out extra" or just "in" fails.
    if (positional.size() != 2) {
        error = "expected INPUT and OUTPUT folders";
        return false;
    }
    options.input = positional[0];
    options.output = positional[1];
    return true;
}

const char* UsageText() {
    return "usage: merlax-batch [--home DIR] [--settings FILE] [--quiet] INPUT OUTPUT\n"
           "       merlax-batch [--home DIR] [--settings FILE] --summary\n"
           "       merlax-batch --help | --version\n"
           "\n"
           "Turns every *.txt text of the folder INPUT into pages in the folder OUTPUT with\n"
           "the current style and settings, then writes the index page if one is set.\n"
           "\n"
           "  --home DIR       the program folder that holds setup.ini\n"
           "                   (default: the folder beside this program)\n"
           "  --settings FILE  read the settings from FILE (a saved *.vqs file, say) instead\n"
           "                   of the program's settings file; FILE is never written\n"
           "  --quiet          print no status, only messages\n"
           "  --summary        print the style, splitting, index and other settings, one per\n"
           "                   line\n"
           "\n"
           "Exit status: 0 done without messages, 1 done but messages were shown,\n"
           "2 stopped early or wrong arguments.\n";
}
