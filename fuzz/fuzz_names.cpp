// Fuzzes titles, output names, path parts and file names in and out of the code page.
//
// Input: a code-page byte; a byte whose bits 0-2 give titleLines (7: -1), bit 3 repeats the
// text past the read buffer. Then the parts text, a name in the code page, a name as the
// operating system holds it, and a path.
#include "FuzzSupport.h"

#include "engine/NameRules.h"
#include "engine/PageMaker.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace {

// The first sentence of a whole line walked in memory: what reading by pieces must match.
std::string Sentence(std::string_view line, bool fileName) {
    std::array<bool, 256> single{};
    for (const char c : std::string_view(fileName ? " ,.;?!:@<>%\"&*/\\+|" : " ,.;?!"))
        single[static_cast<unsigned char>(c)] = true;
    // The full-width comma, full stop, question mark, exclamation mark, semicolon.
    static const std::string_view wide[2][5] = {
        {"\xa3\xac", "\xa1\xa3", "\xa3\xbf", "\xa3\xa1", "\xa3\xbb"},
        {"\xef\xbc\x8c", "\xe3\x80\x82", "\xef\xbc\x9f", "\xef\xbc\x81", "\xef\xbc\x9b"}};
    const auto& delimiters = wide[CodePage::Current() == Encoding::Utf8 ? 1 : 0];
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t length = CodePage::CharLength(line, pos);
        if (length == 1 ? single[static_cast<unsigned char>(line[pos])]
                        : std::find(std::begin(delimiters), std::end(delimiters),
                                    line.substr(pos, length)) != std::end(delimiters))
            break;
        pos += length;
    }
    return std::string(line.substr(0, pos));
}

void CheckTitlesAndNames(const std::string& text, int titleLines) {
    fuzz::WriteFile("t.txt", text);
    const std::vector<std::string> lines = fuzz::TextLines(text);
    const std::string first = lines.empty() ? std::string() : lines[0];
    CPageMaker maker;
    FUZZ_CHECK_EQ(Sentence(first, false), maker.MakeTitle("t.txt", 1, 0), "title sentence");
    FUZZ_CHECK_EQ(Sentence(first, true) + "[7]", maker.MakeFileName("t.txt", 1, 7),
                  "file name sentence");
    std::string firstLines;
    for (int n = 0; n < titleLines && n < static_cast<int>(lines.size()); ++n)
        firstLines += lines[n] + "\r\n";
    if (firstLines.size() <= name_rules::kTitleLinesLimit)
        FUZZ_CHECK_EQ(firstLines, maker.MakeTitle("t.txt", 2, titleLines), "title lines");
    FUZZ_CHECK_EQ("t", maker.MakeTitle("t.txt", 0, 0), "title from the name");
    FUZZ_CHECK_EQ("t", maker.MakeFileName("t.txt", 0, 0), "file name from the name");
    FUZZ_CHECK_EQ("##", maker.MakeFileName("t.txt", 2, 0), "unknown file name rule");
}

void CheckPathParts(const std::string& path) {
    const std::string folder = CPageMaker::FolderPart(path);
    const std::string name = CPageMaker::FileNamePart(path);
    FUZZ_CHECK_EQ(path, folder + name, "folder and name parts make the path");
    FUZZ_CHECK(name.find('/') == std::string::npos, "the name part holds no separator");
    FUZZ_CHECK(name.find(name_rules::NameWithoutExtension(path)) == 0,
               "the name without extension starts the name part");
}

// A name that the fixture can create as a file of its own.
bool UsableName(const std::string& name) {
    return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
           name != "t.txt" && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// A name is found under its code-page form, or cannot be opened at all; a listed name always
// opens, and a name that the code page cannot hold is reported instead of listed.
void CheckFileNames(const std::string& codePageName, const std::string& osName,
                    fuzz::QuietSink& sink) {
    std::string converted;
    if (!CodePage::ToUtf8(codePageName, converted)) {
        FUZZ_CHECK_EQ("#", CPageMaker().MakeTitle(codePageName, 1, 0),
                      "a name the OS cannot take opens nothing");
    } else if (UsableName(codePageName) && UsableName(converted)) {
        fuzz::WriteFile(converted, "line");
        FUZZ_CHECK_EQ("line\r\n", CPageMaker().MakeTitle(codePageName, 2, 1),
                      "a name opens its file");
    }
    if (UsableName(osName))
        fuzz::WriteFile(osName, "line");

    sink.count = 0;
    const std::vector<std::string> listed = FileSystem::ListFiles("", "*");
    for (const std::string& name : listed) {
        if (name != "t.txt")
            FUZZ_CHECK_EQ("line\r\n", CPageMaker().MakeTitle(name, 2, 1), "a listed name opens");
    }
    const size_t entries = fuzz::ScratchEntries().size();
    FUZZ_CHECK(listed.size() + static_cast<size_t>(sink.count) == entries,
               "every file is listed or reported");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ScratchScope scratch;
    fuzz::QuietSink sink;
    const fuzz::FuzzInput input(data, size, 2);
    input.SelectCodePage();
    const int titleLines = (input.Byte(1) & 7) == 7 ? -1 : input.Byte(1) & 7;
    std::string text = input.Part(0);
    if (input.Byte(1) & 8)
        text = fuzz::LongLine(text);
    CheckTitlesAndNames(text, titleLines);
    CheckPathParts(input.Part(3));
    CheckFileNames(input.Part(1), input.Part(2), sink);
    return 0;
}
