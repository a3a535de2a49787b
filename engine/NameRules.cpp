// Character walking over the first lines of a text, for names and titles.
#include "engine/NameRules.h"

#include "platform/CodePage.h"
#include "platform/InputFile.h"

#include <array>
#include <string_view>
#include <vector>

namespace name_rules {

namespace {

// No character of either code page is longer, and CharLength looks no further.
constexpr size_t kLongestCharacter = 4;

class DelimiterSet {
public:
    explicit DelimiterSet(Delimiters set) {
        for (const char c : std::string_view(" ,.;?!"))
            m_single[static_cast<unsigned char>(c)] = true;
        if (set == Delimiters::FileName) {
            for (const char c : std::string_view(":@<>%\"&*/\\+|"))
                m_single[static_cast<unsigned char>(c)] = true;
        }
        for (const char* wide : {"，", "。", "？", "！", "；"})
            m_wide.push_back(CodePage::Text(wide));
    }

    bool Contains(std::string_view character) const {
        if (character.size() == 1)
            return m_single[static_cast<unsigned char>(character[0])];
        for (const std::string& wide : m_wide) {
            if (character == wide)
                return true;
        }
        return false;
    }

private:
    std::array<bool, 256> m_single{};
    std::vector<std::string> m_wide;
};

enum class WalkEnd { NoLine, LineEnd, Stopped };

// Appends the characters of the next line to `out` until the line ends or `stop(character,
// lengthBefore)` says to stop before a character. Pieces come at buffer boundaries, so the
// last few bytes of a piece wait for the next one: a character is judged only with all of
// its bytes in view, exactly as in the whole line.
template <typename Stop> WalkEnd TakeCharacters(InputFile& in, std::string& out, Stop stop) {
    const Encoding encoding = CodePage::Current();
    std::string carry;
    std::string joined;
    std::string_view piece;
    bool lineEnded = false;
    bool anyPiece = false;
    while (in.ReadLinePiece(piece, lineEnded)) {
        anyPiece = true;
        std::string_view work = piece;
        if (!carry.empty()) {
            joined.assign(carry);
            joined.append(piece);
            work = joined;
            carry.clear();
        }
        size_t pos = 0;
        while (pos < work.size()) {
            if (!lineEnded && work.size() - pos < kLongestCharacter) {
                carry.assign(work.substr(pos));
                break;
            }
            const size_t length = CodePage::CharLength(encoding, work, pos);
            if (stop(work.substr(pos, length), out.size() + pos)) {
                out.append(work.substr(0, pos));
                return WalkEnd::Stopped;
            }
            pos += length;
        }
        out.append(work.substr(0, pos));
        if (lineEnded)
            return WalkEnd::LineEnd;
    }
    return anyPiece ? WalkEnd::LineEnd : WalkEnd::NoLine;
}

} // namespace

std::string NameWithoutExtension(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < start)
        return path.substr(start);
    return path.substr(start, dot - start);
}

std::string FirstSentence(InputFile& in, Delimiters set) {
    const DelimiterSet delimiters(set);
    std::string sentence;
    TakeCharacters(in, sentence, [&](std::string_view character, size_t) {
        return delimiters.Contains(character);
    });
    return sentence;
}

std::string FirstLines(InputFile& in, int count) {
    std::string title;
    for (int line = 0; line < count && title.size() < kTitleLinesLimit; ++line) {
        const WalkEnd end =
            TakeCharacters(in, title, [](std::string_view character, size_t before) {
                return before + character.size() > kTitleLinesLimit;
            });
        if (end == WalkEnd::NoLine)
            break;
        title += "\r\n";
        if (end == WalkEnd::Stopped)
            break;
    }
    return title;
}

} // namespace name_rules
