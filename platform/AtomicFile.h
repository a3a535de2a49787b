// Replacing a file all at once: written beside the target, then renamed over it.
#pragma once

#include "platform/OutputFile.h"

#include <string>
#include <string_view>

/// A crash or a full disk while writing leaves the old file complete; the target changes
/// only in Commit(). An uncommitted file is removed on destruction.
class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// Creates the temporary file in the target's folder; false when that folder cannot be
    /// written or the target path cannot be represented.
    bool Create(const std::string& target);
    void Write(std::string_view bytes) { m_file.Write(bytes); }
    /// Makes the written bytes the target's content; false (target untouched) on failure.
    bool Commit();
    void Abort();

private:
    OutputFile m_file;
    std::string m_osTarget;
    std::string m_osTemporary;
};
