// Small helpers the settings pages share for reading and writing settings values.
#pragma once

#include <string>

class CIniFile;
class QComboBox;
class QWidget;

namespace sheet {

/// The leading integer of a value, or `fallback` when it does not start with one.
int ReadInteger(const CIniFile& file, const char* section, const char* key, int fallback = 0);

/// `value`, or an empty text where a lookup gave a marker byte: it must not land in a file.
std::string Written(const std::string& value);

/// Saves a loaded file and closes it; a loaded file that could not be written is reported.
/// A file that was never loaded is left alone silently.
void SaveAndClose(QWidget* parent, CIniFile& file);

/// Selects `position` of the list, or nothing when the list has no such entry.
void SelectPosition(QComboBox* list, int position);

} // namespace sheet
