// PageTextWriter: a table of replacements and a block-wise test for bytes that change.
#include "engine/PageTextWriter.h"

#include "platform/CodePage.h"
#include "platform/OutputFile.h"

#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr uint64_t kOnes = 0x0101010101010101ull;

// Non-zero when one of the eight bytes of `x` is zero; never wrongly zero, never wrongly
// non-zero (a false high bit can only follow a true one).
inline uint64_t HasZeroByte(uint64_t x) {
    return (x - kOnes) & ~x & 0x8080808080808080ull;
}

} // namespace

PageTextWriter::PageTextWriter(OutputFile& page, bool markup, bool symbols)
    : m_page(page), m_buffer(new char[kCapacity]) {
    static_assert(kFlushAt >= OutputFile::kBufferSize, "blocks must bypass the file's buffer");
    const std::string lt = CodePage::Text("≮");
    const std::string gt = CodePage::Text("≯");
    const std::string pound = CodePage::Text("￡");
    auto symbolize = [&](std::string_view s) {
        std::string out;
        for (const char c : s)
            out += c == '<' ? lt : c == '>' ? gt : c == '&' ? pound : std::string(1, c);
        return out;
    };
    for (int byte = 0; byte < 256; ++byte) {
        m_table[byte].bytes[0] = static_cast<char>(byte);
        m_table[byte].length = 1;
    }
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
        Replacement& entry = m_table[static_cast<unsigned char>(c)];
        std::memcpy(entry.bytes, replaced.data(), replaced.size());
        entry.length = static_cast<uint8_t>(replaced.size());
        m_special[specials++] = static_cast<unsigned char>(c);
    }
    m_anySpecial = specials > 0;
    for (size_t i = specials; i < m_special.size() && specials > 0; ++i)
        m_special[i] = m_special[0];
}

PageTextWriter::~PageTextWriter() {
    Flush();
}

void PageTextWriter::Flush() {
    if (m_used > 0)
        m_page.Write(std::string_view(m_buffer.get(), m_used));
    m_used = 0;
}

void PageTextWriter::WriteRaw(std::string_view bytes) {
    if (bytes.empty())
        return;
    if (bytes.size() > kCapacity - m_used) {
        Flush();
        if (bytes.size() >= kFlushAt) {
            m_page.Write(bytes);
            return;
        }
    }
    std::memcpy(m_buffer.get() + m_used, bytes.data(), bytes.size());
    m_used += bytes.size();
    if (m_used >= kFlushAt)
        Flush();
}

void PageTextWriter::WriteEscaped(std::string_view piece) {
    if (!m_anySpecial) {
        WriteRaw(piece);
        return;
    }
    const char* in = piece.data();
    size_t left = piece.size();
    while (left > 0) {
        // Below kFlushAt there is room for kFlushAt / kSlot bytes at their worst, and one
        // slot to spare for the fixed-size copies.
        const size_t take = std::min(left, (kCapacity - m_used) / kSlot - 1);
        char* end = Escape(in, take, m_buffer.get() + m_used);
        m_used = static_cast<size_t>(end - m_buffer.get());
        in += take;
        left -= take;
        if (m_used >= kFlushAt)
            Flush();
    }
}

char* PageTextWriter::Escape(const char* in, size_t size, char* out) const {
    // Locals: stores through `out` could alias the members, which would make the compiler
    // load them again for every byte.
    const Replacement* const table = m_table.data();
    auto escapeBytes = [table](const char* from, size_t count, char* to) {
        for (size_t j = 0; j < count; ++j) {
            const Replacement& entry = table[static_cast<unsigned char>(from[j])];
            std::memcpy(to, entry.bytes, kSlot);
            to += entry.length;
        }
        return to;
    };
    size_t i = 0;
    // A block without a byte that changes is copied whole; a block with one goes byte by byte
    // through the table, without a branch per byte.
#if defined(__SSE2__)
    const __m128i v0 = _mm_set1_epi8(static_cast<char>(m_special[0]));
    const __m128i v1 = _mm_set1_epi8(static_cast<char>(m_special[1]));
    const __m128i v2 = _mm_set1_epi8(static_cast<char>(m_special[2]));
    const __m128i v3 = _mm_set1_epi8(static_cast<char>(m_special[3]));
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, v0), _mm_cmpeq_epi8(block, v1)),
                         _mm_or_si128(_mm_cmpeq_epi8(block, v2), _mm_cmpeq_epi8(block, v3)));
        if (_mm_movemask_epi8(hits) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
            out += 16;
        } else {
            out = escapeBytes(in + i, 16, out);
        }
    }
#endif
    const uint64_t s0 = kOnes * m_special[0];
    const uint64_t s1 = kOnes * m_special[1];
    const uint64_t s2 = kOnes * m_special[2];
    const uint64_t s3 = kOnes * m_special[3];
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, in + i, 8);
        if (HasZeroByte(word ^ s0) | HasZeroByte(word ^ s1) | HasZeroByte(word ^ s2) |
            HasZeroByte(word ^ s3)) {
            out = escapeBytes(in + i, 8, out);
        } else {
            std::memcpy(out, &word, 8);
            out += 8;
        }
    }
    return escapeBytes(in + i, size - i, out);
}
