/*
 * Collects writes in one fixed buffer and passes them to the descriptor through WriteAll. Create
 * or Attach resets the state, Write fills the buffer, Flush empties it, and Close flushes,
 * optionally syncs and then closes. Once a write fails, m_failed stays set, later writes are
 * dropped and Close reports false.
 */
#include "platform/OutputFile.h"

#include "platform/FileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OutputFile::OutputFile() : m_buffer(new char[kBufferSize]) {}

OutputFile::~OutputFile() {
    Close();
}

bool OutputFile::Create(const std::string& path, bool followLink) {
    Close();
    std::string osPath;
    if (!FileSystem::ToOsPath(path, osPath))
        return false;
    // A named pipe in the place of the file fails here instead of waiting for a reader.
    m_fd = ::open(osPath.c_str(),
                  O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK |
                      (followLink ? 0 : O_NOFOLLOW),
                  0666);
    // The failure flag is reset even when open fails, because Close keeps it, and a failure from
    // an earlier file must not carry over.
    m_used = 0;
    m_failed = false;
    if (m_fd < 0)
        return false;
    // Regular files ignore O_NONBLOCK; anything else (a pipe with a reader) writes blocking.
    struct stat info {};
    // If fstat itself fails, the descriptor is switched to blocking as well.
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    return true;
}

void OutputFile::Attach(int fd) {
    Close();
    m_fd = fd;
    m_used = 0;
    m_failed = false;
}

// Retries after a signal interrupts the call and continues after partial writes; a write that
// returns zero or an error gives false.
static bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

void OutputFile::Flush() {
    if (m_used > 0 && !m_failed && !WriteAll(m_fd, m_buffer.get(), m_used))
        m_failed = true;
    // Buffered bytes are discarded even after a failure, so m_used always returns to zero.
    m_used = 0;
}

void OutputFile::Write(std::string_view bytes) {
    if (m_fd < 0 || m_failed || bytes.empty())
        return;
    // Example with the 64 KiB buffer: 60 KiB used and 8 KiB arriving flushes first and then copies
    // the 8 KiB in. A block of 64 KiB or more goes straight to the descriptor after the flush,
    // which keeps the byte order.
    if (m_used + bytes.size() > kBufferSize) {
        Flush();
        if (bytes.size() >= kBufferSize) {
            if (!m_failed && !WriteAll(m_fd, bytes.data(), bytes.size()))
                m_failed = true;
            return;
        }
    }
    std::memcpy(m_buffer.get() + m_used, bytes.data(), bytes.size());
    m_used += bytes.size();
}

bool OutputFile::Close(bool sync) {
    // A second Close is harmless and reports the outcome of the writes made before it.
    if (m_fd < 0)
        return !m_failed;
    Flush();
    if (sync && !m_failed && ::fsync(m_fd) != 0)
        m_failed = true;
    if (::close(m_fd) != 0)
        m_failed = true;
    m_fd = -1;
    return !m_failed;
}
