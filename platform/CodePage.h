// The process-wide multibyte code page of texts, templates and configuration files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class Encoding { Gbk, Utf8 };

/// The engine works on byte strings in one code page, GBK unless setup.ini asks for UTF-8.
/// Everything here is byte-exact: invalid sequences count as one-byte characters and are
/// never dropped or altered by walking.
class CodePage {
public:
    static void SetCurrent(Encoding encoding);
    static Encoding Current();

    /// Length in bytes of the character that starts at text[pos] (1 for an invalid or
    /// truncated sequence, 0 at or past the end).
    static size_t CharLength(std::string_view text, size_t pos);
    static size_t CharLength(Encoding encoding, std::string_view text, size_t pos);

    /// First position at or after `from` where `needle` starts on a character boundary, or
    /// npos. `from` must itself be a character boundary (0, or just past an earlier match).
    /// An empty needle matches at `from`.
    static size_t Find(std::string_view text, std::string_view needle, size_t from = 0);

    /// Converts between the code page and UTF-8 (the operating system's side). Returns false
    /// and leaves `out` empty when a character cannot be represented on the other side.
    static bool ToUtf8(std::string_view native, std::string& out);
    static bool FromUtf8(std::string_view utf8, std::string& out);
    /// For showing a text: ToUtf8() / FromUtf8() character by character, with `replacement`
    /// standing for each character that does not convert, so one bad byte hides nothing else.
    static std::string ToUtf8Shown(std::string_view native, std::string_view replacement);
    static std::string FromUtf8Shown(std::string_view utf8, std::string_view replacement);

    /// A fixed text of the system, written in UTF-8 in the source, in the current code page.
    static std::string Text(std::string_view utf8);
};
