// Names of the configuration files, sections and keys that the system reads or writes.
#pragma once

#include <string>

namespace config {

// setup.ini, opened by its relative name in the program folder.
inline constexpr const char* kSetupFile = "setup.ini";

// Sections.
inline constexpr const char* kGlobe = "GLOBE";
inline constexpr const char* kMGuide = "MGUIDE";
inline constexpr const char* kHtml = "HTML";
inline constexpr const char* kXml = "XML";
inline constexpr const char* kFile = "FILE";
inline constexpr const char* kSetOpt = "SETOPT";
inline constexpr const char* kCopyFile = "COPYFILE";
inline constexpr const char* kStyle = "STYLE";
inline constexpr const char* kFileCut = "FILECUT";
inline constexpr const char* kIndexSet = "INDEXSET";
inline constexpr const char* kOtherSet = "OTHERSET";

// setup.ini: [GLOBE] and [MGUIDE].
inline constexpr const char* kSpash = "spash";
inline constexpr const char* kStyleIndex = "styleindex";
inline constexpr const char* kDefaultSet = "defaultset";
inline constexpr const char* kIndexFile = "indexfile";
inline constexpr const char* kCodePage = "codepage"; ///< "UTF-8" or anything else for GBK.
inline constexpr const char* kSetFile = "setfile";   ///< Also [STYLE] setfile.
inline constexpr const char* kFileType = "filetype";

// Style index file: [GLOBE], [HTML], [XML].
inline constexpr const char* kVersion = "version";
inline constexpr const char* kPreview = "preview";
inline constexpr const char* kHtmlCount = "htmlcount";
inline constexpr const char* kXmlCount = "xmlcount";
inline constexpr const char* kNameKey = "name%d";
inline constexpr const char* kFileKey = "file%d";

// Style setup file: [FILE].
inline constexpr const char* kModFile = "modfile";
inline constexpr const char* kIndexModFile = "indexmodfile";
inline constexpr const char* kPreviewFile = "previewfile"; ///< Also [STYLE] previewfile.
inline constexpr const char* kOptionSet = "optionset";
inline constexpr const char* kDefaultOptionSet = "defaultoptionset";
inline constexpr const char* kPreviewInIe = "previewinie";

// Style setup file: [SETOPT].
inline constexpr const char* kBeSetFileCount = "besetfilecount";
inline constexpr const char* kSetFileKey = "setfile%d";
inline constexpr const char* kOutFileKey = "outfile%d";

// Style setup file: [COPYFILE].
inline constexpr const char* kNewDirCount = "newdircount";
inline constexpr const char* kDirKey = "dir%d";
inline constexpr const char* kCpFileCount = "cpfilecount";
inline constexpr const char* kSrcKey = "src%d";
inline constexpr const char* kObjKey = "obj%d";

// Index style list and file type list (read with GetKeyValue).
inline constexpr const char* kCount = "count";
inline constexpr const char* kDesKey = "des%d";
inline constexpr const char* kExnKey = "exn%d";

// Settings file: [STYLE].
inline constexpr const char* kType = "type";
inline constexpr const char* kId = "id";
inline constexpr const char* kName = "name";
inline constexpr const char* kHtmlId = "htmlid";
inline constexpr const char* kXmlId = "xmlid";
inline constexpr const char* kSetFileDefault = "default";
inline constexpr const char* kTypeHtml = "HTML";
inline constexpr const char* kTypeXml = "XML";

// Settings file: [FILECUT].
inline constexpr const char* kIsCut = "iscut";
inline constexpr const char* kMoreThan = "morethan";
inline constexpr const char* kWay = "way";
inline constexpr const char* kCutSize = "cutsize";
inline constexpr const char* kCutFlag = "cutflag";
inline constexpr const char* kWord1 = "word1";
inline constexpr const char* kWord2 = "word2";
inline constexpr const char* kDistance = "distance";

// Settings file: [INDEXSET].
inline constexpr const char* kChecked = "checked";
inline constexpr const char* kIndexId = "indexid";

// Settings file: [OTHERSET].
inline constexpr const char* kTmpDir = "tmpdir";
inline constexpr const char* kFileNameType = "filenametype";
inline constexpr const char* kTitleNameType = "titlenametype";
inline constexpr const char* kTitleLines = "titlelines";

/// A numbered key such as "file%d" with n: "file0", "file12".
std::string NumberedKey(const char* format, int number);

} // namespace config
