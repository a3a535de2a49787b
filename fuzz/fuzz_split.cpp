// Fuzzes splitting all three ways in both splitting modes, checking that no byte is lost.
//
// Input: a code-page byte; a byte whose bit 0 picks mode 1 or 2, bits 1-2 the way (3: an
// unknown way) and bit 3 a text repeated past the read buffer; a byte with cutSize (bits 0-1)
// and moreThan (bits 2-3); a signed distance byte. Then the parts cutFlag, word1, word2, text.
#include "FuzzSupport.h"

#include "engine/PageMaker.h"
#include "platform/CodePage.h"
#include "settings/SettingsRecords.h"

#include <cstdint>
#include <filesystem>

namespace {

const std::string kCutFolder = "tmp/cut_files/";
const std::string kName = "a.b.txt";

std::string PieceName(size_t number) {
    const std::string n = "[" + std::to_string(number) + "]";
    return "a" + n + ".b" + n + ".txt";
}

std::vector<std::string> CutFolderNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kCutFolder))
        names.push_back(entry.path().filename().string());
    return names;
}

// The pieces in number order; aborts unless the folder holds exactly pieces 0 to n-1.
std::vector<std::string> Pieces() {
    const std::vector<std::string> names = CutFolderNames();
    std::vector<std::string> pieces;
    for (size_t n = 0; n < names.size(); ++n) {
        FUZZ_CHECK(fuzz::FileExists(kCutFolder + PieceName(n)), "pieces are numbered from 0");
        pieces.push_back(fuzz::ReadFile(kCutFolder + PieceName(n)));
    }
    return pieces;
}

// By size the pieces are the text itself, less the one line end at each cut.
void CheckBySize(const std::string& text, const std::vector<std::string>& pieces) {
    FUZZ_CHECK(text.empty() == pieces.empty(), "an empty text alone gives no piece");
    size_t at = 0;
    for (const std::string& piece : pieces) {
        FUZZ_CHECK_EQ(text.substr(at, piece.size()), piece, "a piece continues the text");
        at += piece.size();
        if (text.compare(at, 2, "\r\n") == 0)
            at += 2;
        else if (text.compare(at, 1, "\n") == 0)
            at += 1;
        else
            FUZZ_CHECK(at == text.size(), "a piece ends at a line end");
    }
    FUZZ_CHECK(at == text.size(), "the pieces hold the whole text");
}

// At a marker or a heading, every line is written with CR LF, the first marker of a cut line
// dropped; the pieces concatenated are those lines, and each cut opens one more piece.
void CheckByLines(const CutSettings& cut, const std::string& text,
                  const std::vector<std::string>& pieces) {
    std::string expected;
    size_t cuts = 0;
    for (const std::string& line : fuzz::TextLines(text)) {
        const size_t first = CodePage::Find(line, cut.way == 1 ? cut.cutFlag : cut.word1);
        size_t dropped = 0;
        bool cutsHere = first != std::string::npos;
        if (cut.way == 1) {
            dropped = cut.cutFlag.size();
        } else if (cutsHere) {
            const size_t second = CodePage::Find(line, cut.word2);
            cutsHere = second != std::string::npos &&
                       static_cast<int64_t>(second) - static_cast<int64_t>(first) <=
                           static_cast<int64_t>(cut.word1.size()) + cut.distance;
        }
        if (cutsHere) {
            ++cuts;
            expected += line.substr(0, first) + line.substr(first + dropped);
        } else {
            expected += line;
        }
        expected += "\r\n";
    }
    FUZZ_CHECK(pieces.size() == cuts + 1, "each cut opens one piece");
    std::string joined;
    for (const std::string& piece : pieces)
        joined += piece;
    FUZZ_CHECK_EQ(expected, joined, "the pieces hold every line");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::ScratchScope scratch;
    fuzz::QuietSink sink;
    const fuzz::FuzzInput input(data, size, 4);
    input.SelectCodePage();
    const uint8_t shape = input.Byte(1);
    CutSettings cut;
    cut.mode = (shape & 1) ? 2 : 1;
    cut.way = (shape >> 1) & 3;
    cut.cutSize = input.Byte(2) & 3;
    cut.moreThan = (input.Byte(2) >> 2) & 3;
    cut.distance = static_cast<int8_t>(input.Byte(3));
    cut.cutFlag = input.Part(0);
    cut.word1 = input.Part(1);
    cut.word2 = input.Part(2);
    std::string text = input.Part(3);
    if (shape & 8)
        text = fuzz::LongLine(text);

    std::filesystem::create_directory("in");
    std::filesystem::create_directory("tmp");
    fuzz::WriteFile("in/" + kName, text);
    const std::string folder = CPageMaker().CutFiles(cut, "in/", {"*.txt"}, "tmp/");
    FUZZ_CHECK(folder == kCutFolder, "the cut folder is returned");
    FUZZ_CHECK(sink.count == 0, "splitting into a writable folder is silent");

    if (cut.mode == 2 && text.size() / 1024 <= static_cast<size_t>(cut.moreThan)) {
        FUZZ_CHECK(CutFolderNames() == std::vector<std::string>{kName}, "a small text is copied");
        FUZZ_CHECK_EQ(text, fuzz::ReadFile(kCutFolder + kName), "the copy is the text");
        return 0;
    }
    const std::vector<std::string> pieces = Pieces();
    if (cut.way == 0)
        CheckBySize(text, pieces);
    else if (cut.way == 3)
        FUZZ_CHECK(pieces.empty(), "an unknown way writes no piece");
    else
        CheckByLines(cut, text, pieces);
    return 0;
}
