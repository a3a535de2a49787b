// The rules that derive names and titles from a text's path or from its first lines.
#pragma once

#include <cstddef>
#include <string>

class InputFile;

namespace name_rules {

/// Upper bound on a title made of whole lines, so that a huge line or line count cannot
/// exhaust memory; ordinary titles are far below it.
inline constexpr size_t kTitleLinesLimit = 1 << 20;

enum class Delimiters { Title, FileName };

/// The text between the last "/" and the last "." of `path`; the whole file-name part when no
/// "." follows the last "/".
std::string NameWithoutExtension(const std::string& path);

/// The first line of `in` up to the first delimiter of the set, read piece by piece and no
/// further than needed; "" for an empty file.
std::string FirstSentence(InputFile& in, Delimiters set);

/// The first `count` lines of `in`, each followed by "\r\n"; "" when count is 0 or less. A
/// title reaching kTitleLinesLimit bytes ends there, at a character start, with "\r\n".
std::string FirstLines(InputFile& in, int count);

} // namespace name_rules
