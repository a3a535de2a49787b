// The one reader and writer of every configuration file: INI syntax kept line for line.
#pragma once

#include <string>
#include <vector>

/// Lookup result when no file is loaded.
inline const std::string INI_NOT_LOADED = "\x01";
/// Lookup result when the loaded file lacks the key (in that section).
inline const std::string INI_NOT_FOUND = "\x02";

/// Keeps a whole file as ordered line records so that values can be changed in place and the
/// file written back with its comments, section lines and key order untouched. Keys are never
/// added or removed. Failures are reported only through results and the two markers.
class CIniFile {
public:
    CIniFile() = default;
    ~CIniFile();
    CIniFile(const CIniFile&) = delete;
    CIniFile& operator=(const CIniFile&) = delete;

    /// 1 after reading the whole file; -1 when it cannot be opened (the path is kept, nothing
    /// is loaded); -2 when a file is loaded already (nothing changes).
    int Load(const std::string& path);
    /// Replaces the file at the current path all at once: 1; -1 when it cannot be written
    /// (the file on disk is then unchanged); -2 when nothing is loaded.
    int Save();
    /// Takes over `path` (also when saving then fails) and saves there.
    int SaveAs(const std::string& path);
    /// Discards everything loaded and empties the path; always 1.
    int Close();

    /// First key record with this key anywhere in the file, sections ignored.
    std::string GetKeyValue(const std::string& key) const;
    /// First key record with this key under a section line equal to "[" + section + "]".
    std::string GetValue(const std::string& section, const std::string& key) const;
    /// Changes the value found as GetValue() finds it: 1; -2 when not found (nothing is
    /// added); -1 when nothing is loaded. In memory until Save().
    int SetValue(const std::string& section, const std::string& key, const std::string& value);

    /// The keys under every section line equal to "[" + section + "]", in file order; empty
    /// when nothing is loaded.
    std::vector<std::string> KeysIn(const std::string& section) const;

    const std::string& Path() const { return m_path; }
    bool IsLoaded() const { return m_loaded; }

private:
    struct IniLine {
        char kind; // 'n' comment, 'd' section, 'o' key
        std::string key;
        std::string value;
    };

    void AddLine(const std::string& line);
    IniLine* FindInSection(const std::string& section, const std::string& key);

    std::string m_path;
    std::vector<IniLine> m_lines;
    bool m_loaded = false;
};
