// The product's own texts and addresses, and where setup.ini may override them.
#pragma once

#include <QString>

namespace product {

/// The line of the about box.
inline const char* const kVersionText = "MERLAX 1.0 Beta 版";
/// The help file, relative to the program folder.
inline const char* const kHelpFile = "MERLAX.html";
/// [GLOBE] key of setup.ini that names the home page; the constant below stands in when the
/// key is absent.
inline const char* const kHomePageKey = "homepage";
inline const char* const kDefaultHomePage = "https://merlax.example.org/";

/// The home page address from `setupPath`, or the default when the file or key is missing or
/// the value is empty.
QString ReadHomePage(const char* setupPath);

} // namespace product
