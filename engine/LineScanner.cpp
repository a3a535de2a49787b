// LineScanner: character-aligned search over a line fed in pieces.
#include "engine/LineScanner.h"

#include <algorithm>
#include <limits>

void LineScanner::Start(const std::string_view* needles, size_t count) {
    m_count = std::min(count, kMaxNeedles);
    m_longest = 0;
    m_encoding = CodePage::Current();
    m_window.clear();
    m_windowStart = 0;
    m_walked = 0;
    for (size_t i = 0; i < m_count; ++i) {
        Needle& needle = m_needles[i];
        needle = Needle{};
        needle.text = needles[i];
        if (needle.text.empty()) {
            needle.found = 0;
            needle.done = true;
        }
        m_longest = std::max(m_longest, needle.text.size());
    }
}

bool LineScanner::AllDone() const {
    for (size_t i = 0; i < m_count; ++i) {
        if (!m_needles[i].done)
            return false;
    }
    return true;
}

void LineScanner::FindCandidate(Needle& needle) {
    const size_t at = m_window.find(needle.text, static_cast<size_t>(needle.from - m_windowStart));
    needle.candidate = at == std::string::npos ? -1 : m_windowStart + static_cast<int64_t>(at);
    needle.candidateKnown = true;
}

void LineScanner::WalkTo(int64_t target) {
    const std::string_view text = m_window;
    size_t pos = static_cast<size_t>(m_walked - m_windowStart);
    const size_t stop = static_cast<size_t>(target - m_windowStart);
    while (pos < stop) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        pos += byte < 0x80 ? 1 : CodePage::CharLength(m_encoding, text, pos);
    }
    m_walked = m_windowStart + static_cast<int64_t>(pos);
}

bool LineScanner::Feed(std::string_view piece, bool last) {
    if (AllDone())
        return true;
    m_window.append(piece);
    const int64_t end = m_windowStart + static_cast<int64_t>(m_window.size());
    // A candidate is settled only when the longest needle and the longest character (4 bytes)
    // starting at or before it lie wholly in the window; then the walk sees what a walk over
    // the whole line sees, and candidates of both needles are taken in line order.
    const int64_t limit = last ? end : end - static_cast<int64_t>(m_longest) - 3;
    for (size_t i = 0; i < m_count; ++i)
        m_needles[i].candidateKnown = false;

    for (;;) {
        Needle* next = nullptr;
        for (size_t i = 0; i < m_count; ++i) {
            Needle& needle = m_needles[i];
            if (needle.done)
                continue;
            if (!needle.candidateKnown)
                FindCandidate(needle);
            if (needle.candidate >= 0 && needle.candidate <= limit &&
                (!next || needle.candidate < next->candidate))
                next = &needle;
        }
        if (!next)
            break;
        WalkTo(next->candidate);
        if (m_walked == next->candidate) {
            next->found = next->candidate;
            next->done = true;
        } else {
            next->from = m_walked;
            next->candidateKnown = false;
        }
    }

    if (last) {
        for (size_t i = 0; i < m_count; ++i)
            m_needles[i].done = true;
        return true;
    }
    if (AllDone())
        return true;

    // Nothing open can start at or before the limit: walk up to it and keep only the tail.
    int64_t target = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < m_count; ++i) {
        Needle& needle = m_needles[i];
        if (needle.done)
            continue;
        needle.from = std::max(needle.from, limit + 1);
        target = std::min(target, needle.from);
    }
    WalkTo(target);
    const int64_t keep = std::min(m_walked, target);
    m_window.erase(0, static_cast<size_t>(keep - m_windowStart));
    m_windowStart = keep;
    return false;
}
