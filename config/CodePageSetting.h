// The code page that setup.ini asks for.
#pragma once

#include "platform/CodePage.h"

#include <string>

namespace config {

/// [GLOBE] codepage of the setup file: "UTF-8" gives UTF-8; anything else, a missing key or
/// a missing file gives GBK.
Encoding ReadCodePageSetting(const std::string& setupPath);

} // namespace config
