// The text of a page: escaped lines and separators gathered into large writes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class BackgroundWriter;
class OutputFile;

/// Markup escaping turns "<", ">" and the blank into "&LT", "&GT" and "&nbsp;"; symbol
/// replacement then turns "<", ">" and "&" into "≮", "≯" and "￡" of the current code page.
/// These bytes are ASCII and never occur inside a multibyte character of GBK or UTF-8, so a
/// byte-wise pass is also a character-wise one. Every line of the text is followed by the
/// separator, and every line but the first is preceded by the line prefix.
///
/// Output collects in a fixed buffer and reaches the page in large blocks; once a text has
/// grown large, a thread writes the blocks while the next ones fill. The page belongs to the
/// writer until Flush() or destruction; a failed write is the page file's to remember.
class PageTextWriter {
public:
    PageTextWriter(OutputFile& page, bool markup, bool symbols, std::string_view separator = {},
                   std::string_view linePrefix = {});
    ~PageTextWriter();
    PageTextWriter(const PageTextWriter&) = delete;
    PageTextWriter& operator=(const PageTextWriter&) = delete;

    /// Bytes as they are.
    void WriteRaw(std::string_view bytes);
    /// Bytes of a text line (no line feed), escaped as the switches say.
    void WriteEscaped(std::string_view bytes);
    /// The next piece of the current line; `lineEnded` when it is the line's last.
    void WriteLinePiece(std::string_view piece, bool lineEnded);
    /// Whole lines, starting where a line starts, each ending with "\n" or "\r\n".
    void WriteLines(std::string_view lines);
    /// Hands everything gathered to the page file and waits until it got there; the page may
    /// then be written directly.
    void Flush();

private:
    // Blocks of at least the page file's own buffer size go to the disk without another copy.
    static constexpr size_t kFlushAt = 64 * 1024;
    static constexpr size_t kCapacity = 2 * kFlushAt;
    // Every replacement fits one slot, so each replaced byte costs one fixed-size copy.
    static constexpr size_t kSlot = 16;
    // Fixed-size copies reach at most this far past the output of the bytes they belong to.
    static constexpr size_t kSlack = 16;
    // Small pages never start a thread; big ones write in blocks of kBlockSize.
    static constexpr uint64_t kThreadAfter = 1024 * 1024;
    static constexpr size_t kBlockSize = 1024 * 1024;
    static constexpr size_t kBlocks = 4;

    void EscapeAll(std::string_view bytes);
    void HandOff();
    char* Escape(const char* in, size_t size, char* out) const;
    char* EscapeBytes(const char* in, size_t size, char* out) const;

    OutputFile& m_page;
    /// What each byte becomes; a line end ("\n" or "\r\n") becomes the separator and the next
    /// line's prefix when they fit a slot.
    alignas(16) std::array<std::array<char, kSlot>, 256> m_slot{};
    std::array<int8_t, 256> m_growth{}; ///< Replacement length less one.
    /// The bytes that change, each repeated over a 16-byte block; the first fills unused rows.
    alignas(16) std::array<std::array<unsigned char, 16>, 4> m_special{};
    bool m_anySpecial = false;
    bool m_breakInSlot = false;
    std::string m_separator;
    std::string m_linePrefix;
    bool m_lineStart = true;
    bool m_anyLineEnded = false;

    std::unique_ptr<char[]> m_own;
    std::unique_ptr<BackgroundWriter> m_background;
    char* m_buffer = nullptr; ///< m_own or the background writer's block.
    size_t m_room = 0;        ///< Bytes of m_buffer before the slack.
    size_t m_used = 0;
    uint64_t m_handedOver = 0;
};
