// The few configuration reads and writes that the wizard's pages make themselves.
#include "wizard/GuideSettings.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"

// Each call loads setup, reads one value and closes it again. The load result is not checked.
std::string SetupValue(const char* section, const char* key) {
    CIniFile setup;
    setup.Load(config::kSetupFile);
    std::string value = setup.GetValue(section, key);
    setup.Close();
    return value;
}

// Writes are applied in list order. The result is false when the file fails to load, in which case
// nothing is written, or when Save does not return 1.
bool WriteSettings(const std::string& path, std::initializer_list<SettingWrite> writes) {
    CIniFile settings;
    if (settings.Load(path) != 1)
        return false;
    for (const SettingWrite& write : writes)
        settings.SetValue(write.section, write.key, write.value);
    const bool saved = settings.Save() == 1;
    settings.Close();
    return saved;
}
