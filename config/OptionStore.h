// Writing the style option dialog's values and their show texts into an option set file.
#pragma once

#include <string>
#include <vector>

/// The result with which the style option dialog ends after a style option file was loaded;
/// its opener then shows the dialog again on the same files.
inline constexpr int OPTION_DIALOG_RELOAD = 11;

namespace config {

/// The value of one font option as the dialog holds it.
struct FontValue {
    std::string face;
    std::string color; ///< As stored: "#" and six digits after the font chooser ran.
    std::string description;
    int size = 0; ///< Tenths of a point.
    bool underline = false;
    bool italic = false;
};

enum class OptionValueKind { Radio, CheckBox, Edit, File, TextArea, Color, Select, Font };

/// One value-bearing control of the dialog, listed in creation order.
struct OptionValue {
    OptionValueKind kind = OptionValueKind::Edit;
    int option = 0;       ///< n of the section "set<n>".
    int button = 0;       ///< Radio: the button's number, from 1.
    bool checked = false; ///< Radio button and check box.
    std::string text;     ///< Edit, file, colour; text area with lines joined by "\r\n".
    int selected = -1;    ///< Select: the chosen entry from 0, -1 when none.
    FontValue font;

    static OptionValue Radio(int option, int button, bool checked);
    static OptionValue CheckBox(int option, bool checked);
    static OptionValue Edit(int option, std::string text);
    static OptionValue File(int option, std::string path);
    static OptionValue TextArea(int option, std::string text);
    static OptionValue Color(int option, std::string digits);
    static OptionValue Select(int option, int selected);
    static OptionValue Font(int option, FontValue font);
};

enum class StoreResult {
    Stored,          ///< Every value stored and the file saved.
    TypeMismatch,    ///< "配置文件选项错误!" shown; the file is unchanged.
    ValueKeyMissing, ///< "配置文件类型与值不匹配" shown; the file is unchanged.
    SaveFailed,      ///< The values could not be written; the file is unchanged, no message.
};

/// Stores `values` into the option set file at `optionSetPath`, composing each show text from
/// the option description file at `descriptionPath`. Stops at the first option whose stored
/// type differs or whose value key is missing, shows the matching message and saves nothing.
/// Unreadable files are not reported here: they fail the type test.
StoreResult StoreOptionValues(const std::string& optionSetPath, const std::string& descriptionPath,
                              const std::vector<OptionValue>& values);

/// Text area text as stored: every line break becomes one grave accent (0x60).
std::string TextAreaStoredText(const std::string& text);

} // namespace config
