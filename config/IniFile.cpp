/*
 * Holds an INI file as a vector of line records, each a comment, a section line or a key with its
 * value. Load splits the file into records and the lookups scan those records in file order.
 * SetValue edits a found record in place, and Save writes every record back through an atomic
 * file. A key belongs to the nearest section line above it. A loaded flag gates the calls, and
 * Close resets the object so that Load can run again.
 */
#include "config/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/InputFile.h"

#include <string_view>

CIniFile::~CIniFile() {
    Close();
}

int CIniFile::Load(const std::string& path) {
    if (m_loaded)
        return -2;
    m_path = path;
    InputFile file;
    if (!file.Open(path))
        return -1;
    m_lines.clear();
    std::string line;
    while (file.ReadLine(line)) {
        // A carriage return that no line feed follows also ends a line here, so files with
        // the old Mac line ends load as the lines they show.
        size_t start = 0;
        // For example, the line "a=1\rb=2" yields two key records, a and b.
        for (size_t cr = line.find('\r'); cr != std::string::npos; cr = line.find('\r', start)) {
            AddLine(line.substr(start, cr - start));
            start = cr + 1;
        }
        AddLine(start == 0 ? line : line.substr(start));
    }
    // Half a file would pass for the whole one, and a save would then lose the rest.
    if (file.Failed()) {
        m_lines.clear();
        return -1;
    }
    m_loaded = true;
    return 1;
}

void CIniFile::AddLine(const std::string& line) {
    // Blank lines are dropped, so a later Save does not write them back.
    if (line.empty())
        return;
    if (line[0] == '#') {
        m_lines.push_back({'n', {}, line});
        return;
    }
    if (line[0] == '[') {
        // The whole line, brackets included, is kept as the key, which is what FindInSection
        // compares against "[" + section + "]".
        m_lines.push_back({'d', line, {}});
        return;
    }
    // The key is everything before the first "=", so a value may itself contain "=". Lines without
    // "=" are dropped.
    const size_t equals = CodePage::Find(line, "=");
    if (equals == std::string::npos)
        return;
    m_lines.push_back({'o', line.substr(0, equals), line.substr(equals + 1)});
}

int CIniFile::Save() {
    if (!m_loaded)
        return -2;
    AtomicFile file;
    if (!file.Create(m_path))
        return -1;
    for (const IniLine& line : m_lines) {
        switch (line.kind) {
        case 'n':
            file.Write(line.value);
            break;
        case 'd':
            file.Write(line.key);
            break;
        default:
            file.Write(line.key);
            file.Write("=");
            file.Write(line.value);
            break;
        }
        // Every record ends with CR LF, whatever line ends the file had.
        file.Write("\r\n");
    }
    return file.Commit() ? 1 : -1;
}

int CIniFile::SaveAs(const std::string& path) {
    m_path = path;
    return Save();
}

int CIniFile::Close() {
    m_lines.clear();
    m_path.clear();
    m_loaded = false;
    return 1;
}

std::string CIniFile::GetKeyValue(const std::string& key) const {
    if (!m_loaded)
        return INI_NOT_LOADED;
    for (const IniLine& line : m_lines) {
        if (line.kind == 'o' && line.key == key)
            return line.value;
    }
    return INI_NOT_FOUND;
}

CIniFile::IniLine* CIniFile::FindInSection(const std::string& section, const std::string& key) {
    const std::string wanted = "[" + section + "]";
    const std::string* current = nullptr;
    for (IniLine& line : m_lines) {
        // The nearest section line above decides, and a section repeated later in the file is
        // searched too. The first match in file order wins.
        if (line.kind == 'd')
            current = &line.key;
        else if (line.kind == 'o' && current && *current == wanted && line.key == key)
            return &line;
    }
    return nullptr;
}

std::string CIniFile::GetValue(const std::string& section, const std::string& key) const {
    if (!m_loaded)
        return INI_NOT_LOADED;
    // FindInSection only reads the records, so the const lookup can share it through the cast.
    const IniLine* line = const_cast<CIniFile*>(this)->FindInSection(section, key);
    return line ? line->value : INI_NOT_FOUND;
}

int CIniFile::SetValue(const std::string& section, const std::string& key,
                       const std::string& value) {
    if (!m_loaded)
        return -1;
    IniLine* line = FindInSection(section, key);
    if (!line)
        return -2;
    line->value = value;
    return 1;
}

std::vector<std::string> CIniFile::KeysIn(const std::string& section) const {
    const std::string wanted = "[" + section + "]";
    std::vector<std::string> keys;
    bool inSection = false;
    for (const IniLine& line : m_lines) {
        // A section that appears more than once contributes the keys of every occurrence.
        if (line.kind == 'd')
            inSection = line.key == wanted;
        else if (line.kind == 'o' && inSection)
            keys.push_back(line.key);
    }
    return keys;
}
