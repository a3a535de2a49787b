/*
 * Paths from callers pass through ToOsPath(), which rejects NUL and converts from the code page to
 * UTF-8, before each POSIX call. Names read back are converted with CodePage::FromUtf8(). Both
 * listings go through ForEachEntry(), which opens the folder, skips "." and "..", and hands each
 * raw name and dirent type to a callback. A name that will not convert is reported through
 * ShowMessage() and left out. Queries follow links with stat, except IsLink() and the
 * ListEntries() fallback, which use lstat.
 */
#include "platform/FileSystem.h"

#include "platform/CodePage.h"
#include "platform/InputFile.h"
#include "platform/MessageSink.h"
#include "platform/OutputFile.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fnmatch.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An empty folder means the current directory. An empty result means failure, since any
// convertible folder gives a non-empty path.
std::string OsFolder(const std::string& folder) {
    std::string osFolder;
    if (!FileSystem::ToOsPath(folder.empty() ? std::string(".") : folder, osFolder))
        return {};
    return osFolder;
}

void ReportUnrepresentable(const std::string& folder, const std::string& utf8Name) {
    // The folder is already in the code page. The UTF-8 name is converted character by character,
    // with "?" for what cannot be shown.
    ShowMessage(CodePage::Text("文件名不能用当前代码页表示，已跳过: ") + folder +
                    CodePage::FromUtf8Shown(utf8Name, "?"),
                CodePage::Text("文件名出错"), MessageKind::Warning);
}

// Closes the folder on every return path of ForEachEntry().
struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

template <typename Visit> bool ForEachEntry(const std::string& folder, Visit visit) {
    const std::string osFolder = OsFolder(folder);
    if (osFolder.empty())
        return false;
    std::unique_ptr<DIR, DirCloser> dir(opendir(osFolder.c_str()));
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string utf8Name = entry->d_name;
        if (utf8Name == "." || utf8Name == "..")
            continue;
        // The OS folder is passed along so callbacks can examine an entry by its full UTF-8 path
        // without converting again.
        visit(osFolder, utf8Name, entry->d_type);
    }
    return true;
}

EntryType TypeOf(const struct stat& info) {
    if (S_ISREG(info.st_mode))
        return EntryType::File;
    if (S_ISDIR(info.st_mode))
        return EntryType::Folder;
    if (S_ISLNK(info.st_mode))
        return EntryType::Link;
    return EntryType::Other;
}

// DT_UNKNOWN falls to Other; callers test for it and look the entry up themselves.
EntryType TypeOf(unsigned char direntType) {
    switch (direntType) {
    case DT_REG:
        return EntryType::File;
    case DT_DIR:
        return EntryType::Folder;
    case DT_LNK:
        return EntryType::Link;
    default:
        return EntryType::Other;
    }
}

std::string JoinOs(const std::string& osFolder, const std::string& name) {
    // "a/" with "b" and "a" with "b" both give "a/b".
    if (osFolder.empty() || osFolder.back() == '/')
        return osFolder + name;
    return osFolder + "/" + name;
}

// Equal device and inode mean the same file even under different names or through a link. A target
// that does not exist fails stat and counts as different.
bool SameFile(const std::string& first, const std::string& second) {
    std::string osFirst;
    std::string osSecond;
    struct stat a {};
    struct stat b {};
    return FileSystem::ToOsPath(first, osFirst) && FileSystem::ToOsPath(second, osSecond) &&
           ::stat(osFirst.c_str(), &a) == 0 && ::stat(osSecond.c_str(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

bool FileSystem::ToOsPath(const std::string& path, std::string& osPath) {
    // A NUL would cut the path short at the system call and name another file.
    if (path.find('\0') != std::string::npos)
        return false;
    return CodePage::ToUtf8(path, osPath);
}

std::vector<std::string> FileSystem::ListFiles(const std::string& folder,
                                               const std::string& pattern) {
    std::vector<std::string> names;
    ForEachEntry(
        folder, [&](const std::string& osFolder, const std::string& utf8Name, unsigned char type) {
            // The listing's own type spares a look-up for every plain file; links and entries of
            // unknown type are looked up.
            if (type != DT_REG && type != DT_LNK && type != DT_UNKNOWN)
                return;
            struct stat info {};
            // stat follows links, so a link to a file passes. A broken link fails and is skipped.
            if (type != DT_REG &&
                (::stat(JoinOs(osFolder, utf8Name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)))
                return;
            std::string name;
            if (!CodePage::FromUtf8(utf8Name, name)) {
                // With no code-page name to match, the pattern is tested on the UTF-8 bytes. Only
                // names the caller asked for are reported.
                if (fnmatch(pattern.c_str(), utf8Name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0)
                    ReportUnrepresentable(folder, utf8Name);
                return;
            }
            if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0)
                names.push_back(std::move(name));
        });
    // Sorted after conversion, so the order is that of the code-page names.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<FolderEntry> FileSystem::ListEntries(const std::string& folder) {
    std::vector<FolderEntry> entries;
    ForEachEntry(folder,
                 [&](const std::string& osFolder, const std::string& utf8Name, unsigned char type) {
                     EntryType entryType = TypeOf(type);
                     // lstat rather than stat, so a link keeps the type Link.
                     if (type == DT_UNKNOWN) {
                         struct stat info {};
                         if (::lstat(JoinOs(osFolder, utf8Name).c_str(), &info) != 0)
                             return;
                         entryType = TypeOf(info);
                     }
                     std::string name;
                     if (!CodePage::FromUtf8(utf8Name, name)) {
                         ReportUnrepresentable(folder, utf8Name);
                         return;
                     }
                     entries.push_back({std::move(name), entryType});
                 });
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

bool FileSystem::CreateFolder(const std::string& path) {
    std::string osPath;
    if (!ToOsPath(path, osPath))
        return false;
    // The 0777 mode is narrowed by the process umask.
    if (::mkdir(osPath.c_str(), 0777) == 0)
        return true;
    // EEXIST also comes for an existing file, so the path must prove to be a folder.
    return errno == EEXIST && IsFolder(path);
}

bool FileSystem::CreateFolders(const std::string& path) {
    if (path.empty())
        return false;
    if (IsFolder(path))
        return true;
    // Trailing slashes are trimmed, but a lone "/" is kept. A slash at position 0 means the parent
    // is the root, which is not created. For "a/b/c/": trim to "a/b/c", recurse to "a/b", then to
    // "a", and create "a", "a/b" and "a/b/c" in that order.
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const size_t slash = trimmed.rfind('/');
    if (slash != std::string::npos && slash > 0 && !CreateFolders(trimmed.substr(0, slash)))
        return false;
    return CreateFolder(trimmed);
}

bool FileSystem::CopyFile(const std::string& source, const std::string& target) {
    InputFile in;
    if (!in.Open(source))
        return false;
    // Creating the target truncates it: a file copied onto itself would be emptied.
    if (SameFile(source, target))
        return false;
    OutputFile out;
    if (!out.Create(target))
        return false;
    auto block = std::make_unique<char[]>(InputFile::kBufferSize);
    size_t got = 0;
    // Read() returns 0 both at the end and on error; in.Failed() tells them apart afterwards.
    while ((got = in.Read(block.get(), InputFile::kBufferSize)) > 0)
        out.Write(std::string_view(block.get(), got));
    const bool ok = out.Close() && !in.Failed();
    // A partial target is removed so no truncated copy is left behind.
    if (!ok)
        DeleteFile(target);
    return ok;
}

bool FileSystem::DeleteFile(const std::string& path) {
    std::string osPath;
    return ToOsPath(path, osPath) && ::unlink(osPath.c_str()) == 0;
}

static bool StatPath(const std::string& path, struct stat& info, bool followLinks) {
    std::string osPath;
    if (!FileSystem::ToOsPath(path, osPath))
        return false;
    // followLinks chooses stat, which describes the link's target, or lstat, which describes the
    // link itself.
    return (followLinks ? ::stat(osPath.c_str(), &info) : ::lstat(osPath.c_str(), &info)) == 0;
}

bool FileSystem::IsFile(const std::string& path) {
    struct stat info {};
    return StatPath(path, info, true) && S_ISREG(info.st_mode);
}

bool FileSystem::IsFolder(const std::string& path) {
    struct stat info {};
    return StatPath(path, info, true) && S_ISDIR(info.st_mode);
}

bool FileSystem::IsLink(const std::string& path) {
    // A trailing slash would make lstat resolve the link to its target, so it is trimmed first.
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    struct stat info {};
    return StatPath(trimmed, info, false) && S_ISLNK(info.st_mode);
}

int64_t FileSystem::FileSize(const std::string& path) {
    struct stat info {};
    if (!StatPath(path, info, true))
        return -1;
    return static_cast<int64_t>(info.st_size);
}

std::string FileSystem::CurrentDirectory() {
    // getcwd allocates the buffer here, and the unique_ptr frees it on every path.
    std::unique_ptr<char, decltype(&free)> cwd(getcwd(nullptr, 0), &free);
    std::string path;
    // Returns empty when getcwd fails or the directory cannot be converted to the code page.
    if (!cwd || !CodePage::FromUtf8(cwd.get(), path))
        return {};
    return path;
}

bool FileSystem::SetCurrentDirectory(const std::string& path) {
    std::string osPath;
    return ToOsPath(path, osPath) && ::chdir(osPath.c_str()) == 0;
}
