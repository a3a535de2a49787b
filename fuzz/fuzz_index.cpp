// Fuzzes index generation from any index template and any generation list.
//
// Input: a code-page byte and a flags byte, then the parts template and list. Each list line
// is a record: a kind digit (1 page, 2 folder begin, 3 folder end), then folder|name|title.
// Flag bit 0 turns absolute links on; bit 1 starts the walk after the head record.
#include "FuzzSupport.h"

#include "engine/FileNode.h"
#include "engine/PageMaker.h"

#include <cstdint>

namespace {

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    fields.push_back(text.substr(start));
    fields.resize(std::max<size_t>(fields.size(), 3));
    return fields;
}

void Fill(FileList& list, const std::string& text) {
    for (const std::string& line : fuzz::TextLines(text)) {
        if (line.empty() || line[0] < '1' || line[0] > '3')
            continue;
        const std::vector<std::string> fields = Fields(line.substr(1));
        list.Append(line[0] - '0', "", "", fields[0], fields[1], fields[2]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ScratchScope scratch;
    fuzz::QuietSink sink;
    const fuzz::FuzzInput input(data, size, 2);
    input.SelectCodePage();
    const uint8_t flags = input.Byte(1);
    fuzz::WriteFile("index.tpl", input.Part(0));
    FileList list;
    Fill(list, input.Part(1));

    const FileNode* start = (flags & 2) ? list.Head()->next : list.Head();
    CPageMaker().MakeIndex(start, "index.tpl", "/out/", "index.htm", flags & 1);
    // Suffix lines may extend the name, each as the path stands after the ones before.
    const std::vector<std::string> files = fuzz::ScratchEntries();
    FUZZ_CHECK(files.size() == 2 && files[0].starts_with("index.htm") && files[1] == "index.tpl",
               "one index is written from a readable template");
    FUZZ_CHECK(sink.count == 0, "index generation from readable files is silent");
    return 0;
}
