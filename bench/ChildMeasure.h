// Wall time, processor time and peak resident memory of a child process.
#pragma once

#include <string>
#include <vector>

namespace bench {

/// measure COMMAND ARGS...: runs the command with its output discarded and prints
/// "WALL CPU PEAK": wall seconds, user plus system seconds, peak resident KB (the command and
/// every descendant it waited for). Returns the command's exit status, 127 when it cannot be
/// started.
int RunMeasure(const std::vector<std::string>& args);

} // namespace bench
