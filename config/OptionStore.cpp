// Writing the style option dialog's values and their show texts into an option set file.
#include "config/OptionStore.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "config/OptionNames.h"
#include "config/OptionText.h"
#include "platform/CodePage.h"
#include "platform/MessageSink.h"

#include <utility>

namespace config {

// Only the fields a radio button uses are set; text, selected and font keep their defaults.
OptionValue OptionValue::Radio(int option, int button, bool checked) {
    OptionValue value;
    value.kind = OptionValueKind::Radio;
    value.option = option;
    value.button = button;
    value.checked = checked;
    return value;
}

OptionValue OptionValue::CheckBox(int option, bool checked) {
    OptionValue value;
    value.kind = OptionValueKind::CheckBox;
    value.option = option;
    value.checked = checked;
    return value;
}

namespace {

// Shared by the Edit, File, TextArea and Color factories, which differ only in the kind they pass.
OptionValue TextValue(OptionValueKind kind, int option, std::string text) {
    OptionValue value;
    value.kind = kind;
    value.option = option;
    value.text = std::move(text);
    return value;
}

/// A description text, empty where the description lacks the key: a marker byte must not end
/// up in a show text and from there in the pages.
std::string DescriptionText(const CIniFile& description, const std::string& section,
                            const std::string& key) {
    std::string text = description.GetValue(section, key);
    return text == INI_NOT_FOUND || text == INI_NOT_LOADED ? std::string() : text;
}

/// What one value writes: its type word, its main value key and value, its show text.
struct StoredOption {
    // Compared in StoreOptionValues with the section's stored "type" key before anything of that
    // section is written.
    const char* type;
    const char* valueKey; ///< nullptr for the font, whose keys go unchecked.
    std::string value;
    std::string show;
};

// Turns one dialog value into what it writes. Every show text comes from the option's own section
// in the description file, and a key missing there contributes an empty string.
StoredOption Compose(const OptionValue& value, const CIniFile& description,
                     const std::string& section) {
    const auto show = [&](const std::string& key) {
        return DescriptionText(description, section, key);
    };
    switch (value.kind) {
    case OptionValueKind::Radio:
        return {kTypeRadio, kOptionChecked, std::to_string(value.button),
                show(NumberedKey(kShowKey, value.button))};
    case OptionValueKind::CheckBox:
        // A check box stores "1" or "0" and takes its show text from "show1" or "show0" by the
        // same state.
        return {kTypeCheckbox, kOptionChecked, value.checked ? "1" : "0",
                show(value.checked ? "show1" : "show0")};
    case OptionValueKind::Edit:
        // The entered text goes between the description's "show1" and "show2" texts: with
        // "width=", "px" and the text "20" the show text is "width=20px".
        return {kTypeEdit, kOptionEdit, value.text, show("show1") + value.text + show("show2")};
    case OptionValueKind::File:
        return {kTypeFile, kOptionFileName, value.text, show("show1") + value.text + show("show2")};
    case OptionValueKind::TextArea: {
        // Converted once, so the stored value and the show text both carry grave accents in place
        // of line breaks.
        const std::string text = TextAreaStoredText(value.text);
        return {kTypeTextarea, kOptionText, text, show(kShow) + text};
    }
    case OptionValueKind::Color:
        // The colour is stored as bare digits, and only the show text gets the "#" before them.
        return {kTypeColor, kOptionColor, value.text,
                show("show1") + "#" + value.text + show("show2")};
    case OptionValueKind::Select: {
        const std::string number = std::to_string(value.selected);
        // The show key is kShow followed by the chosen entry's number, so entry 2 reads the key
        // kShow + "2".
        return {kTypeSelect, kOptionSelect, number, show(kShow + number)};
    }
    case OptionValueKind::Font:
        // The font has no single value key; the null key makes StoreOptionValues write the five
        // font keys through StoreFontKeys instead.
        return {kTypeFont, nullptr, {}, show("show1") + value.font.description + show("show2")};
    }
    // Reached only for a kind outside the enumeration.
    return {"", nullptr, {}, {}};
}

// The results of these SetValue calls are ignored, unlike that of the main value key. The size is
// written in decimal, and the flags as "TRUE" or "FALSE".
void StoreFontKeys(CIniFile& store, const std::string& section, const FontValue& font) {
    store.SetValue(section, kOptionFace, font.face);
    store.SetValue(section, kOptionColor, font.color);
    store.SetValue(section, kOptionSize, std::to_string(font.size));
    store.SetValue(section, kOptionUnderline, FlagText(font.underline));
    store.SetValue(section, kOptionItalic, FlagText(font.italic));
}

} // namespace

OptionValue OptionValue::Edit(int option, std::string text) {
    return TextValue(OptionValueKind::Edit, option, std::move(text));
}

OptionValue OptionValue::File(int option, std::string path) {
    return TextValue(OptionValueKind::File, option, std::move(path));
}

OptionValue OptionValue::TextArea(int option, std::string text) {
    return TextValue(OptionValueKind::TextArea, option, std::move(text));
}

OptionValue OptionValue::Color(int option, std::string digits) {
    return TextValue(OptionValueKind::Color, option, std::move(digits));
}

OptionValue OptionValue::Select(int option, int selected) {
    OptionValue value;
    value.kind = OptionValueKind::Select;
    value.option = option;
    value.selected = selected;
    return value;
}

OptionValue OptionValue::Font(int option, FontValue font) {
    OptionValue value;
    value.kind = OptionValueKind::Font;
    value.option = option;
    value.font = std::move(font);
    return value;
}

std::string TextAreaStoredText(const std::string& text) {
    // A lone line feed or carriage return is a line break as well: left in the value it
    // would split the stored line and corrupt the file.
    std::string stored;
    stored.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A carriage return and line feed pair counts as one break: the return is skipped, so only
        // the line feed becomes an accent. "a\r\nb\nc\rd" gives "a`b`c`d".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        stored += (text[i] == '\r' || text[i] == '\n') ? '`' : text[i];
    }
    return stored;
}

// Neither Load result is checked. Every change is made in memory and written only by the final
// Save, so an early return leaves the file on disk as it was.
StoreResult StoreOptionValues(const std::string& optionSetPath, const std::string& descriptionPath,
                              const std::vector<OptionValue>& values) {
    CIniFile store;
    CIniFile description;
    store.Load(optionSetPath);
    description.Load(descriptionPath);

    for (const OptionValue& value : values) {
        // An unchecked radio button leaves its option as stored.
        if (value.kind == OptionValueKind::Radio && !value.checked)
            continue;
        const std::string section = NumberedKey(kOptionSection, value.option);
        const StoredOption stored = Compose(value, description, section);
        // The test runs before anything of this section is written. Sections changed for earlier
        // values in the loop are dropped with the unsaved store.
        if (store.GetValue(section, kType) != stored.type) {
            ShowMessage(CodePage::Text("配置文件选项错误!"), CodePage::Text("出错"));
            return StoreResult::TypeMismatch;
        }
        if (stored.valueKey) {
            // A result of -2 is taken as the value key missing from the section.
            if (store.SetValue(section, stored.valueKey, stored.value) == -2) {
                ShowMessage(CodePage::Text("配置文件类型与值不匹配"), CodePage::Text("出错"));
                return StoreResult::ValueKeyMissing;
            }
        } else {
            StoreFontKeys(store, section, value.font);
        }
        // Written for every kind, the font included, after its value keys.
        store.SetValue(section, kShow, stored.show);
    }
    // Only a Save result of 1 counts as stored.
    return store.Save() == 1 ? StoreResult::Stored : StoreResult::SaveFailed;
}

} // namespace config
