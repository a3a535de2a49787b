// A small program folder for the desktop program's tests: setup.ini, one HTML style with a
// list index template, the main settings file and an index style list.
#pragma once

#include "platform/CodePage.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace testing_support {

struct PackageOptions {
    PackageOptions(Encoding encoding_ = Encoding::Gbk, std::string spash_ = "no",
                   std::string homePage_ = "")
        : encoding(encoding_), spash(std::move(spash_)), homePage(std::move(homePage_)) {}
    Encoding encoding;
    std::string spash;    ///< The value of [GLOBE] spash.
    std::string homePage; ///< Written as [GLOBE] homepage when not empty.
};

/// Writes the package into `folder` (ending with "/"), every file in the package's code page
/// with "\r\n" line ends. The settings file is `kMainSettings`.
void WriteProgramPackage(const std::string& folder, const PackageOptions& options = {});

inline constexpr const char* kMainSettings = "settings/main.ini";

/// Lines joined, each ended by "\r\n", in the given code page.
std::string CrlfText(Encoding encoding, std::initializer_list<std::string> utf8Lines);

/// A main settings file (UTF-8 lines given, written in `encoding`); each block can be varied.
struct SettingsBlocks {
    std::string styleName = "书页";
    std::string isCut = "no";
    int indexChecked = 1;
    int titleNameType = 0;
};
std::string SettingsText(Encoding encoding, const SettingsBlocks& blocks);

} // namespace testing_support
