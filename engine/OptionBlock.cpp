/*
 * Parses the start line of an option block into its kind, settings section, condition, checked id
 * and action, then decides from stored settings whether the block is shown. ReadStartLine finds
 * the kind first, then looks only through that kind's action list. As a result, an action text
 * understood only by other kinds leaves the action as None. IsShown reads one key from the block's
 * section, chosen by kind, and tests it against the condition. KeepsLinesWithoutAction tells
 * callers what to do with a block whose line names no action.
 */
#include "engine/OptionBlock.h"

#include "config/IniFile.h"
#include "engine/TemplateLine.h"

#include <array>
#include <span>
#include <utility>

namespace options {

namespace {

using KindId = std::pair<std::string_view, OptionKind>;
// The first id text found in this order wins. For example, a line holding both id="radio" and
// id="select" is read as a Radio block.
constexpr std::array<KindId, 8> kKinds = {{
    {"id=\"radio\"", OptionKind::Radio},
    {"id=\"checkbox\"", OptionKind::Checkbox},
    {"id=\"edit\"", OptionKind::Edit},
    {"id=\"textarea\"", OptionKind::Textarea},
    {"id=\"file\"", OptionKind::File},
    {"id=\"color\"", OptionKind::Color},
    {"id=\"select\"", OptionKind::Select},
    {"id=\"font\"", OptionKind::Font},
}};

using ActionText = std::pair<std::string_view, OptionAction>;

constexpr ActionText kThis = {"action=\"showthis\"", OptionAction::ShowThis};
constexpr ActionText kDisplay = {"action=\"showdisplay\"", OptionAction::ShowDisplay};
constexpr ActionText kFile = {"action=\"showfile\"", OptionAction::ShowFile};

constexpr std::array<ActionText, 1> kPlainActions = {kThis};
constexpr std::array<ActionText, 3> kEditActions = {
    kThis, kDisplay, ActionText{"action=\"showedit\"", OptionAction::ShowEdit}};
constexpr std::array<ActionText, 3> kTextareaActions = {
    kThis, kDisplay, ActionText{"action=\"showtext\"", OptionAction::ShowText}};
constexpr std::array<ActionText, 2> kFileActions = {kThis, kFile};
constexpr std::array<ActionText, 4> kSelectActions = {
    kThis, kDisplay, ActionText{"action=\"showcheckedid\"", OptionAction::ShowCheckedId},
    ActionText{"action=\"showtitle\"", OptionAction::ShowTitle}};
constexpr std::array<ActionText, 4> kFontActions = {
    kThis, ActionText{"action=\"showhtmltag\"", OptionAction::ShowHtmlTag},
    ActionText{"action=\"showhtml\"", OptionAction::ShowHtml},
    ActionText{"action=\"showcss\"", OptionAction::ShowCss}};

// The actions a kind understands, in the order they are tried; showthis always comes first.
std::span<const ActionText> ActionsOf(OptionKind kind) {
    switch (kind) {
    case OptionKind::Edit:
        return kEditActions;
    case OptionKind::Textarea:
        return kTextareaActions;
    case OptionKind::File:
    // Color shares File's actions, so a color block understands only showthis and showfile.
    case OptionKind::Color:
        return kFileActions;
    case OptionKind::Select:
        return kSelectActions;
    case OptionKind::Font:
        return kFontActions;
    case OptionKind::Radio:
    case OptionKind::Checkbox:
        return kPlainActions;
    // Unknown kinds get an empty list, which leaves the action None.
    case OptionKind::Unknown:
        break;
    }
    return {};
}

// "notnull"/"isnull" on one stored value; any other condition hides the block.
bool NullTest(const std::string& condition, const std::string& value) {
    if (condition == "notnull")
        return !value.empty();
    if (condition == "isnull")
        return value.empty();
    return false;
}

// "checked"/"unchecked" against the choice named in the line.
bool ChoiceTest(const std::string& condition, const std::string& value,
                const std::string& checkedId) {
    if (condition == "checked")
        return value == checkedId;
    if (condition == "unchecked")
        return value != checkedId;
    return false;
}

} // namespace

OptionBlock ReadStartLine(std::string_view line) {
    OptionBlock block;
    for (const auto& [text, kind] : kKinds) {
        if (tmpl::Contains(line, text)) {
            block.kind = kind;
            break;
        }
    }
    // For example, setid="3" makes IsShown read its keys from section "set3".
    block.section = "set" + tmpl::Attribute(line, "setid");
    block.condition = tmpl::Attribute(line, "condition");
    block.checkedId = tmpl::Attribute(line, "checkedid");
    for (const auto& [text, action] : ActionsOf(block.kind)) {
        if (tmpl::Contains(line, text)) {
            block.action = action;
            break;
        }
    }
    return block;
}

bool IsShown(const OptionBlock& block, const CIniFile& values) {
    // Each test reads from the block's own section. Which key it reads depends only on the kind.
    auto value = [&](const char* key) { return values.GetValue(block.section, key); };
    switch (block.kind) {
    case OptionKind::Radio:
        // "checked" shows the block when the stored value equals checkedid, such as a stored 2
        // with checkedid="2". "unchecked" shows it for every other stored value.
        return ChoiceTest(block.condition, value("checked"), block.checkedId);
    case OptionKind::Checkbox:
        // Checkbox compares the stored value with "1" and "0" and ignores checkedid. Any other
        // stored text hides the block under both conditions.
        if (block.condition == "checked")
            return value("checked") == "1";
        if (block.condition == "unchecked")
            return value("checked") == "0";
        return false;
    case OptionKind::Edit:
        return NullTest(block.condition, value("edit"));
    case OptionKind::Textarea:
        return NullTest(block.condition, value("text"));
    case OptionKind::File:
        return NullTest(block.condition, value("filename"));
    case OptionKind::Color:
        return NullTest(block.condition, value("color"));
    case OptionKind::Select:
        // Condition "no" shows the block without reading any value. Otherwise the stored select
        // value is compared with checkedid as for Radio, and any other condition hides the block.
        return block.condition == "no" ||
               ChoiceTest(block.condition, value("select"), block.checkedId);
    case OptionKind::Font:
        return NullTest(block.condition, value("face"));
    case OptionKind::Unknown:
        break;
    }
    return false;
}

bool KeepsLinesWithoutAction(OptionKind kind) {
    return kind == OptionKind::Radio || kind == OptionKind::Checkbox || kind == OptionKind::File ||
           kind == OptionKind::Color;
}

} // namespace options
