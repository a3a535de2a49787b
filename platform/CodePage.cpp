/*
 * The code page lives in one atomic that every function reads. Character lengths are measured in
 * it, and Find() matches only at character boundaries. Conversion to and from UTF-8 goes through
 * iconv, using converters that each thread opens on first use. In UTF-8 mode a conversion is a
 * plain copy, and all-ASCII input is copied in either mode. CharLength() returns at least 1 inside
 * the text, which keeps the walks in Find() and ConvertShown() moving forward.
 */
#include "platform/CodePage.h"

#include <atomic>
#include <cerrno>
#include <iconv.h>

namespace {

// GBK until SetCurrent() is called. It is atomic because any thread may read it.
std::atomic<Encoding> g_encoding{Encoding::Gbk};

size_t Utf8Length(std::string_view text, size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 1;
    // Lead bytes C2–DF start 2-byte characters, E0–EF 3-byte, and F0–F4 4-byte. Every other byte,
    // including C0, C1 and stray trail bytes, counts as one. For example, E4 B8 AD gives 3, and
    // the same lead with only two bytes left gives 1.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 1 || pos + length > text.size())
        return 1;
    for (size_t i = 1; i < length; ++i) {
        const auto trail = static_cast<unsigned char>(text[pos + i]);
        // Each trail byte must lie in 0x80–0xBF, or the lead counts alone.
        if (trail < 0x80 || trail > 0xBF)
            return 1;
    }
    return length;
}

// A converter between the code page and UTF-8, opened on first use and kept for the life of
// the thread: opening one looks up and loads the conversion module, which costs far more
// than converting a file name, and names are converted at every file operation.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (IsOpen())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open signals failure with (iconv_t)-1. A converter that failed to open makes every
    // non-ASCII Convert() return false.
    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_cd; }

private:
    iconv_t m_cd;
};

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool Convert(const Converter& converter, std::string_view in, std::string& out) {
    out.clear();
    if (in.empty())
        return true;
    // ASCII is the same bytes in GBK and in UTF-8.
    if (IsAscii(in)) {
        out.assign(in);
        return true;
    }
    if (!converter.IsOpen())
        return false;
    iconv_t cd = converter.Get();
    // Resets any shift state a previous call left in this thread's long-lived descriptor.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // The output starts at twice the input plus 8 bytes. On E2BIG it doubles, and conversion
    // resumes where inPtr and done stopped.
    std::string result(in.size() * 2 + 8, '\0');
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    size_t done = 0;
    bool ok = true;
    while (inLeft > 0) {
        char* outPtr = result.data() + done;
        size_t outLeft = result.size() - done;
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // done is taken from outLeft before any resize, because the resize may move the buffer.
        done = result.size() - outLeft;
        // A result other than -1 means the whole input was consumed.
        if (rc != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            result.resize(result.size() * 2);
            continue;
        }
        // Any other error, such as an unconvertible sequence, fails, and out stays cleared.
        ok = false;
        break;
    }
    if (!ok)
        return false;
    result.resize(done);
    out = std::move(result);
    return true;
}

const char* IconvName(Encoding encoding) {
    return encoding == Encoding::Gbk ? "GBK" : "UTF-8";
}

} // namespace

void CodePage::SetCurrent(Encoding encoding) {
    g_encoding = encoding;
}

Encoding CodePage::Current() {
    return g_encoding;
}

size_t CodePage::CharLength(std::string_view text, size_t pos) {
    return CharLength(g_encoding, text, pos);
}

size_t CodePage::CharLength(Encoding encoding, std::string_view text, size_t pos) {
    if (pos >= text.size())
        return 0;
    if (encoding == Encoding::Utf8)
        return Utf8Length(text, pos);
    const auto lead = static_cast<unsigned char>(text[pos]);
    // A GBK lead byte 0x81–0xFE takes the next byte with it whatever that byte is. At the last
    // byte of the text it counts alone.
    if (lead >= 0x81 && lead <= 0xFE && pos + 1 < text.size())
        return 2;
    return 1;
}

size_t CodePage::Find(std::string_view text, std::string_view needle, size_t from) {
    // An empty needle matches at `from` itself, or nowhere when `from` lies past the end.
    if (needle.empty())
        return from <= text.size() ? from : std::string_view::npos;
    const Encoding encoding = g_encoding;
    // Candidates come from a plain byte search; the walk only has to confirm that a
    // candidate starts a character, and it never goes backwards, so the cost stays linear.
    size_t walked = from;
    size_t candidate = text.find(needle, from);
    while (candidate != std::string_view::npos) {
        // walked steps whole characters up to the candidate. If it jumps past, the match began
        // inside a character and the search resumes at walked. Example in GBK: with text B0 41 42
        // and needle 41, the byte search gives 1, the walk goes from 0 to 2, and no later match
        // exists, so the result is npos.
        while (walked < candidate)
            walked += CharLength(encoding, text, walked);
        if (walked == candidate)
            return candidate;
        candidate = text.find(needle, walked);
    }
    return std::string_view::npos;
}

bool CodePage::ToUtf8(std::string_view native, std::string& out) {
    if (g_encoding == Encoding::Utf8) {
        out.assign(native);
        return true;
    }
    // Only reached in GBK mode, so it always converts from GBK. It is thread-local so no
    // descriptor is shared between threads.
    thread_local const Converter toUtf8("UTF-8", IconvName(Encoding::Gbk));
    return Convert(toUtf8, native, out);
}

bool CodePage::FromUtf8(std::string_view utf8, std::string& out) {
    if (g_encoding == Encoding::Utf8) {
        out.assign(utf8);
        return true;
    }
    thread_local const Converter fromUtf8(IconvName(Encoding::Gbk), "UTF-8");
    return Convert(fromUtf8, utf8, out);
}

namespace {

// Converts as a whole, or else character by character (characters walked in `from`).
template <typename Convert>
std::string ConvertShown(std::string_view text, Encoding from, std::string_view replacement,
                         Convert convert) {
    std::string out;
    // The whole text is tried first; the character-by-character walk runs only after that fails.
    if (convert(text, out))
        return out;
    out.clear();
    std::string piece;
    for (size_t pos = 0; pos < text.size();) {
        // length is at least 1 while pos is inside the text, so the loop always advances.
        const size_t length = CodePage::CharLength(from, text, pos);
        if (convert(text.substr(pos, length), piece))
            out += piece;
        else
            out += replacement;
        pos += length;
    }
    return out;
}

} // namespace

std::string CodePage::ToUtf8Shown(std::string_view native, std::string_view replacement) {
    return ConvertShown(native, Current(), replacement,
                        [](std::string_view in, std::string& out) { return ToUtf8(in, out); });
}

std::string CodePage::FromUtf8Shown(std::string_view utf8, std::string_view replacement) {
    return ConvertShown(utf8, Encoding::Utf8, replacement,
                        [](std::string_view in, std::string& out) { return FromUtf8(in, out); });
}

std::string CodePage::Text(std::string_view utf8) {
    std::string out;
    // When conversion fails, the UTF-8 bytes are returned unchanged.
    if (!FromUtf8(utf8, out))
        out.assign(utf8);
    return out;
}
