// Reading the start line of an option block and deciding whether the block is shown.
#pragma once

#include <string>
#include <string_view>

class CIniFile;

namespace options {

inline constexpr std::string_view kStartText = "<MERLAX type=\"set\"";
inline constexpr std::string_view kEndText = "</MERLAX type=\"set\">";

enum class OptionKind { Unknown, Radio, Checkbox, Edit, Textarea, File, Color, Select, Font };

enum class OptionAction {
    None,
    ShowThis,
    ShowDisplay,
    ShowEdit,
    ShowText,
    ShowFile,
    ShowCheckedId,
    ShowTitle,
    ShowHtmlTag,
    ShowHtml,
    ShowCss,
};

/// What a start line says about its block.
struct OptionBlock {
    OptionKind kind = OptionKind::Unknown;
    std::string section; ///< "set" followed by the setid text.
    std::string condition;
    std::string checkedId;
    OptionAction action = OptionAction::None; ///< The first action of its kind in the line.
};

/// Reads a start line. A line naming no known kind gives kind Unknown; one naming no action
/// of its kind gives action None.
OptionBlock ReadStartLine(std::string_view line);

/// Whether the block is shown for the values in `values`. Unknown kinds and conditions are
/// never shown; missing keys read as the store's markers, which equal no number or "".
bool IsShown(const OptionBlock& block, const CIniFile& values);

/// Radio, checkbox, file and color blocks without an action keep their lines; the other kinds
/// drop the block.
bool KeepsLinesWithoutAction(OptionKind kind);

} // namespace options
