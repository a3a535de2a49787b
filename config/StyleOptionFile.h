// Saving and loading style option files (".stc"): whole copies of an option set file.
#pragma once

#include "config/OptionStore.h"

#include <string>

namespace config {

/// LoadStyleOptionFile() result when the chosen file cannot be opened (a message was shown).
inline constexpr int STYLE_OPTION_FILE_MISSING = -1;
/// LoadStyleOptionFile() result when the option set file could not be replaced; it is
/// unchanged and nothing was shown.
inline constexpr int STYLE_OPTION_FILE_NOT_WRITTEN = -2;

/// Copies the option set file at `optionSetPath` to `stcPath` through the INI store (lines
/// normalised as the store writes them). False, with nothing shown, when the option set file
/// cannot be read or the copy cannot be written.
bool SaveStyleOptionFile(const std::string& optionSetPath, const std::string& stcPath);

/// Writes the style option file at `stcPath` over the option set file at `optionSetPath`,
/// unchecked. OPTION_DIALOG_RELOAD when done; STYLE_OPTION_FILE_MISSING after showing
/// "指定的文件不存在！" when `stcPath` cannot be opened; STYLE_OPTION_FILE_NOT_WRITTEN when
/// the option set file cannot be written.
int LoadStyleOptionFile(const std::string& stcPath, const std::string& optionSetPath);

} // namespace config
