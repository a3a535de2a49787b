/*
 * Writes a small program package under a folder for the UI tests: setup.ini with [GLOBE] and
 * [MGUIDE] sections, a style list with one HTML style, that style's page and index templates and
 * option files, an index list, and two copies of the settings text. Nearly all of it passes
 * through CrlfText, so lines end in CRLF and the text is in the chosen encoding. SettingsText
 * fills a fixed settings template from SettingsBlocks, and WriteProgramPackage writes every file
 * and the tmp folder.
 */
#include "support/ProgramPackage.h"

#include "support/TestSupport.h"

#include <filesystem>

namespace testing_support {

namespace {} // namespace

// Each UTF-8 line gets \r\n, the last one included, and the joined text is encoded once; {"a","b"}
// becomes "a\r\nb\r\n" before Encode.
std::string CrlfText(Encoding encoding, std::initializer_list<std::string> utf8Lines) {
    std::string text;
    for (const std::string& line : utf8Lines)
        text += line + "\r\n";
    return Encode(encoding, text);
}

// Only styleName, isCut, indexChecked and titleNameType vary, and every other key is fixed; the
// ints go through std::to_string, so indexChecked 2 writes checked=2.
std::string SettingsText(Encoding encoding, const SettingsBlocks& blocks) {
    return CrlfText(encoding, {"# Main settings",
                               "[STYLE]",
                               "type=HTML",
                               "id=0",
                               "name=" + blocks.styleName,
                               "htmlid=0",
                               "xmlid=0",
                               "previewfile=book/p.png",
                               "setfile=default",
                               "[FILECUT]",
                               "iscut=" + blocks.isCut,
                               "morethan=1",
                               "way=chapter",
                               "cutsize=1",
                               "cutflag=###",
                               "word1=第",
                               "word2=章",
                               "distance=2",
                               "[INDEXSET]",
                               "checked=" + std::to_string(blocks.indexChecked),
                               "indexid=0",
                               "[OTHERSET]",
                               "tmpdir=tmp/",
                               "filenametype=0",
                               "titlenametype=" + std::to_string(blocks.titleNameType),
                               "titlelines=1"});
}

void WriteProgramPackage(const std::string& folder, const PackageOptions& options) {
    const Encoding e = options.encoding;
    // The [GLOBE] header and the spash line are appended without Encode, so spash's bytes go into
    // the file unchanged.
    std::string setup = "[GLOBE]\r\nspash=" + options.spash + "\r\n";
    // codepage names the same Encoding that CrlfText applies to the rest of the file.
    setup += CrlfText(e, {e == Encoding::Utf8 ? "codepage=UTF-8" : "codepage=GBK",
                          "styleindex=styles.ini", "defaultset=" + std::string(kMainSettings),
                          "indexfile=indexes.ini"});
    // homepage is written only when set, also without Encode, after the GLOBE keys and before
    // [MGUIDE].
    if (!options.homePage.empty())
        setup += "homepage=" + options.homePage + "\r\n";
    setup += CrlfText(e, {"[MGUIDE]", "setfile=settings/guide.ini", "styleindex=styles.ini",
                          "filetype=types.ini"});
    Put(folder + "setup.ini", setup);
    // htmlcount=1 and xmlcount=0 match the single name0/file0 pair, whose entries are numbered
    // from 0.
    Put(folder + "styles.ini",
        CrlfText(e, {"[GLOBE]", "version=1.0", "preview=0", "htmlcount=1", "xmlcount=0", "[HTML]",
                     "name0=书页", "file0=book/setup.ini"}));
    Put(folder + "book/setup.ini",
        CrlfText(e, {"[FILE]", "modfile=book/page.htm", "indexmodfile=book/index.htm",
                     "previewfile=book/p.png", "optionset=book/options.ini",
                     "defaultoptionset=book/default.ini", "previewinie=0", "[SETOPT]",
                     "besetfilecount=0", "[COPYFILE]", "newdircount=0", "cpfilecount=0"}));
    Put(folder + "book/page.htm",
        CrlfText(e, {"<title><MERLAX type=\"sys\" id=\"title\"></MERLAX></title>",
                     "<MERLAX type=\"sys\" id=\"text\"></MERLAX>",
                     "<a><MERLAX type=\"sys\" id=\"preurl\"></MERLAX></a>",
                     "<a><MERLAX type=\"sys\" id=\"nexturl\"></MERLAX></a>"}));
    // The index template opens and closes the indexloop tag around one list item, with an empty
    // line inside the loop.
    Put(folder + "book/index.htm",
        CrlfText(e, {"<ul>", "<MERLAX type=\"sys\" id=\"indexloop\">",
                     "<li><a href=\"<MERLAX type=\"sys\" id=\"indexurl\"></MERLAX>\">",
                     "<MERLAX type=\"sys\" id=\"indextitle\"></MERLAX></a></li>", "",
                     "</MERLAX type=\"sys\" id=\"indexloop\">", "</ul>"}));
    Put(folder + "book/default.ini", CrlfText(e, {"[GLOBE]", "optionscount=1", "[set1]",
                                                  "type=checkbox", "checked=1", "show=显示目录"}));
    Put(folder + "book/options.ini",
        CrlfText(e, {"[GLOBE]", "stylename=书页", "optionscount=1", "[set1]", "head=no",
                     "type=checkbox", "title=目录", "show1=显示目录", "show0=不显示目录"}));
    // The index list numbers its entries from 1, unlike the 0 used in styles.ini.
    Put(folder + "indexes.ini", CrlfText(e, {"count=1", "name1=列表", "file1=book/setup.ini"}));
    // Paths are joined by plain concatenation, so folder needs its trailing separator; both
    // settings files get the default SettingsBlocks.
    Put(folder + kMainSettings, SettingsText(e, {}));
    Put(folder + "settings/guide.ini", SettingsText(e, {}));
    // create_directories also creates folder itself if it is missing and does nothing when tmp
    // already exists.
    std::filesystem::create_directories(folder + "tmp");
}

} // namespace testing_support
