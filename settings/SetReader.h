// Reads one settings file into its four records, each with its summary sentences.
#pragma once

#include "settings/SettingsRecords.h"

#include <string>
#include <utility>

/// Holds only the settings file path. Every call loads the files it needs afresh and closes
/// them again, so a record always describes the files as they are at that moment.
class CSetReader {
public:
    explicit CSetReader(std::string settingsPath) : m_path(std::move(settingsPath)) {}

    /// Replaces the settings file path.
    void SetPath(const std::string& settingsPath) { m_path = settingsPath; }
    const std::string& Path() const { return m_path; }

    /// The style in force, resolved through the style index file at `styleIndexPath` and the
    /// style's setup file. When the settings file cannot be opened a warning is shown and an
    /// empty record (id 0) returned; unreadable later files leave marker bytes in the fields.
    StyleSettings ReadStyle(const std::string& styleIndexPath) const;
    /// The splitting rule. When the settings file cannot be opened a warning is shown and an
    /// empty record returned.
    CutSettings ReadCut() const;
    /// The index choice; an index style is looked up through setup.ini in the current
    /// directory. An unreadable settings file reads as mode 0, without a message.
    IndexSettings ReadIndex() const;
    /// Temporary folder, naming and title rules. An unreadable settings file gives an empty
    /// folder and zeros, without a message.
    OtherSettings ReadOther() const;
    /// The show texts of an option set file, each after a tab; a fixed sentence when the file
    /// cannot be opened. A count larger than the file's size in bytes is taken as that size.
    std::string OptionSummary(const std::string& optionSetPath) const;

private:
    std::string m_path;
};
