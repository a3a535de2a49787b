// First character-aligned positions of one or two texts in a line that arrives in pieces.
#pragma once

#include "platform/CodePage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Gives exactly what CodePage::Find(line, needle) from 0 gives on the whole line, while
/// holding only a short tail of the line (about the longest needle), so a line of any length
/// can be searched as it streams by. The needles must outlive the scan.
class LineScanner {
public:
    static constexpr size_t kMaxNeedles = 2;

    /// Starts a new line with `count` (1 or 2) needles, in the current code page. An empty
    /// needle is found at 0 at once.
    void Start(const std::string_view* needles, size_t count);

    /// Takes the next piece of the line; `last` when the line ends with it. Returns true once
    /// every needle's first position is known, after which more pieces are not needed.
    bool Feed(std::string_view piece, bool last);

    /// Line offset of needle `index`, or -1 when the line does not hold it. Valid once Feed
    /// returned true.
    int64_t Position(size_t index) const { return m_needles[index].found; }

private:
    struct Needle {
        std::string_view text;
        int64_t from = 0;       ///< No aligned match starts before this offset.
        int64_t candidate = -1; ///< Next byte-wise match at or after `from`; -1 none in window.
        bool candidateKnown = false;
        int64_t found = -1;
        bool done = false;
    };

    bool AllDone() const;
    void FindCandidate(Needle& needle);
    void WalkTo(int64_t target);

    std::array<Needle, kMaxNeedles> m_needles{};
    size_t m_count = 0;
    size_t m_longest = 0;
    Encoding m_encoding = Encoding::Gbk;
    std::string m_window;      ///< The unsettled tail of the line plus the newest piece.
    int64_t m_windowStart = 0; ///< Line offset of m_window[0].
    int64_t m_walked = 0;      ///< A character boundary; every boundary before it was passed.
};
