// Reading an index template: configuration lines, plain lines and the two kinds of loop block.
#pragma once

#include "platform/InputFile.h"

#include <string>
#include <string_view>

namespace index_marker {
inline constexpr std::string_view kListLink = "~_~";
inline constexpr std::string_view kListTitle = "~@~";
inline constexpr std::string_view kPosition = "`)(@`";
inline constexpr std::string_view kLink = "`&$(`";
inline constexpr std::string_view kTitle = "`%&%`";
} // namespace index_marker

/// The three texts of a tree loop block, their value tags already turned into markers.
struct IndexTreeTexts {
    std::string dirBegin;
    std::string dirEnd;
    std::string file;
};

/// What the configuration lines at the top of a template ask for.
struct IndexSwitches {
    bool absoluteLinks = false;
    bool treeMode = false;
};

class IndexTemplate {
public:
    /// False when the template cannot be opened.
    bool Open(const std::string& path);

    /// Reads the configuration lines at the top: changes `switches` and extends `indexPath`
    /// with a suffix as they ask. The first other line (an empty one at the end of the
    /// template) is kept as the first body line.
    void ReadConfiguration(IndexSwitches& switches, std::string& indexPath);

    /// The next body line; false at the end of the template.
    bool NextLine(std::string& line);

    /// After an index loop start line: reads up to and including the end line (or to the end
    /// of the template) and returns the entry text with the list markers in it.
    std::string ReadIndexLoop();

    /// After a tree loop start line: reads up to and including the end line (or to the end of
    /// the template) and returns the three sub-block texts.
    IndexTreeTexts ReadTreeLoop();

    /// True once reading the template failed (as opposed to reaching its end).
    bool Failed() const { return m_input.Failed(); }

    static bool IsIndexLoopStart(std::string_view line);
    static bool IsTreeLoopStart(std::string_view line);

    /// The effect of one configuration line.
    static void ApplyConfigLine(std::string_view line, IndexSwitches& switches,
                                std::string& indexPath);

    /// What one line of an index loop block adds to the entry text.
    static std::string EntryLine(std::string_view line);

private:
    InputFile m_input;
    std::string m_pending;
    bool m_hasPending = false;
};
