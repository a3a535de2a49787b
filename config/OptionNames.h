// Names of the sections and keys of option description and option set files.
#pragma once

namespace config {

// [GLOBE] of both files.
inline constexpr const char* kStyleName = "stylename";
inline constexpr const char* kOptionsCount = "optionscount";

// One section per option, numbered from 1: "set1", "set2", ...
inline constexpr const char* kOptionSection = "set%d";

// Keys of an option section (kType "type" is shared with the settings file).
inline constexpr const char* kShow = "show";
inline constexpr const char* kShowKey = "show%d";
inline constexpr const char* kOptionChecked = "checked";
inline constexpr const char* kOptionEdit = "edit";
inline constexpr const char* kOptionFileName = "filename";
inline constexpr const char* kOptionText = "text";
inline constexpr const char* kOptionColor = "color";
inline constexpr const char* kOptionSelect = "select";
inline constexpr const char* kOptionFace = "face";
inline constexpr const char* kOptionSize = "size";
inline constexpr const char* kOptionUnderline = "underline";
inline constexpr const char* kOptionItalic = "italic";

// Type words.
inline constexpr const char* kTypeRadio = "radio";
inline constexpr const char* kTypeCheckbox = "checkbox";
inline constexpr const char* kTypeEdit = "edit";
inline constexpr const char* kTypeFile = "file";
inline constexpr const char* kTypeTextarea = "textarea";
inline constexpr const char* kTypeColor = "color";
inline constexpr const char* kTypeSelect = "select";
inline constexpr const char* kTypeFont = "font";

// Flags as stored; on reading only "TRUE" counts as set.
inline constexpr const char* kTrue = "TRUE";
inline constexpr const char* kFalse = "FALSE";

} // namespace config
