// Checks the shipped package in the repository's data folder: encoding and line ends of every
// file, complete settings and option files, and every path that the configuration names.
#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "config/IniValues.h"
#include "platform/CodePage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::CodePageScope;
using testing_support::ReadBytes;

// The fixture folder is tests/fixtures, so the package lies two levels up; derived by text
// because the fixture folder need not exist.
std::string DataDir() {
    // One parent_path turns tests/fixtures into tests, and the next gives the repository root,
    // which holds data. The trailing "/" lets callers append relative names by plain
    // concatenation.
    const std::filesystem::path tests = std::filesystem::path(MERLAX_FIXTURE_DIR).parent_path();
    return (tests.parent_path() / "data").string() + "/";
}

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size check comes first, so the offset subtraction cannot wrap when the tail is longer
    // than the text.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsPicture(const std::string& name) {
    // Only the .png extension marks a picture; every other file is checked as text.
    return EndsWith(name, ".png");
}

// Package files relative to the data folder; the folder's build and repository files are not
// part of the package.
std::vector<std::string> PackageFiles() {
    // Names are relative to the data folder and "/"-separated through generic_string, and they are
    // sorted so failures come in a stable order. Only the two exact top-level names are left out,
    // so a nested "x/CMakeLists.txt" would still count.
    std::vector<std::string> files;
    const std::filesystem::path root(DataDir());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().lexically_relative(root).generic_string();
        if (name != "CMakeLists.txt" && name != ".gitattributes")
            files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool PackageHas(const std::string& path) {
    // Only a regular file counts; a folder of that name returns false.
    return std::filesystem::is_regular_file(DataDir() + path);
}

// Relative, "/"-separated and inside its base folder.
bool IsInsidePath(const std::string& path) {
    // Empty text, a leading "/" and any backslash are rejected before the components are looked
    // at. Then any ".." component fails, so "css/a.css" passes and "css/../a.css" does not.
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos)
        return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..")
            return false;
    return true;
}

bool Found(const std::string& value) {
    // Both sentinel values count as absent, whether the key is missing or the file never loaded.
    return value != INI_NOT_FOUND && value != INI_NOT_LOADED;
}

std::string Numbered(const char* format, int n) {
    return config::NumberedKey(format, n);
}

// Valid UTF-8 that holds a character of three or more bytes, as every Chinese character is.
// GBK text passes as UTF-8 now and then, but then in two-byte characters almost always.
bool LooksLikeUtf8Chinese(const std::string& bytes) {
    // Characters are walked by their UTF-8 length. A one-byte step over a byte of 0x80 or more
    // means the bytes are not valid UTF-8, which gives false at once. Valid text gives true only
    // if at least one character is three or more bytes long.
    bool wide = false;
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t length = CodePage::CharLength(Encoding::Utf8, bytes, pos);
        if (length == 1 && static_cast<unsigned char>(bytes[pos]) >= 0x80)
            return false;
        wide = wide || length >= 3;
        pos += length;
    }
    return wide;
}

// The section names of a configuration file, without brackets, in file order.
std::vector<std::string> SectionNames(const std::string& bytes) {
    // Lines are split on "\n" and one trailing "\r" is dropped. A line counts only if it starts
    // with "[" and ends with "]" with something between, so "[]" and an indented header are
    // skipped; a last line without a line end still counts.
    std::vector<std::string> names;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > 2 && line.front() == '[' && line.back() == ']')
            names.push_back(line.substr(1, line.size() - 2));
        start = end + 1;
    }
    return names;
}

std::vector<std::string> Lines(const std::string& bytes) {
    // Splits the same way as SectionNames but keeps every line. A final line end adds no empty
    // line, and empty input gives no lines; "a\n\n" gives "a" and "".
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A configuration file of the package, loaded for the life of the object.
class PackageIni {
public:
    explicit PackageIni(const std::string& path) : m_path(path) {
        // A failed load is recorded but does not stop the test, so later checks go on and fail on
        // their own.
        EXPECT_EQ(m_ini.Load(DataDir() + path), 1) << path;
    }
    std::string Get(const char* section, const std::string& key) const {
        return m_ini.GetValue(section, key);
    }
    std::string GetKey(const std::string& key) const { return m_ini.GetKeyValue(key); }
    int Count(const char* section, const char* key) const {
        // value starts at -1, and a failed scan leaves it there, so loops over 1..count or
        // 0..count run zero times after the failure is recorded.
        int value = -1;
        EXPECT_TRUE(config::ScanInteger(Get(section, key), value)) << m_path << " " << key;
        return value;
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    CIniFile m_ini;
};

struct StyleRef {
    std::string setupFile;
    // True for styles from the index list, which have no page template and so no mod file key.
    bool indexOnly;
    std::string type; ///< "HTML" or "XML" for page styles.
};

// Every style of the package: page styles from the style index, index styles from the list.
std::vector<StyleRef> Styles() {
    // Page styles come from the style index, numbered from 0 in sections named by type and counted
    // by the matching count key. Index styles come from the index list, numbered from 1. The
    // list's count is scanned unchecked, so an unreadable count yields no index styles.
    std::vector<StyleRef> styles;
    const PackageIni setup(config::kSetupFile);
    const PackageIni index(setup.Get(config::kGlobe, config::kStyleIndex));
    for (const char* type : {config::kTypeHtml, config::kTypeXml}) {
        // This compares pointers, which matches because type is taken from that same constant in
        // the loop above.
        const char* countKey = type == config::kTypeHtml ? config::kHtmlCount : config::kXmlCount;
        const int count = index.Count(config::kGlobe, countKey);
        for (int n = 0; n < count; ++n)
            styles.push_back({index.Get(type, Numbered(config::kFileKey, n)), false, type});
    }
    const PackageIni list(setup.Get(config::kGlobe, config::kIndexFile));
    int count = 0;
    config::ScanInteger(list.GetKey(config::kCount), count);
    for (int n = 1; n <= count; ++n)
        styles.push_back({list.GetKey(Numbered(config::kFileKey, n)), true, ""});
    return styles;
}

TEST(ShippedPackage, TextFilesAreGbkWithCrlfLineEnds) {
    // GBK is the code page, so every text file must convert to UTF-8 from GBK, must not look like
    // UTF-8 Chinese, must use "\r\n" pairs only, and must end with one.
    const CodePageScope gbk(Encoding::Gbk);
    const std::vector<std::string> files = PackageFiles();
    // More than thirty files, so a data folder that is empty or misplaced fails here instead of
    // passing with nothing to check.
    ASSERT_GT(files.size(), 30u);
    for (const std::string& name : files) {
        if (IsPicture(name))
            continue;
        const std::string bytes = ReadBytes(DataDir() + name);
        ASSERT_FALSE(bytes.empty()) << name;
        std::string utf8;
        EXPECT_TRUE(CodePage::ToUtf8(bytes, utf8)) << name << " is not GBK";
        // Chinese text stored as UTF-8 often passes as GBK by chance.
        EXPECT_FALSE(LooksLikeUtf8Chinese(bytes)) << name << " looks like UTF-8";
        // A "\r" must be followed by "\n" and a "\n" preceded by "\r", so "a\nb" fails at offset
        // 1. Only the first bad byte of each file is reported.
        for (size_t i = 0; i < bytes.size(); ++i) {
            const bool crBeforeLf =
                bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
            const bool lfAfterCr = bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r';
            if ((bytes[i] == '\r' && !crBeforeLf) || (bytes[i] == '\n' && !lfAfterCr)) {
                ADD_FAILURE() << name << ": lone line-end byte at offset " << i;
                break;
            }
        }
        EXPECT_TRUE(EndsWith(bytes, "\r\n")) << name << " lacks a final line end";
    }
}

TEST(ShippedPackage, PicturesArePng) {
    int pictures = 0;
    for (const std::string& name : PackageFiles()) {
        if (!IsPicture(name))
            continue;
        ++pictures;
        // The first eight bytes must be the standard PNG signature; substr gives fewer bytes for a
        // shorter file and so fails.
        EXPECT_EQ(ReadBytes(DataDir() + name).substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
    }
    EXPECT_GE(pictures, 4);
}

TEST(ShippedPackage, PathsNamedBySetupAndListsExist) {
    const PackageIni setup(config::kSetupFile);
    // Each path the setup names must be relative, must stay inside the data folder, and must exist
    // as a file.
    for (const auto& [section, key] :
         std::vector<std::pair<const char*, const char*>>{{config::kGlobe, config::kStyleIndex},
                                                          {config::kGlobe, config::kDefaultSet},
                                                          {config::kGlobe, config::kIndexFile},
                                                          {config::kMGuide, config::kSetFile},
                                                          {config::kMGuide, config::kStyleIndex},
                                                          {config::kMGuide, config::kFileType}}) {
        const std::string path = setup.Get(section, key);
        EXPECT_TRUE(IsInsidePath(path) && PackageHas(path))
            << section << " " << key << ": " << path;
    }
    // The kSpash key must read exactly "yes".
    EXPECT_EQ(setup.Get(config::kGlobe, config::kSpash), "yes");

    // The style index needs a version, an existing preview, and at least one HTML and one XML
    // style, each with a name and an existing file numbered from 0.
    const PackageIni index(setup.Get(config::kGlobe, config::kStyleIndex));
    EXPECT_TRUE(Found(index.Get(config::kGlobe, config::kVersion)));
    EXPECT_TRUE(PackageHas(index.Get(config::kGlobe, config::kPreview)));
    EXPECT_GE(index.Count(config::kGlobe, config::kHtmlCount), 1);
    EXPECT_GE(index.Count(config::kGlobe, config::kXmlCount), 1);
    for (const char* type : {config::kTypeHtml, config::kTypeXml}) {
        const char* countKey = type == config::kTypeHtml ? config::kHtmlCount : config::kXmlCount;
        for (int n = 0; n < index.Count(config::kGlobe, countKey); ++n) {
            EXPECT_TRUE(Found(index.Get(type, Numbered(config::kNameKey, n)))) << type << n;
            EXPECT_TRUE(PackageHas(index.Get(type, Numbered(config::kFileKey, n)))) << type << n;
        }
    }

    // The index list is numbered from 1 to its count, with at least two entries.
    const PackageIni list(setup.Get(config::kGlobe, config::kIndexFile));
    int count = 0;
    EXPECT_TRUE(config::ScanInteger(list.GetKey(config::kCount), count));
    EXPECT_GE(count, 2);
    for (int n = 1; n <= count; ++n) {
        EXPECT_TRUE(Found(list.GetKey(Numbered(config::kNameKey, n)))) << n;
        EXPECT_TRUE(PackageHas(list.GetKey(Numbered(config::kFileKey, n)))) << n;
    }

    // The wizard prefixes each extension with "*.", so an extension holds no wildcard.
    const PackageIni types(setup.Get(config::kMGuide, config::kFileType));
    // count is reset because a failed scan leaves it unchanged, and it still holds the index
    // list's count.
    count = 0;
    EXPECT_TRUE(config::ScanInteger(types.GetKey(config::kCount), count));
    EXPECT_GE(count, 1);
    for (int n = 1; n <= count; ++n) {
        EXPECT_TRUE(Found(types.GetKey(Numbered(config::kDesKey, n)))) << n;
        const std::string extension = types.GetKey(Numbered(config::kExnKey, n));
        // An extension must be present and non-empty and hold no "*", "?" or ".", so "txt" passes
        // and "*.txt" fails.
        EXPECT_TRUE(Found(extension) && !extension.empty() &&
                    extension.find_first_of("*?.") == std::string::npos)
            << "exn" << n << ": " << extension;
    }
}

TEST(ShippedPackage, PathsNamedByStyleSetupFilesExist) {
    // At least four styles across page and index styles; each style's file keys must name existing
    // files inside the folder.
    const std::vector<StyleRef> styles = Styles();
    ASSERT_GE(styles.size(), 4u);
    for (const StyleRef& style : styles) {
        SCOPED_TRACE(style.setupFile);
        const PackageIni setup(style.setupFile);
        std::vector<const char*> keys = {config::kIndexModFile, config::kPreviewFile,
                                         config::kOptionSet, config::kDefaultOptionSet};
        // Only page styles name a page template, so only they are checked for the mod file key.
        if (!style.indexOnly)
            keys.push_back(config::kModFile);
        for (const char* key : keys) {
            const std::string path = setup.Get(config::kFile, key);
            EXPECT_TRUE(IsInsidePath(path) && PackageHas(path)) << key << ": " << path;
        }
        const std::string sample = setup.Get(config::kFile, config::kPreviewInIe);
        // The preview-in-IE key holds either "0" or the path of an existing sample.
        EXPECT_TRUE(sample == "0" || PackageHas(sample)) << "previewinie: " << sample;

        // Each option source and output pair must name two distinct existing files, with the
        // output inside the folder. The outputs are gathered to check the templates below.
        std::set<std::string> outputs;
        for (int k = 1; k <= setup.Count(config::kSetOpt, config::kBeSetFileCount); ++k) {
            const std::string source = setup.Get(config::kSetOpt, Numbered(config::kSetFileKey, k));
            const std::string output = setup.Get(config::kSetOpt, Numbered(config::kOutFileKey, k));
            EXPECT_TRUE(PackageHas(source)) << "setfile" << k << ": " << source;
            EXPECT_TRUE(IsInsidePath(output) && PackageHas(output)) << "outfile" << k;
            EXPECT_NE(source, output) << "pair " << k << " would overwrite its own source";
            outputs.insert(output);
        }
        // The templates in use are the ones the options produce, when the style has options.
        if (!outputs.empty()) {
            // count returns 0 or 1 here, so the template in use must be one of the produced
            // outputs.
            EXPECT_TRUE(outputs.count(setup.Get(config::kFile, config::kIndexModFile)));
            if (!style.indexOnly) {
                EXPECT_TRUE(outputs.count(setup.Get(config::kFile, config::kModFile)));
            }
        }

        // The set starts with "", so a top-level folder, whose parent_path is empty, passes; every
        // deeper folder must come after its parent, so "css/img" needs "css" listed earlier.
        std::set<std::string> folders = {""};
        for (int n = 1; n <= setup.Count(config::kCopyFile, config::kNewDirCount); ++n) {
            const std::string folder = setup.Get(config::kCopyFile, Numbered(config::kDirKey, n));
            EXPECT_TRUE(IsInsidePath(folder)) << "dir" << n << ": " << folder;
            const std::string parent = std::filesystem::path(folder).parent_path().string();
            EXPECT_TRUE(folders.count(parent)) << "dir" << n << " listed before its parent";
            folders.insert(folder);
        }
        // Each copied file's source must exist, and its target must lie inside the folder, either
        // at the top or in a folder created above.
        for (int m = 1; m <= setup.Count(config::kCopyFile, config::kCpFileCount); ++m) {
            const std::string source = setup.Get(config::kCopyFile, Numbered(config::kSrcKey, m));
            const std::string target = setup.Get(config::kCopyFile, Numbered(config::kObjKey, m));
            EXPECT_TRUE(PackageHas(source)) << "src" << m << ": " << source;
            EXPECT_TRUE(IsInsidePath(target)) << "obj" << m << ": " << target;
            const std::string folder = std::filesystem::path(target).parent_path().string();
            EXPECT_TRUE(folders.count(folder)) << "obj" << m << " lies in a folder not created";
        }
    }
}

TEST(ShippedPackage, SettingsFilesHoldEveryKeyWithUsableValues) {
    const PackageIni setup(config::kSetupFile);
    const PackageIni styleIndex(setup.Get(config::kGlobe, config::kStyleIndex));
    const PackageIni indexList(setup.Get(config::kGlobe, config::kIndexFile));
    // The keys each settings file must hold, by section.
    const std::vector<std::pair<const char*, std::vector<const char*>>> table = {
        {config::kStyle,
         {config::kType, config::kId, config::kName, config::kHtmlId, config::kXmlId,
          config::kPreviewFile, config::kSetFile}},
        {config::kFileCut,
         {config::kIsCut, config::kMoreThan, config::kWay, config::kCutSize, config::kCutFlag,
          config::kWord1, config::kWord2, config::kDistance}},
        {config::kIndexSet, {config::kChecked, config::kIndexId}},
        {config::kOtherSet,
         {config::kTmpDir, config::kFileNameType, config::kTitleNameType, config::kTitleLines}}};
    // Keys whose value must be one of these exact words.
    const std::map<std::string, std::set<std::string>> words = {
        {config::kType, {"HTML", "XML"}},
        {config::kIsCut, {"no", "yes", "when"}},
        {config::kWay, {"big", "flag", "chapter"}}};
    // Inclusive ranges for numeric keys; a value that does not scan fails and keeps -1, which also
    // breaks most lower bounds.
    const std::map<std::string, std::pair<int, int>> ranges = {
        {config::kId, {0, 99}},          {config::kHtmlId, {0, 99}},
        {config::kXmlId, {0, 99}},       {config::kMoreThan, {1, 5120}},
        {config::kCutSize, {1, 1024}},   {config::kDistance, {0, 1000}},
        {config::kChecked, {0, 2}},      {config::kIndexId, {0, 99}},
        {config::kFileNameType, {0, 1}}, {config::kTitleNameType, {0, 2}},
        {config::kTitleLines, {1, 5}}};

    // The global settings come from the default set key and the wizard's settings from its own set
    // file key; pointer comparison works because which iterates those same constants.
    for (const char* which : {config::kGlobe, config::kMGuide}) {
        const PackageIni settings(
            setup.Get(which, which == config::kGlobe ? config::kDefaultSet : config::kSetFile));
        SCOPED_TRACE(settings.Path());
        for (const auto& [section, keys] : table) {
            for (const char* key : keys) {
                const std::string value = settings.Get(section, key);
                // A missing key is reported once, and its word and range checks are skipped.
                if (!Found(value)) {
                    ADD_FAILURE() << "[" << section << "] " << key << " is missing";
                    continue;
                }
                if (words.count(key)) {
                    EXPECT_TRUE(words.at(key).count(value)) << key << "=" << value;
                }
                if (ranges.count(key)) {
                    int number = -1;
                    EXPECT_TRUE(config::ScanInteger(value, number)) << key << "=" << value;
                    EXPECT_GE(number, ranges.at(key).first) << key;
                    EXPECT_LE(number, ranges.at(key).second) << key;
                }
            }
        }

        // The style named by type and id, and the copies taken from it.
        const std::string type = settings.Get(config::kStyle, config::kType);
        const std::string id = settings.Get(config::kStyle, config::kId);
        // Key names are built by text, so type HTML with id 0 looks up file0 in section HTML of
        // the style index.
        const std::string setupFile = styleIndex.Get(type.c_str(), "file" + id);
        ASSERT_TRUE(PackageHas(setupFile)) << type << " " << id;
        // The stored style name must be the index's name for that same id.
        EXPECT_EQ(settings.Get(config::kStyle, config::kName),
                  styleIndex.Get(type.c_str(), "name" + id));
        const PackageIni style(setupFile);
        // The preview file must be the one the chosen style's setup names.
        EXPECT_EQ(settings.Get(config::kStyle, config::kPreviewFile),
                  style.Get(config::kFile, config::kPreviewFile));
        const std::string optionSet = settings.Get(config::kStyle, config::kSetFile);
        // The option set is either the default marker value or an existing file.
        EXPECT_TRUE(optionSet == config::kSetFileDefault || PackageHas(optionSet)) << optionSet;

        // An unreadable index id counts as 0, and the list is numbered from 1, so id 0 names
        // file1.
        const int indexId = config::IntegerOr(settings.Get(config::kIndexSet, config::kIndexId), 0);
        EXPECT_TRUE(PackageHas(indexList.GetKey(Numbered(config::kFileKey, indexId + 1))));

        // The temporary folder lies inside the program folder; the build creates it.
        const std::string tmpDir = settings.Get(config::kOtherSet, config::kTmpDir);
        // The temporary folder must be relative, inside the folder, and end in "/", such as
        // "tmp/".
        EXPECT_TRUE(IsInsidePath(tmpDir) && EndsWith(tmpDir, "/")) << tmpDir;
    }
}

struct TypeKeys {
    // Keys that must hold a value for this type.
    std::vector<std::string> values;      ///< Value keys in an option set file.
    // Fixed keys the description must hold; choice keys for radio and select are checked
    // separately.
    std::vector<std::string> description; ///< Fixed keys in a description file.
};

const std::map<std::string, TypeKeys>& OptionTypes() {
    static const std::map<std::string, TypeKeys> types = {
        {"radio", {{"checked"}, {"radcount"}}},
        {"checkbox", {{"checked"}, {"title", "show0", "show1"}}},
        {"edit", {{"edit"}, {"title", "show1", "show2"}}},
        {"file", {{"filename"}, {"title", "show1", "show2", "filetype"}}},
        {"textarea", {{"text"}, {"title", "show"}}},
        {"color", {{"color"}, {"title", "show1", "show2"}}},
        {"select", {{"select"}, {"title", "selcount"}}},
        {"font", {{"face", "color", "size", "underline", "italic"}, {"title", "show1", "show2"}}}};
    return types;
}

// The show text that the option dialog stores for the values of one option set section;
// empty when it has no simple form.
std::string ComposedShow(const PackageIni& description, const PackageIni& values,
                         const std::string& section, const std::string& type) {
    // Rebuilds show from description pieces and stored values, the same way the store composes it.
    // A radio with checked=2 gives show2. A checkbox picks show1 only for "1" and show0 otherwise.
    // A colour gets "#" before its stored digits. Font returns empty, and the caller skips it.
    const char* s = section.c_str();
    const auto desc = [&](const std::string& key) { return description.Get(s, key); };
    const auto value = [&](const std::string& key) { return values.Get(s, key); };
    if (type == "radio")
        return desc("show" + value("checked"));
    if (type == "checkbox")
        return value("checked") == "1" ? desc("show1") : desc("show0");
    if (type == "edit")
        return desc("show1") + value("edit") + desc("show2");
    if (type == "file")
        return desc("show1") + value("filename") + desc("show2");
    if (type == "textarea")
        return desc("show") + value("text");
    if (type == "color")
        return desc("show1") + "#" + value("color") + desc("show2");
    if (type == "select")
        return desc("show" + value("select"));
    return "";
}

TEST(ShippedPackage, DefaultOptionSetsMatchTheirDescriptions) {
    // For every style, the description and default option set must agree on option count and on
    // each option's type, keys, choices and show text.
    for (const StyleRef& style : Styles()) {
        const PackageIni setup(style.setupFile);
        const PackageIni description(setup.Get(config::kFile, config::kOptionSet));
        const PackageIni values(setup.Get(config::kFile, config::kDefaultOptionSet));
        SCOPED_TRACE(values.Path());
        EXPECT_TRUE(Found(description.Get(config::kGlobe, "stylename")));
        const int count = values.Count(config::kGlobe, "optionscount");
        EXPECT_EQ(description.Count(config::kGlobe, "optionscount"), count);

        std::vector<std::string> expected;
        for (int n = 1; n <= count; ++n)
            expected.push_back(Numbered("set%d", n));
        // Section names come from the raw text, so both files must list exactly set1 to setN in
        // that order with no duplicates or gaps. Sections without the "set" prefix, such as the
        // global one, are ignored.
        for (const PackageIni* file : {&description, &values}) {
            std::vector<std::string> sets;
            for (const std::string& name : SectionNames(ReadBytes(DataDir() + file->Path())))
                if (name.rfind("set", 0) == 0)
                    sets.push_back(name);
            EXPECT_EQ(sets, expected) << file->Path();
        }

        for (const std::string& section : expected) {
            SCOPED_TRACE(section);
            const char* s = section.c_str();
            // The stored type must be a known kind, and the description must give the same type.
            const std::string type = values.Get(s, "type");
            ASSERT_TRUE(OptionTypes().count(type)) << "type " << type;
            EXPECT_EQ(description.Get(s, "type"), type);
            for (const std::string& key : OptionTypes().at(type).values)
                EXPECT_TRUE(Found(values.Get(s, key))) << "value key " << key;
            const std::string show = values.Get(s, "show");
            ASSERT_TRUE(Found(show)) << "show key";

            // Every option needs a head key, and "yes" also needs a head name.
            EXPECT_TRUE(Found(description.Get(s, "head")));
            if (description.Get(s, "head") == "yes") {
                EXPECT_TRUE(Found(description.Get(s, "headname")));
            }
            for (const std::string& key : OptionTypes().at(type).description)
                EXPECT_TRUE(Found(description.Get(s, key))) << "description key " << key;
            // Radio choices are numbered from 1 to radcount and select choices from 0 to
            // selcount-1, so radcount=3 needs title1..title3 and selcount=3 needs title0..title2;
            // each kind needs at least two.
            if (type == "radio" || type == "select") {
                const bool radio = type == "radio";
                const int choices = description.Count(s, radio ? "radcount" : "selcount");
                EXPECT_GE(choices, 2);
                for (int k = radio ? 1 : 0; k < (radio ? choices + 1 : choices); ++k) {
                    EXPECT_TRUE(Found(description.Get(s, Numbered("title%d", k)))) << k;
                    EXPECT_TRUE(Found(description.Get(s, Numbered("show%d", k)))) << k;
                }
            }
            // Font has no simple show form, so only the other types are compared with the composed
            // text.
            if (type != "font") {
                EXPECT_EQ(show, ComposedShow(description, values, section, type));
            }
        }
    }
}

// Conditions and actions that a block of each kind can use.
struct BlockRules {
    std::set<std::string> conditions;
    std::set<std::string> actions;
};

// The conditions and actions each block kind may use; the presence conditions are shared by the
// kinds that test for an empty value.
const std::map<std::string, BlockRules>& Blocks() {
    static const std::set<std::string> presence = {"notnull", "isnull"};
    static const std::map<std::string, BlockRules> blocks = {
        {"radio", {{"checked", "unchecked"}, {"showthis"}}},
        {"checkbox", {{"checked", "unchecked"}, {"showthis"}}},
        {"edit", {presence, {"showthis", "showdisplay", "showedit"}}},
        {"textarea", {presence, {"showthis", "showdisplay", "showtext"}}},
        {"file", {presence, {"showthis", "showfile"}}},
        {"color", {presence, {"showthis", "showfile"}}},
        {"select",
         {{"checked", "unchecked", "no"},
          {"showthis", "showdisplay", "showcheckedid", "showtitle"}}},
        {"font", {presence, {"showthis", "showhtmltag", "showhtml", "showcss"}}}};
    return blocks;
}

std::string Attribute(const std::string& line, const std::string& name) {
    // Returns the text between the first name=" and the next quote, or empty if either is missing.
    const size_t start = line.find(name + "=\"");
    if (start == std::string::npos)
        return "";
    const size_t from = start + name.size() + 2;
    const size_t end = line.find('"', from);
    return end == std::string::npos ? "" : line.substr(from, end - from);
}

// Each option source is read line by line. The open flag catches a block opened inside another and
// a block left unclosed, and each opening line is checked against the default option set.
TEST(ShippedPackage, OptionBlocksNameExistingOptions) {
    const std::string startText = "<MERLAX type=\"set\"";
    const std::string endText = "</MERLAX type=\"set\">";
    int blocks = 0;
    for (const StyleRef& style : Styles()) {
        const PackageIni setup(style.setupFile);
        const PackageIni values(setup.Get(config::kFile, config::kDefaultOptionSet));
        for (int k = 1; k <= setup.Count(config::kSetOpt, config::kBeSetFileCount); ++k) {
            const std::string source = setup.Get(config::kSetOpt, Numbered(config::kSetFileKey, k));
            const std::string output = setup.Get(config::kSetOpt, Numbered(config::kOutFileKey, k));
            SCOPED_TRACE(source);
            bool open = false;
            for (const std::string& line : Lines(ReadBytes(DataDir() + source))) {
                if (line.find(startText) != std::string::npos) {
                    ++blocks;
                    EXPECT_FALSE(open) << "block opened inside a block: " << line;
                    open = true;
                    std::string kind;
                    // The kind is the first listed id whose id="..." appears on the line; no match
                    // leaves it empty and fails the assertion.
                    for (const char* id : {"radio", "checkbox", "edit", "textarea", "file", "color",
                                           "select", "font"})
                        if (kind.empty() &&
                            line.find("id=\"" + std::string(id) + "\"") != std::string::npos)
                            kind = id;
                    ASSERT_TRUE(Blocks().count(kind)) << line;
                    // setid names the option's section, so setid="3" looks up set3, whose stored
                    // type must equal the block kind.
                    const std::string section = "set" + Attribute(line, "setid");
                    EXPECT_EQ(values.Get(section.c_str(), "type"), kind) << line;
                    const std::string condition = Attribute(line, "condition");
                    EXPECT_TRUE(Blocks().at(kind).conditions.count(condition)) << line;
                    // A checked condition on radio or select must say which choice, through
                    // checkedid.
                    if (condition == "checked" && (kind == "radio" || kind == "select")) {
                        EXPECT_FALSE(Attribute(line, "checkedid").empty()) << line;
                    }
                    EXPECT_TRUE(Blocks().at(kind).actions.count(Attribute(line, "action"))) << line;
                } else if (line.find(endText) != std::string::npos) {
                    EXPECT_TRUE(open) << "end line outside a block";
                    open = false;
                }
            }
            EXPECT_FALSE(open) << "block not closed";
            // The shipped output is a processed copy, free of option blocks.
            const std::string processed = ReadBytes(DataDir() + output);
            EXPECT_EQ(processed.find(startText), std::string::npos) << output;
            EXPECT_EQ(processed.find(endText), std::string::npos) << output;
        }
    }
    // More than ten blocks across all styles, so a scan that found none fails.
    EXPECT_GT(blocks, 10);
}

TEST(ShippedPackage, TemplatesCarryTheirTags) {
    for (const StyleRef& style : Styles()) {
        SCOPED_TRACE(style.setupFile);
        const PackageIni setup(style.setupFile);
        const std::string index =
            ReadBytes(DataDir() + setup.Get(config::kFile, config::kIndexModFile));
        // An index template in tree mode must hold the tree loop, and any other index template the
        // index loop.
        const bool tree = index.find("id=\"settreemode\"></MERLAX>") != std::string::npos;
        EXPECT_NE(index.find(tree ? "id=\"treeloop\"" : "id=\"indexloop\""), std::string::npos);
        if (style.indexOnly)
            continue;
        const std::string page = ReadBytes(DataDir() + setup.Get(config::kFile, config::kModFile));
        // Every page template needs the system tags for text, title and the previous and next
        // links.
        for (const char* id : {"text", "title", "preurl", "nexturl"})
            EXPECT_NE(page.find("type=\"sys\" id=\"" + std::string(id) + "\""), std::string::npos)
                << id;
        // Without these switches the text of an XML page would carry "<", "&" and "&nbsp;".
        if (style.type == config::kTypeXml) {
            const size_t text = page.find("id=\"text\"");
            for (const char* id : {"dissp", "ensymbol"}) {
                const size_t tag = page.find("type=\"config\" id=\"" + std::string(id) + "\"");
                // Both config switches must come before the text tag on the page.
                EXPECT_TRUE(tag != std::string::npos && tag < text) << id;
            }
            // The page must start with a GBK XML declaration followed by "\r\n"; rfind from 0 is a
            // prefix test.
            EXPECT_EQ(page.rfind("<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n", 0), 0u);
        }
    }
}

// The long sample must be split at its headings by the shipped settings, into at most ten
// pieces so that the piece names sort in reading order.
TEST(ShippedPackage, LongSampleIsCutAtItsChapterHeadings) {
    // The cut words are GBK text, so the search runs under the GBK code page.
    const CodePageScope gbk(Encoding::Gbk);
    const PackageIni setup(config::kSetupFile);
    const PackageIni settings(setup.Get(config::kGlobe, config::kDefaultSet));
    const std::string word1 = settings.Get(config::kFileCut, config::kWord1);
    const std::string word2 = settings.Get(config::kFileCut, config::kWord2);
    const int distance = settings.Count(config::kFileCut, config::kDistance);
    const int moreThan = settings.Count(config::kFileCut, config::kMoreThan);
    // The shipped settings must cut only when needed, and at chapters.
    ASSERT_EQ(settings.Get(config::kFileCut, config::kIsCut), "when");
    ASSERT_EQ(settings.Get(config::kFileCut, config::kWay), "chapter");

    const std::string text = ReadBytes(DataDir() + "samples/mountain.txt");
    // The sample's size in whole KiB must exceed moreThan, so the cut applies, and the file must
    // be over 40 KiB.
    EXPECT_GT(static_cast<int>(text.size() / 1024), moreThan);
    EXPECT_GT(text.size(), 40u * 1024);
    int headings = 0;
    // A line is a heading when it holds both words and word2 starts no more than word1's length
    // plus distance bytes after word1. For example, with a 2-byte word1 and distance 10, word2
    // must start within 12 bytes; each heading must also start its line.
    for (const std::string& line : Lines(text)) {
        const size_t g = CodePage::Find(line, word1);
        const size_t f = CodePage::Find(line, word2);
        if (g == std::string::npos || f == std::string::npos)
            continue;
        const long gap = static_cast<long>(f) - static_cast<long>(g);
        if (gap <= static_cast<long>(word1.size()) + distance) {
            ++headings;
            EXPECT_EQ(g, 0u) << "a body line would start a piece";
        }
    }
    // Two to nine headings keep the pieces at no more than ten.
    EXPECT_GE(headings, 2);
    EXPECT_LE(headings, 9);
    // Every other sample stays whole.
    for (const char* name : {"spring.txt", "letter.txt", "lighthouse.txt", "kitchen.txt"})
        EXPECT_LE(static_cast<int>(ReadBytes(DataDir() + "samples/" + name).size() / 1024),
                  moreThan)
            << name;
}

} // namespace
