// Opening the style option dialog the way its openers do: again after every loaded file.
#pragma once

#include <string>

/// Shows the style option dialog on the option description at `descriptionPath` and the
/// option set file at `optionSetPath` modally, and shows a fresh one on the same files as long
/// as it ends with OPTION_DIALOG_RELOAD. Returns the last result.
int RunOptionDialog(const std::string& descriptionPath, const std::string& optionSetPath);
