// The text of a page: escaped lines and separators gathered into large writes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

class OutputFile;

/// Markup escaping turns "<", ">" and the blank into "&LT", "&GT" and "&nbsp;"; symbol
/// replacement then turns "<", ">" and "&" into "≮", "≯" and "￡" of the current code page.
/// These bytes are ASCII and never occur inside a multibyte character of GBK or UTF-8, so a
/// byte-wise pass is also a character-wise one. Output collects in a fixed buffer and reaches
/// the page in large blocks; a failed write is the page file's to remember.
class PageTextWriter {
public:
    PageTextWriter(OutputFile& page, bool markup, bool symbols);
    ~PageTextWriter();
    PageTextWriter(const PageTextWriter&) = delete;
    PageTextWriter& operator=(const PageTextWriter&) = delete;

    /// Bytes as they are (prefix, separator, suffix).
    void WriteRaw(std::string_view bytes);
    /// A piece of a text line, escaped as the switches say.
    void WriteEscaped(std::string_view piece);
    /// Hands what was gathered to the page file.
    void Flush();

private:
    // Blocks of at least the page file's own buffer size go to the disk without another copy.
    static constexpr size_t kFlushAt = 64 * 1024;
    static constexpr size_t kCapacity = 2 * kFlushAt;
    // Every replacement fits one slot, so each input byte costs one fixed-size copy.
    static constexpr size_t kSlot = 8;

    struct Replacement {
        char bytes[kSlot];
        uint8_t length;
    };

    char* Escape(const char* in, size_t size, char* out) const;

    OutputFile& m_page;
    std::array<Replacement, 256> m_table{};
    std::array<unsigned char, 4> m_special{}; ///< Bytes that change; repeated to fill.
    bool m_anySpecial = false;
    std::unique_ptr<char[]> m_buffer;
    size_t m_used = 0;
};
