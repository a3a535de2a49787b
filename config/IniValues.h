// Reading numbers out of configuration values.
#pragma once

#include <string>

namespace config {

/// Scans a decimal integer at the start of `text` (leading blanks and a sign allowed,
/// anything after the digits ignored). When `text` does not begin with a number (a marker of
/// a missing key, say) `value` keeps what it held and the result is false.
bool ScanInteger(const std::string& text, int& value);

/// ScanInteger() with `fallback` where no number can be read.
int IntegerOr(const std::string& text, int fallback);

} // namespace config
