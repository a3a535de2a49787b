// Recognising the system's tags in a template line.
#pragma once

#include <string>
#include <string_view>

namespace tmpl {

inline constexpr std::string_view kOpener = "<MERLAX";
inline constexpr std::string_view kCloser = "</MERLAX>";

/// Whether the line holds `text` where a character starts.
bool Contains(std::string_view line, std::string_view text);

/// The value of attribute `name` (name="value"): the text between the first `name="` of the
/// line and the next double quote; empty when either is missing.
std::string Attribute(std::string_view line, std::string_view name);

/// A tag line split around its tag: the text before the first opener and the text after the
/// first closer behind it. Without a closer the tag runs to the end of the line.
struct TagSplit {
    std::string_view prefix;
    std::string_view suffix;
};
TagSplit SplitTag(std::string_view line);

/// Every occurrence of `from` replaced by `to`, scanning character by character.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace tmpl
