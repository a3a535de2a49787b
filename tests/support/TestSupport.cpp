/*
 * Helpers that give tests a private file system and controlled code pages. ScratchFolder gives
 * each test a temporary current directory and deletes it afterwards. FileSizeLimit lowers the
 * process's file size limit for its lifetime. The free functions read, write and list files byte
 * for byte. Encode converts test text into a code page by switching the global code page only
 * around the conversion. The scoped classes undo their changes in their destructors, so they must
 * outlive the work they guard.
 */
#include "support/TestSupport.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace testing_support {

// mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder; no test
// can run without it, so failure aborts.
ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "merlax-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    m_path = pattern + "/";
    // The old directory is saved before changing, so the destructor can return to it.
    m_previous = std::filesystem::current_path().string();
    std::filesystem::current_path(pattern);
}

// Leaves the folder first so it is not the current directory while it is removed. Every step takes
// an error_code, so the destructor never throws during clean-up.
ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
    // Read-only folders made by a test must not stop the clean-up.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Symlinks are skipped, so the permissions of their targets are left alone.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(m_path, ignored);
}

FileSizeLimit::FileSizeLimit(long long bytes) {
    // Ignoring SIGXFSZ turns a write past the limit into an EFBIG error instead of ending the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previousSoft = static_cast<long long>(limit.rlim_cur);
    m_previousHard = static_cast<long long>(limit.rlim_max);
    // Only the soft limit changes and the hard limit read above is kept; the destructor puts both
    // saved values back.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    limit.rlim_cur = static_cast<rlim_t>(m_previousSoft);
    limit.rlim_max = static_cast<rlim_t>(m_previousHard);
    setrlimit(RLIMIT_FSIZE, &limit);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // Binary mode keeps bytes and line ends exactly as given, and trunc replaces any old content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void Put(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteBytes(path, bytes);
}

// A missing folder leaves the iterator at its end and gives an empty map. Keys are paths relative
// to folder, kept sorted by std::map.
std::map<std::string, std::string> FilesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ignored;
    for (std::filesystem::recursive_directory_iterator it(folder, ignored), end; it != end;
         it.increment(ignored)) {
        if (it->is_regular_file(ignored))
            files[std::filesystem::relative(it->path(), folder).string()] = ReadBytes(it->path());
    }
    return files;
}

// Every line, the last included, ends with "\r\n"; an empty list gives "".
std::string Crlf(std::initializer_list<std::string> lines) {
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\r\n";
    return joined;
}

// symlink_status does not follow links, so a dangling link counts as existing.
bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// The previous code page is restored before the result is checked, so the global setting is back
// before anything else runs. Text the encoding cannot hold aborts the run.
std::string Encode(Encoding encoding, const std::string& utf8) {
    const Encoding previous = CodePage::Current();
    CodePage::SetCurrent(encoding);
    std::string out;
    const bool ok = CodePage::FromUtf8(utf8, out);
    CodePage::SetCurrent(previous);
    if (!ok)
        std::abort();
    return out;
}

std::string Gbk(const std::string& utf8) {
    return Encode(Encoding::Gbk, utf8);
}

} // namespace testing_support
