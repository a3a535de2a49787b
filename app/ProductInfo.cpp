// Reads the product addresses that setup.ini may override.
#include "app/ProductInfo.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "platform/ui/TextCodec.h"

namespace product {

QString ReadHomePage(const char* setupPath) {
    CIniFile setup;
    setup.Load(setupPath);
    const std::string value = setup.GetValue(config::kGlobe, kHomePageKey);
    if (value == INI_NOT_LOADED || value == INI_NOT_FOUND || value.empty())
        return QString::fromUtf8(kDefaultHomePage);
    return ToQt(value);
}

} // namespace product
