// One control that the style option dialog built for an option, kept in creation order.
#pragma once

#include "config/OptionStore.h"

#include <memory>

class QWidget;

/// What an entry of the dialog's control list is; the part number tells its controls apart.
enum OptionKind {
    OPTION_END = 0,
    OPTION_HEAD = 1,     ///< Heading or number label, part 0.
    OPTION_RADIO = 2,    ///< One entry per button, part = button number from 1.
    OPTION_CHECKBOX = 3, ///< Part 0.
    OPTION_EDIT = 4,     ///< Label 1, edit box 2.
    OPTION_FILE = 5,     ///< Label 1, edit box 2, browse button 3.
    OPTION_TEXTAREA = 6, ///< Label 1, multi-line edit box 2.
    OPTION_COLOR = 7,    ///< Label 1, "#" label 0, edit box 2, choose button 3.
    OPTION_SELECT = 8,   ///< Label 1, drop-down list 2.
    OPTION_FONT = 9,     ///< Description label 1, change button 2, value entry 3.
};

struct OptionControl {
    int kind = OPTION_END;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    QWidget* window = nullptr;               ///< Null for the font value entry.
    std::unique_ptr<config::FontValue> font; ///< The font value entry's record.
    int option = 0;                          ///< n of "set<n>".
    int part = 0;
};
