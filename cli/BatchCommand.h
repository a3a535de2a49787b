// merlax-batch's work after parsing: program folder, code page, settings, run.
#pragma once

#include "cli/CommandLine.h"

/// Runs a Run or Summary command and returns the exit status (0, 1 or 2). `startFolder` is
/// the OS directory the command was started in; relative arguments resolve against it.
int RunBatchCommand(const CommandLineOptions& options, const std::string& startFolder);
