// Fuzzes option application (template, option set, description) and storing option values.
//
// Input: one code-page byte, then the parts template, option set, description, more style
// setup lines, and values to store (one a line: kind digit, option digit, text).
#include "FuzzSupport.h"

#include "config/OptionStore.h"
#include "engine/PageMaker.h"

#include <cstdint>

namespace {

// Pair 1 renders the template; pair 2 renders its own output in place.
const char kSetup[] = "[FILE]\r\n"
                      "optionset=desc.ini\r\n"
                      "defaultoptionset=set.ini\r\n"
                      "[SETOPT]\r\n"
                      "besetfilecount=2\r\n"
                      "setfile1=t.src\r\n"
                      "outfile1=t.out\r\n"
                      "setfile2=t.out\r\n"
                      "outfile2=t.out\r\n";

// Edit boxes hold one line; only a text area carries line breaks.
std::string OneLine(std::string text) {
    // Line breaks are removed outright, so "a\r\nb" becomes "ab".
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// Each line of at least two characters yields one value and shorter lines are skipped. The kind is
// masked to 0–7, so '9' gives 1, a check box; the option character is not masked and can fall
// outside 0–9.
std::vector<config::OptionValue> Values(const std::string& text) {
    using config::OptionValue;
    std::vector<OptionValue> values;
    for (const std::string& line : fuzz::TextLines(text)) {
        if (line.size() < 2)
            continue;
        const int kind = (line[0] - '0') & 7;
        const int option = line[1] - '0';
        std::string rest = line.substr(2);
        switch (kind) {
        case 0:
            // Option 5 gives choice 1 (5 & 3) and false, since bit 2 is set.
            values.push_back(OptionValue::Radio(option, option & 3, (option & 4) == 0));
            break;
        case 1:
            values.push_back(OptionValue::CheckBox(option, (option & 1) != 0));
            break;
        case 2:
            values.push_back(OptionValue::Edit(option, OneLine(rest)));
            break;
        case 3:
            values.push_back(OptionValue::File(option, OneLine(rest)));
            break;
        case 4:
            // The text appears twice around CR LF, so a text-area value always holds a line break.
            values.push_back(OptionValue::TextArea(option, rest + "\r\n" + rest));
            break;
        case 5:
            values.push_back(OptionValue::Color(option, OneLine(rest)));
            break;
        case 6:
            // The index is the text length minus one, so an empty text gives -1.
            values.push_back(OptionValue::Select(option, static_cast<int>(rest.size()) - 1));
            break;
        default:
            // Only kind 7 reaches here; option bits 0 and 1 set the two flags.
            values.push_back(
                OptionValue::Font(option, {OneLine(rest), "#FF0000", "  -family=" + OneLine(rest),
                                           120, (option & 1) != 0, (option & 2) != 0}));
            break;
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ScratchScope scratch;
    fuzz::QuietSink sink;
    const fuzz::FuzzInput input(data, size, 1);
    input.SelectCodePage();
    fuzz::WriteFile("t.src", input.Part(0));
    fuzz::WriteFile("set.ini", input.Part(1));
    fuzz::WriteFile("desc.ini", input.Part(2));
    // The extra lines follow [SETOPT], so lines before any new section header extend that section.
    fuzz::WriteFile("setup.ini", kSetup + input.Part(3));

    CPageMaker().ApplyOptions("setup.ini");
    const std::string rendered = fuzz::ReadFile("t.out");
    // ReadFile returns empty for a missing file, so existence is checked separately from the
    // content.
    FUZZ_CHECK(fuzz::FileExists("t.out"), "both pairs are rendered");
    FUZZ_CHECK(rendered.empty() || rendered.ends_with("\r\n"), "every output line ends in CR LF");
    FUZZ_CHECK(sink.count == 0, "option application is silent");

    const std::string before = fuzz::ReadFile("set.ini");
    const config::StoreResult stored =
        config::StoreOptionValues("set.ini", "desc.ini", Values(input.Part(4)));
    if (stored != config::StoreResult::Stored)
        FUZZ_CHECK_EQ(before, fuzz::ReadFile("set.ini"), "a refused store leaves the file");

    // Listed in sorted order to match ScratchEntries.
    const std::vector<std::string> expectedFiles = {"desc.ini", "set.ini", "setup.ini", "t.out",
                                                    "t.src"};
    FUZZ_CHECK(fuzz::ScratchEntries() == expectedFiles, "no temporary file is left behind");
    return 0;
}
