// Fuzzes the configuration store (load, lookups, set, save round trip) and the settings reader.
//
// Input: one code-page byte, then the parts file, section, key, value.
#include "FuzzSupport.h"

#include "config/IniFile.h"
#include "settings/SetReader.h"

#include <cstdint>

namespace {

struct Lookups {
    std::string anywhere;
    std::string inSection;
    std::vector<std::string> keys;

    bool operator==(const Lookups&) const = default;
};

Lookups Look(const CIniFile& ini, const std::string& section, const std::string& key) {
    return {ini.GetKeyValue(key), ini.GetValue(section, key), ini.KeysIn(section)};
}

// A value with a line break would turn into further lines when the file is read again.
std::string OneLine(std::string value) {
    for (char& c : value) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return value;
}

void RoundTrip(const fuzz::FuzzInput& input) {
    const std::string& section = input.Part(1);
    const std::string& key = input.Part(2);
    fuzz::WriteFile("setup.ini", input.Part(0));

    CIniFile first;
    FUZZ_CHECK(first.GetValue(section, key) == INI_NOT_LOADED, "fresh store is not loaded");
    FUZZ_CHECK(first.Load("setup.ini") == 1, "an existing file loads");
    FUZZ_CHECK(first.Load("setup.ini") == -2, "a second load is refused");
    const Lookups asRead = Look(first, section, key);
    FUZZ_CHECK(first.SaveAs("once.ini") == 1, "saving into the scratch folder works");
    const std::string once = fuzz::ReadFile("once.ini");

    // Loaded and saved twice is stable, and the saved file answers every lookup the same.
    CIniFile second;
    FUZZ_CHECK(second.Load("once.ini") == 1, "the saved file loads");
    FUZZ_CHECK(Look(second, section, key) == asRead, "lookups survive a save");
    FUZZ_CHECK(second.SaveAs("twice.ini") == 1, "saving again works");
    FUZZ_CHECK_EQ(once, fuzz::ReadFile("twice.ini"), "a file saved twice is stable");

    // A changed value reads back after saving; a missing key adds nothing.
    const std::string value = OneLine(input.Part(3));
    const int set = second.SetValue(section, key, value);
    FUZZ_CHECK(set == (asRead.inSection == INI_NOT_FOUND ? -2 : 1), "SetValue finds as GetValue");
    FUZZ_CHECK(second.Save() == 1, "saving the change works");
    CIniFile third;
    FUZZ_CHECK(third.Load("twice.ini") == 1, "the changed file loads");
    FUZZ_CHECK_EQ(set == 1 ? value : INI_NOT_FOUND, third.GetValue(section, key),
                  "a stored value reads back");
    if (set != 1)
        FUZZ_CHECK_EQ(once, fuzz::ReadFile("twice.ini"), "a refused change leaves the file");
    FUZZ_CHECK(third.Close() == 1 && third.GetKeyValue(key) == INI_NOT_LOADED,
               "a closed store is not loaded");

    const std::vector<std::string> expectedFiles = {"once.ini", "setup.ini", "twice.ini"};
    FUZZ_CHECK(fuzz::ScratchEntries() == expectedFiles, "saving leaves no temporary file");
}

// The same file read as settings file, style index, option set and setup.ini: every count
// and number in it is followed as the settings reader follows it.
void ReadSettings() {
    const CSetReader reader("setup.ini");
    reader.ReadStyle("setup.ini");
    reader.ReadCut();
    reader.ReadIndex();
    reader.ReadOther();
    reader.OptionSummary("setup.ini");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ScratchScope scratch;
    fuzz::QuietSink sink;
    const fuzz::FuzzInput input(data, size, 1);
    input.SelectCodePage();
    RoundTrip(input);
    ReadSettings();
    return 0;
}
