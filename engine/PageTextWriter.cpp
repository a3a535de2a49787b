// PageTextWriter: a table of replacements and a block-wise search for bytes that change.
#include "engine/PageTextWriter.h"

#include "platform/BackgroundWriter.h"
#include "platform/CodePage.h"
#include "platform/OutputFile.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
inline __m128i Load(const char* from) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
}

inline void Copy16(char* to, const char* from) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), Load(from));
}
#endif

} // namespace

PageTextWriter::PageTextWriter(OutputFile& page, bool markup, bool symbols,
                               std::string_view separator, std::string_view linePrefix)
    : m_page(page), m_separator(separator), m_linePrefix(linePrefix), m_own(new char[kCapacity]),
      m_buffer(m_own.get()), m_room(kCapacity) {
    static_assert(kFlushAt >= OutputFile::kBufferSize, "blocks must bypass the file's buffer");
    static_assert(kBlockSize > 2 * kFlushAt, "a block holds more than one hand-off");
    const std::string lt = CodePage::Text("≮");
    const std::string gt = CodePage::Text("≯");
    const std::string pound = CodePage::Text("￡");
    auto symbolize = [&](std::string_view s) {
        std::string out;
        for (const char c : s)
            out += c == '<' ? lt : c == '>' ? gt : c == '&' ? pound : std::string(1, c);
        return out;
    };
    auto setSlot = [this](unsigned char byte, std::string_view replaced) {
        std::memcpy(m_slot[byte].data(), replaced.data(), replaced.size());
        m_growth[byte] = static_cast<int8_t>(static_cast<int>(replaced.size()) - 1);
    };
    for (int byte = 0; byte < 256; ++byte)
        m_slot[byte][0] = static_cast<char>(byte);
    size_t specials = 0;
    for (const char c : {'<', '>', ' ', '&'}) {
        std::string replaced(1, c);
        if (markup)
            replaced = c == '<' ? "&LT" : c == '>' ? "&GT" : c == ' ' ? "&nbsp;" : replaced;
        if (symbols)
            replaced = symbolize(replaced);
        if (replaced.size() == 1 && replaced[0] == c)
            continue;
        // The longest is "&nbsp;" with a three-byte "￡" of UTF-8 in front of "nbsp;".
        setSlot(static_cast<unsigned char>(c), replaced);
        m_special[specials++].fill(static_cast<unsigned char>(c));
    }
    m_anySpecial = specials > 0;
    // Unused rows repeat a byte that is searched for anyway.
    if (specials == 0)
        m_special[specials++].fill('\n');
    for (size_t i = specials; i < m_special.size(); ++i)
        m_special[i] = m_special[0];
    // The carriage return of a "\r\n" vanishes; the line feed stands for the whole line end.
    const std::string lineBreak = m_separator + m_linePrefix;
    m_breakInSlot = lineBreak.size() <= kSlot;
    m_growth['\r'] = -1;
    if (m_breakInSlot)
        setSlot('\n', lineBreak);
}

PageTextWriter::~PageTextWriter() {
    Flush();
}

void PageTextWriter::Flush() {
    if (m_background) {
        if (m_used > 0) {
            m_background->Submit(m_used);
            m_buffer = m_background->Block();
        }
        m_background->Drain();
    } else if (m_used > 0) {
        m_page.Write(std::string_view(m_buffer, m_used));
    }
    m_used = 0;
}

void PageTextWriter::HandOff() {
    if (m_background) {
        m_background->Submit(m_used);
        m_buffer = m_background->Block();
        m_used = 0;
        return;
    }
    m_page.Write(std::string_view(m_buffer, m_used));
    m_handedOver += m_used;
    m_used = 0;
    if (m_handedOver >= kThreadAfter) {
        m_background = std::make_unique<BackgroundWriter>(m_page, kBlockSize, kBlocks);
        m_buffer = m_background->Block();
        m_room = kBlockSize;
    }
}

void PageTextWriter::WriteRaw(std::string_view bytes) {
    while (!bytes.empty()) {
        const size_t take = std::min(bytes.size(), m_room - m_used);
        std::memcpy(m_buffer + m_used, bytes.data(), take);
        m_used += take;
        bytes.remove_prefix(take);
        if (m_room - m_used <= kFlushAt)
            HandOff();
    }
}

void PageTextWriter::WriteEscaped(std::string_view bytes) {
    if (m_anySpecial)
        EscapeAll(bytes);
    else
        WriteRaw(bytes);
}

void PageTextWriter::WriteLinePiece(std::string_view piece, bool lineEnded) {
    if (m_lineStart && m_anyLineEnded)
        WriteRaw(m_linePrefix);
    WriteEscaped(piece);
    m_lineStart = lineEnded;
    if (lineEnded) {
        WriteRaw(m_separator);
        m_anyLineEnded = true;
    }
}

void PageTextWriter::WriteLines(std::string_view lines) {
    if (!m_breakInSlot || !m_lineStart || lines.empty() || lines.back() != '\n') {
        while (!lines.empty()) {
            const size_t feed = lines.find('\n');
            std::string_view line = lines.substr(0, feed);
            if (feed != std::string_view::npos && !line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            WriteLinePiece(line, feed != std::string_view::npos);
            lines.remove_prefix(feed == std::string_view::npos ? lines.size() : feed + 1);
        }
        return;
    }
    // Inner line ends become separator and prefix in one pass; the last one only ends a line.
    if (m_anyLineEnded)
        WriteRaw(m_linePrefix);
    size_t body = lines.size() - 1;
    if (body > 0 && lines[body - 1] == '\r')
        --body;
    EscapeAll(lines.substr(0, body));
    WriteRaw(m_separator);
    m_anyLineEnded = true;
}

void PageTextWriter::EscapeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        // No byte grows past one slot, and every fixed-size copy stays within the slots of the
        // bytes taken; more than kFlushAt bytes are free here.
        size_t take = std::min(bytes.size(), (m_room - m_used) / kSlot);
        // A "\r\n" is one line end: never cut between its two bytes.
        if (take < bytes.size() && bytes[take - 1] == '\r')
            --take;
        char* end = Escape(bytes.data(), take, m_buffer + m_used);
        m_used = static_cast<size_t>(end - m_buffer);
        bytes.remove_prefix(take);
        if (m_room - m_used <= kFlushAt)
            HandOff();
    }
}

char* PageTextWriter::Escape(const char* in, size_t size, char* out) const {
    size_t i = 0;
#if defined(__SSE2__)
    // Locals: stores through `out` could alias the members, which would make the compiler
    // load them again for every window.
    const __m128i s0 = _mm_load_si128(reinterpret_cast<const __m128i*>(m_special[0].data()));
    const __m128i s1 = _mm_load_si128(reinterpret_cast<const __m128i*>(m_special[1].data()));
    const __m128i s2 = _mm_load_si128(reinterpret_cast<const __m128i*>(m_special[2].data()));
    const __m128i s3 = _mm_load_si128(reinterpret_cast<const __m128i*>(m_special[3].data()));
    const __m128i feed = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const std::array<char, kSlot>* const slot = m_slot.data();
    const int8_t* const growth = m_growth.data();
    // Bit j: byte j of the 16 at `from` changes. A carriage return changes only right before
    // a line feed, so this looks one byte ahead.
    auto changesAt = [&](const char* from) -> uint64_t {
        const __m128i block = Load(from);
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, s0), _mm_cmpeq_epi8(block, s1)),
                         _mm_or_si128(_mm_cmpeq_epi8(block, s2), _mm_cmpeq_epi8(block, s3)));
        const __m128i lineEnd = _mm_or_si128(
            _mm_cmpeq_epi8(block, feed),
            _mm_and_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(Load(from + 1), feed)));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(special, lineEnd)));
    };
    // Windows of 64 bytes: each run of unchanged bytes is copied 16 bytes at a time, each
    // byte that changes is one slot. Reads reach 16 bytes past the window, never past `size`.
    for (; i + 80 <= size; i += 64) {
        const char* from = in + i;
        uint64_t changes = changesAt(from) | changesAt(from + 16) << 16 |
                           changesAt(from + 32) << 32 | changesAt(from + 48) << 48;
        // Byte j of the window goes to at + j; each replacement moves the rest by its growth.
        char* at = out;
        unsigned pos = 0;
        while (changes != 0) {
            const unsigned hit = static_cast<unsigned>(__builtin_ctzll(changes));
            Copy16(at + pos, from + pos);
            for (unsigned run = pos + 16; run < hit; run += 16)
                Copy16(at + run, from + run);
            const unsigned char byte = static_cast<unsigned char>(from[hit]);
            std::memcpy(at + hit, slot[byte].data(), kSlot);
            at += growth[byte];
            pos = hit + 1;
            changes &= changes - 1;
        }
        for (; pos < 64; pos += 16)
            Copy16(at + pos, from + pos);
        out = at + 64;
    }
#endif
    return EscapeBytes(in + i, size - i, out);
}

char* PageTextWriter::EscapeBytes(const char* in, size_t size, char* out) const {
    for (size_t j = 0; j < size; ++j) {
        const unsigned char byte = static_cast<unsigned char>(in[j]);
        if (byte == '\r' && (j + 1 == size || in[j + 1] != '\n')) {
            *out++ = '\r';
            continue;
        }
        std::memcpy(out, m_slot[byte].data(), kSlot);
        out += m_growth[byte] + 1;
    }
    return out;
}
