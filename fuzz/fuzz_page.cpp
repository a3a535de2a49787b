// Fuzzes page generation: any template and text, and the escaping of a text made reversible.
//
// Input: a code-page byte and a flags byte, then the parts template, text, title, link. Flag
// bit 0 replaces the template by one text tag after the configuration lines that bits 1 to 4
// choose; the text of that page, unescaped, must give the source lines back.
#include "FuzzSupport.h"

#include "engine/FileNode.h"
#include "engine/PageMaker.h"
#include "platform/CodePage.h"

#include <cstdint>

namespace {

const std::string kTextTag = "<MERLAX type=\"sys\" id=\"text\"></MERLAX>";
const std::string kDefaultSeparator = "<BR/>\r\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t hit = text.find(from); hit != std::string::npos;
         hit = text.find(from, hit + to.size()))
        text.replace(hit, from.size(), to);
    return text;
}

// Undoes the symbol replacement, then the markup escaping. Literal entities and symbols of
// the source are undone alike, so the result compares source and page modulo them.
std::string Unescaped(std::string text) {
    text = Replaced(text, CodePage::Text("≮"), "<");
    text = Replaced(text, CodePage::Text("≯"), ">");
    text = Replaced(text, CodePage::Text("￡"), "&");
    text = Replaced(text, "&LT", "<");
    text = Replaced(text, "&GT", ">");
    return Replaced(text, "&nbsp;", " ");
}

struct CanonicalTemplate {
    std::string text;
    int configLines = 0;
    std::string separator;
};

CanonicalTemplate MakeCanonical(uint8_t flags) {
    CanonicalTemplate made;
    made.separator = kDefaultSeparator;
    auto config = [&](const std::string& rest) {
        made.text += "<MERLAX type=\"config\" " + rest + "></MERLAX>\n";
        ++made.configLines;
    };
    if (flags & 2)
        config("id=\"dissp\"");
    if (flags & 4)
        config("id=\"ensymbol\"");
    switch ((flags >> 3) & 3) {
    case 1:
        config("id=\"listsep\" content=\"\\r\\n\"");
        made.separator = "\r\n";
        break;
    case 2:
        config("id=\"listsep\" content=\"\"");
        made.separator.clear();
        break;
    case 3:
        config("id=\"listsep\" content=\"|\"");
        made.separator = "|";
        break;
    default:
        break;
    }
    made.text += kTextTag;
    return made;
}

void CheckText(const CanonicalTemplate& canonical, const std::string& source,
               const std::string& page) {
    std::string expected;
    for (const std::string& line : fuzz::TextLines(source))
        expected += line + canonical.separator;
    std::string configEnds;
    for (int i = 0; i < canonical.configLines; ++i)
        configEnds += "\r\n";
    FUZZ_CHECK(page.size() >= configEnds.size() + 2, "the page holds every template line");
    FUZZ_CHECK_EQ(configEnds, page.substr(0, configEnds.size()),
                  "configuration lines leave empty lines");
    FUZZ_CHECK_EQ("\r\n", page.substr(page.size() - 2), "the text tag line ends the page");
    const std::string text = page.substr(configEnds.size(), page.size() - configEnds.size() - 2);
    FUZZ_CHECK_EQ(Unescaped(expected), Unescaped(text), "the page text gives the source back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ScratchScope scratch;
    fuzz::QuietSink sink;
    const fuzz::FuzzInput input(data, size, 2);
    input.SelectCodePage();
    const uint8_t flags = input.Byte(1);
    const CanonicalTemplate canonical = MakeCanonical(flags);
    fuzz::WriteFile("page.tpl", (flags & 1) ? canonical.text : input.Part(0));
    fuzz::WriteFile("text.txt", input.Part(1));

    FileList list;
    const std::string& link = input.Part(3);
    if (flags & 0x20)
        list.Append(kNodePage, "", "p.txt", link, link, "previous");
    FileNode* entry = list.Append(kNodePage, "", "text.txt", "", "page.html", input.Part(2));
    if (flags & 0x40)
        list.Append(kNodePage, "", "n.txt", "", link, "next");
    if (flags & 0x80)
        list.Append(kNodeFolderEnd, "", "", "", "", "");

    const int result = CPageMaker().MakePage("page.tpl", *entry, "", "", kDefaultSeparator);
    FUZZ_CHECK(result == 1 && sink.count == 0, "a page from readable files is written");
    if (flags & 1)
        CheckText(canonical, input.Part(1), fuzz::ReadFile("page.html"));
    return 0;
}
