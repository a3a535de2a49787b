// The few configuration reads and writes that the wizard's pages make themselves.
#pragma once

#include <initializer_list>
#include <string>

/// A value of setup.ini in the current directory (the store's marker when missing).
std::string SetupValue(const char* section, const char* key);

struct SettingWrite {
    const char* section;
    const char* key;
    std::string value;
};

/// Changes existing keys of a settings file and saves it; a file that cannot be loaded is
/// left alone. False when nothing could be saved.
bool WriteSettings(const std::string& path, std::initializer_list<SettingWrite> writes);
