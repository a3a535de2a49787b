// Filling the fixed summary sentences with values.
#pragma once

#include <initializer_list>
#include <string>

namespace settings {

/// `pattern` (UTF-8, as written in the source) in the current code page with each "%s" or
/// "%d" replaced, in order, by the next of `values` (already text, inserted as bytes). Marks
/// without a value are left as they are.
std::string FillSentence(const char* pattern, std::initializer_list<std::string> values);

} // namespace settings
