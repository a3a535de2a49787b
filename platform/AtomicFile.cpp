/*
 * Writes go to a temporary file that mkstemp creates beside the target. Commit() closes that file
 * and renames it over the target, and Abort() closes and unlinks it. Create() must come first. A
 * non-empty m_osTemporary marks an uncommitted temporary, and Commit(), Abort() and the destructor
 * all test it.
 */
#include "platform/AtomicFile.h"

#include "platform/FileSystem.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

AtomicFile::~AtomicFile() {
    Abort();
}

bool AtomicFile::Create(const std::string& target) {
    // A second Create() first discards any earlier uncommitted temporary.
    Abort();
    if (!FileSystem::ToOsPath(target, m_osTarget) || m_osTarget.empty())
        return false;
    // mkstemp replaces the six X in place, so pattern names the temporary afterwards. Keeping it
    // in the target's folder keeps the later rename on one file system.
    std::string pattern = m_osTarget + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    // Keep the target's permissions; a new file gets what a plain create would give.
    struct stat info {};
    if (::stat(m_osTarget.c_str(), &info) == 0) {
        ::fchmod(fd, info.st_mode & 07777);
    } else {
        // The mask can only be read by setting it, so it is restored at once; a mask of 022 gives
        // 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    m_osTemporary = pattern;
    m_file.Attach(fd);
    return true;
}

bool AtomicFile::Commit() {
    if (m_osTemporary.empty())
        return false;
    const bool written = m_file.Close(true);
    // A failed close skips the rename, so the target keeps its old content.
    if (!written || ::rename(m_osTemporary.c_str(), m_osTarget.c_str()) != 0) {
        Abort();
        return false;
    }
    // Cleared so the destructor's Abort() does not unlink the name, which is now the target.
    m_osTemporary.clear();
    return true;
}

void AtomicFile::Abort() {
    m_file.Close();
    if (!m_osTemporary.empty())
        ::unlink(m_osTemporary.c_str());
    m_osTemporary.clear();
}
