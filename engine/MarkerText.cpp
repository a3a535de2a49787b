// Marker texts: split at markers once, written per entry without searching again.
#include "engine/MarkerText.h"

#include "platform/CodePage.h"
#include "platform/OutputFile.h"

// Begins with one literal segment. For each marker in turn, it splits only the segments that are
// still literal, and marker i fills slot i. Example: "a$Xb" with markers {"$", "X"} first gives
// "a", slot 0, "Xb", then "a", slot 0, slot 1, "b". An empty marker splits nothing but still uses
// up a slot number.
MarkerText::MarkerText(std::string_view text, std::initializer_list<std::string_view> markers) {
    m_segments.push_back({std::string(text), -1});
    int slot = 0;
    for (const std::string_view marker : markers) {
        std::vector<Segment> split;
        for (Segment& segment : m_segments) {
            if (segment.slot >= 0 || marker.empty()) {
                split.push_back(std::move(segment));
                continue;
            }
            const std::string_view literal = segment.literal;
            size_t pos = 0;
            for (size_t hit = CodePage::Find(literal, marker); hit != std::string_view::npos;
                 hit = CodePage::Find(literal, marker, pos)) {
                if (hit > pos)
                    split.push_back({std::string(literal.substr(pos, hit - pos)), -1});
                split.push_back({std::string(), slot});
                pos = hit + marker.size();
            }
            // Text after the last hit stays literal. Markers that touch leave no empty literal
            // segment between their slots.
            if (pos < literal.size())
                split.push_back({std::string(literal.substr(pos)), -1});
        }
        m_segments = std::move(split);
        ++slot;
    }
}

void MarkerText::Write(OutputFile& out, std::initializer_list<std::string_view> values) const {
    for (const Segment& segment : m_segments) {
        if (segment.slot < 0)
            out.Write(segment.literal);
        else if (static_cast<size_t>(segment.slot) < values.size())
            out.Write(values.begin()[segment.slot]);
    }
}
