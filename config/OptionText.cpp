// Text forms of stored option values: colours, font descriptions, flags.
#include "config/OptionText.h"

#include <cstdio>

namespace config {

std::string ColorText(uint8_t red, uint8_t green, uint8_t blue) {
    // Eight bytes hold the six digits and the terminating null; each byte is promoted to int, so
    // "%02X" prints exactly two digits for it.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", red, green, blue);
    return text;
}

std::string FontDescription(const std::string& face, int size, const std::string& color,
                            bool underline, bool italic) {
    std::string description =
        "  -family=" + face + " size=" + std::to_string(size) + " color=" + color + " ";
    if (underline)
        description += "underline ";
    if (italic)
        description += "Italic";
    return description;
}

} // namespace config
