/*
 * Reads leading decimal integers out of configuration text, saturating to the int range, and
 * formats numbered key names.
 */
#include "config/IniValues.h"

#include "config/ConfigNames.h"

#include <climits>
#include <cstdio>

namespace config {

bool ScanInteger(const std::string& text, int& value) {
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9')
        return false;
    long long number = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // Once the value passes INT_MAX it is pinned at INT_MAX + 1, so long digit runs cannot
        // overflow. After the sign is applied that becomes INT_MIN for negatives and INT_MAX for
        // positives, so "-99999999999" gives INT_MIN.
        number = number * 10 + (text[pos] - '0');
        // Out-of-range counts saturate rather than wrap into surprising values.
        if (number > INT_MAX)
            number = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        number = -number;
    if (number > INT_MAX)
        number = INT_MAX;
    if (number < INT_MIN)
        number = INT_MIN;
    value = static_cast<int>(number);
    return true;
}

int IntegerOr(const std::string& text, int fallback) {
    int value = fallback;
    ScanInteger(text, value);
    return value;
}

std::string NumberedKey(const char* format, int number) {
    char key[64];
    // snprintf cuts keys longer than 63 characters short.
    std::snprintf(key, sizeof key, format, number);
    return key;
}

} // namespace config
