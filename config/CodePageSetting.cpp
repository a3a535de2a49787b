/*
 * Only an exact [GLOBE] codepage of UTF-8 selects UTF-8; anything else, even an unread file, gives
 * GBK.
 */
#include "config/CodePageSetting.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"

namespace config {

Encoding ReadCodePageSetting(const std::string& setupPath) {
    CIniFile setup;
    setup.Load(setupPath);
    return setup.GetValue(kGlobe, kCodePage) == "UTF-8" ? Encoding::Utf8 : Encoding::Gbk;
}

} // namespace config
