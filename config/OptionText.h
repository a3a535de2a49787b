// Text forms of stored option values: colours, font descriptions, flags.
#pragma once

#include "config/OptionNames.h"

#include <cstdint>
#include <string>

namespace config {

/// Six capital hexadecimal digits red, green, blue, no "#": (10, 0, 255) gives "0A00FF".
std::string ColorText(uint8_t red, uint8_t green, uint8_t blue);

/// The colour of a font as the font chooser stores it: "#" followed by ColorText().
inline std::string FontColorText(uint8_t red, uint8_t green, uint8_t blue) {
    return "#" + ColorText(red, green, blue);
}

/// "  -family=<face> size=<size> color=<color> " followed by "underline " when underline is
/// set and then "Italic" when italic is set. `color` is written as given (with or without "#").
std::string FontDescription(const std::string& face, int size, const std::string& color,
                            bool underline, bool italic);

/// "TRUE" or "FALSE".
inline const char* FlagText(bool flag) {
    return flag ? kTrue : kFalse;
}

/// Only "TRUE" counts as set.
inline bool IsFlagSet(const std::string& text) {
    return text == kTrue;
}

} // namespace config
