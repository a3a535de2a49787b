// File and folder operations of the engine, with names converted at the OS boundary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class EntryType { File, Folder, Link, Other };

struct FolderEntry {
    std::string name; ///< In the code page.
    EntryType type;   ///< As the entry itself is, links not followed.
};

/// Every path argument and result is in the code page; the OS side is UTF-8. A name that
/// cannot be converted makes the operation fail; a listed name that cannot be converted is
/// reported through the message sink and skipped, never mangled.
class FileSystem {
public:
    /// Converts a code-page path to the OS's UTF-8; false when it cannot be represented.
    static bool ToOsPath(const std::string& path, std::string& osPath);

    /// Names of the files in `folder` (ending with "/" or empty for the current directory)
    /// that match `pattern` ("*" and "?", case-insensitive), sorted by byte value. Links to
    /// files count as files; folders and other entries are left out. Empty when the folder
    /// cannot be listed.
    static std::vector<std::string> ListFiles(const std::string& folder,
                                              const std::string& pattern);

    /// Every entry of `folder` except "." and "..", sorted by name, links not followed.
    static std::vector<FolderEntry> ListEntries(const std::string& folder);

    /// Creates one folder level; true when it exists afterwards as a folder.
    static bool CreateFolder(const std::string& path);
    /// Creates a folder with all missing parents; true when it exists afterwards.
    static bool CreateFolders(const std::string& path);
    /// Copies a file, overwriting the target; false on any failure (a partial target is
    /// removed).
    static bool CopyFile(const std::string& source, const std::string& target);
    static bool DeleteFile(const std::string& path);

    static bool IsFile(const std::string& path);   ///< Follows links.
    static bool IsFolder(const std::string& path); ///< Follows links.
    static bool IsLink(const std::string& path);
    /// Size in bytes, or -1 when the file cannot be examined.
    static int64_t FileSize(const std::string& path);

    /// The current directory with a trailing "/" left off; empty when it cannot be told in
    /// the code page.
    static std::string CurrentDirectory();
    static bool SetCurrentDirectory(const std::string& path);
};
