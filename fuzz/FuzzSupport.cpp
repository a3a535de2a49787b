// Shared parts of the fuzz targets: scratch folder, silent message sink, input parsing, checks.
#include "FuzzSupport.h"

#include "platform/CodePage.h"
#include "platform/InputFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fuzz {

namespace {

// The separator is a line holding only "%%" with a bare line feed on each side, so CR LF text such
// as "a\r\n%%\r\nb" stays a single part.
constexpr std::string_view kPartSeparator = "\n%%\n";

// Path of the per-process scratch folder: empty until the first ScratchScope creates it, then
// reused by every later scope.
std::string g_scratch;

// Runs at exit: it leaves the folder before deleting it, and ignores errors because nothing can
// act on them then.
void RemoveScratch() {
    if (g_scratch.empty())
        return;
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(g_scratch, ignored);
}

// Escapes every byte outside printable ASCII, and the backslash itself, as \xHH, so a backslash in
// a report always starts an escape; "a\\\n" shows as a\x5c\x0a.
std::string Shown(std::string_view bytes) {
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    return shown;
}

} // namespace

// The current directory is opened before anything changes so the destructor can return to it; a
// failed open leaves -1, which the check below turns into an abort.
ScratchScope::ScratchScope() : m_previous(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (g_scratch.empty()) {
        const char* base = std::getenv("TMPDIR");
        // With TMPDIR unset or empty the pattern is "/tmp/merlax-fuzz-XXXXXX"; mkdtemp rewrites
        // the six X in place, which is why the buffer itself is passed.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/merlax-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("merlax fuzz: cannot make the scratch folder");
            std::abort();
        }
        g_scratch = pattern;
        std::atexit(RemoveScratch);
    }
    // Everything the previous input left is deleted, so each input starts from an empty folder.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(g_scratch, error))
        std::filesystem::remove_all(entry.path(), error);
    if (error || m_previous < 0 || ::chdir(g_scratch.c_str()) != 0)
        std::abort();
}

ScratchScope::~ScratchScope() {
    if (::fchdir(m_previous) != 0)
        std::abort();
    ::close(m_previous);
}

// The header takes min(size, headerSize) bytes. When find returns npos, substr clamps the length
// to the end, so the last part runs to the end of the input. An empty rest still gives one empty
// part, so PartCount is at least 1.
FuzzInput::FuzzInput(const uint8_t* data, size_t size, size_t headerSize) {
    const size_t taken = std::min(size, headerSize);
    m_header.assign(data, data + taken);
    const std::string_view rest(reinterpret_cast<const char*>(data) + taken, size - taken);
    size_t start = 0;
    for (;;) {
        const size_t separator = rest.find(kPartSeparator, start);
        m_parts.emplace_back(rest.substr(start, separator - start));
        if (separator == std::string_view::npos)
            break;
        start = separator + kPartSeparator.size();
    }
}

uint8_t FuzzInput::Byte(size_t index) const {
    return index < m_header.size() ? m_header[index] : 0;
}

const std::string& FuzzInput::Part(size_t index) const {
    // A static empty string keeps the returned reference valid for any missing part.
    static const std::string empty;
    return index < m_parts.size() ? m_parts[index] : empty;
}

void FuzzInput::SelectCodePage() const {
    CodePage::SetCurrent((Byte(0) & 1) ? Encoding::Utf8 : Encoding::Gbk);
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.good())
        Fail("cannot write a fixture file", path, "");
}

// A missing file reads as an empty string rather than failing, so callers that must tell the two
// apart check FileExists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    // symlink_status makes a dangling link count as present; a failed lookup counts as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::vector<std::string> ScratchEntries() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Only a CR directly before LF is dropped: "a\r\nb\n" gives {"a","b"}, "a\n\n" gives {"a",""}, and
// a lone "\r" stays a line "\r".
std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t feed = text.find('\n', start);
        if (feed == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        size_t end = feed;
        if (end > start && text[end - 1] == '\r')
            --end;
        lines.emplace_back(text.substr(start, end - start));
        start = feed + 1;
    }
    return lines;
}

// "ab\n" becomes "abab…ab" until longer than the buffer, then "ab\n", so the first line exceeds
// the buffer; a text holding only line feeds comes back unchanged.
std::string LongLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        if (c != '\n')
            line += c;
    }
    if (line.empty())
        return std::string(text);
    std::string repeated;
    while (repeated.size() <= InputFile::kBufferSize)
        repeated += line;
    return repeated + std::string(text);
}

// FUZZ_CHECK passes the condition's source text as expected and an empty actual.
void Fail(const char* what, std::string_view expected, std::string_view actual) {
    std::fprintf(stderr, "merlax fuzz: %s\n  expected: %s\n  actual:   %s\n", what,
                 Shown(expected).c_str(), Shown(actual).c_str());
    std::abort();
}

} // namespace fuzz
