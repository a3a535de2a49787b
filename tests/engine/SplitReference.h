// The splitting rules read plainly over a text held in memory, to check the streamed cutter.
#pragma once

#include "platform/CodePage.h"
#include "settings/SettingsRecords.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

/// Lines as InputFile gives them: "\n" ends a line, a "\r" before it is dropped.
inline std::vector<std::string> TextLines(const std::string& text) {
    // Worked case: "a\r\nb\r" gives "a" and "b\r"; a final "\n" adds no empty line, and an empty
    // text gives no lines.
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t feed = text.find('\n', pos);
        if (feed == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        std::string line = text.substr(pos, feed - pos);
        // Only one "\r" goes: "x\r\r\n" gives "x\r".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        pos = feed + 1;
    }
    return lines;
}

/// The pieces that a split of `text` must give (mode not looked at), in the current code page.
inline std::vector<std::string> ReferencePieces(const std::string& text,
                                                const CutSettings& settings) {
    std::vector<std::string> pieces;
    if (settings.way == 0) {
        // Size split with a negative cutSize counted as 0: each piece takes quota bytes, then the
        // rest of the line it stopped in, dropping that line's "\r\n" or "\n"; ends inside the
        // piece stay as written. With quota 0, "ab\ncd\n" gives "ab" and "cd".
        const size_t quota = static_cast<size_t>(std::max(0, settings.cutSize)) * 1024;
        size_t pos = 0;
        while (pos < text.size()) {
            std::string piece = text.substr(pos, quota);
            pos = std::min(text.size(), pos + quota);
            if (pos < text.size()) {
                const size_t feed = text.find('\n', pos);
                std::string rest =
                    text.substr(pos, feed == std::string::npos ? std::string::npos : feed - pos);
                if (feed != std::string::npos && !rest.empty() && rest.back() == '\r')
                    rest.pop_back();
                pos = feed == std::string::npos ? text.size() : feed + 1;
                piece += rest;
            }
            pieces.push_back(std::move(piece));
        }
        return pieces;
    }
    // Any other way gives no pieces at all.
    if (settings.way != 1 && settings.way != 2)
        return pieces;
    // Text before the first cut goes into this piece, which stays empty when the first line cuts
    // at its start.
    pieces.emplace_back();
    auto position = [](const std::string& line, const std::string& needle) -> int64_t {
        const size_t at = CodePage::Find(line, needle);
        return at == std::string::npos ? -1 : static_cast<int64_t>(at);
    };
    for (const std::string& line : TextLines(text)) {
        int64_t at = -1;
        size_t skip = 0;
        // A flag cut drops the flag itself.
        if (settings.way == 1) {
            at = position(line, settings.cutFlag);
            skip = settings.cutFlag.size();
        } else {
            const int64_t g = position(line, settings.word1);
            const int64_t f = position(line, settings.word2);
            if (g >= 0 && f >= 0 &&
                f - g <= static_cast<int64_t>(settings.word1.size()) + settings.distance)
                at = g;
        }
        // Lines without a cut are appended with "\r\n" whatever their own end was, the last line
        // included.
        if (at < 0) {
            pieces.back() += line + "\r\n";
            continue;
        }
        // Only the first match in a line counts, so a line cuts at most once; the part before the
        // cut ends its piece with no line end.
        pieces.back() += line.substr(0, static_cast<size_t>(at));
        pieces.push_back(line.substr(static_cast<size_t>(at) + skip) + "\r\n");
    }
    return pieces;
}

} // namespace testing_support
