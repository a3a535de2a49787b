// A text with marker slots, split once and then written many times with the slots filled.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class OutputFile;

class MarkerText {
public:
    /// Splits `text` at every markers[0], then its remaining literal pieces at markers[1], and
    /// so on: writing then gives what replacing the markers one after another gives, except
    /// that the filled-in values are never searched for markers themselves.
    MarkerText(std::string_view text, std::initializer_list<std::string_view> markers);

    /// Writes the text with every slot of markers[i] filled by values[i] (an empty text for
    /// a missing value).
    void Write(OutputFile& out, std::initializer_list<std::string_view> values) const;

private:
    struct Segment {
        std::string literal;
        int slot = -1;
    };
    std::vector<Segment> m_segments;
};
