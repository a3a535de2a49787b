// Shared parts of the fuzz targets: scratch folder, silent message sink, input parsing, checks.
#pragma once

#include "platform/MessageSink.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// For its lifetime, makes an empty private folder the current directory: one folder per
/// process under $TMPDIR (else /tmp), emptied for every input and removed when the process
/// exits normally. The previous directory comes back afterwards, since libFuzzer reads its
/// corpus by relative paths. Aborts when the folder cannot be made.
class ScratchScope {
public:
    ScratchScope();
    ~ScratchScope();
    ScratchScope(const ScratchScope&) = delete;
    ScratchScope& operator=(const ScratchScope&) = delete;

private:
    int m_previous;
};

/// Splits one fuzz input: `headerSize` leading parameter bytes (missing ones read as 0), then
/// parts separated by the line "%%" ("\n%%\n"); missing parts are empty.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size, size_t headerSize);

    uint8_t Byte(size_t index) const;
    const std::string& Part(size_t index) const;
    size_t PartCount() const { return m_parts.size(); }

    /// Sets the process code page from bit 0 of the first header byte: 0 GBK, 1 UTF-8.
    void SelectCodePage() const;

private:
    std::vector<uint8_t> m_header;
    std::vector<std::string> m_parts;
};

/// Counts messages instead of showing them; installed for its lifetime.
class QuietSink : public MessageSink {
public:
    QuietSink() { MessageSink::Install(this); }
    ~QuietSink() override { MessageSink::Install(nullptr); }
    void Show(const std::string&, const std::string&, MessageKind) override { ++count; }
    int count = 0;
};

/// Writes or reads a file byte for byte (plain ASCII paths); aborts when writing fails.
void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
/// The names in the current directory, sorted.
std::vector<std::string> ScratchEntries();

/// The lines of a text as the engine reads them: split at line feeds, a carriage return
/// directly before one dropped, the last line needing no line end, none for an empty text.
std::vector<std::string> TextLines(std::string_view text);

/// The text without line feeds, repeated until it is longer than the engine's read buffer,
/// followed by the text itself: lines that long take other roads through the engine.
std::string LongLine(std::string_view text);

/// Reports a broken invariant with both sides shown (escaped) and aborts.
[[noreturn]] void Fail(const char* what, std::string_view expected, std::string_view actual);

} // namespace fuzz

/// Aborts the run with `what` when `condition` does not hold.
#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::fuzz::Fail(what, #condition, "");                                                    \
    } while (false)

/// Aborts the run when the two byte strings differ, showing both.
#define FUZZ_CHECK_EQ(expected, actual, what)                                                      \
    do {                                                                                           \
        const std::string fuzzExpected_(expected);                                                 \
        const std::string fuzzActual_(actual);                                                     \
        if (fuzzExpected_ != fuzzActual_)                                                          \
            ::fuzz::Fail(what, fuzzExpected_, fuzzActual_);                                        \
    } while (false)
