#include "platform/InputFile.h"

#include "platform/FileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

InputFile::InputFile() : m_buffer(new char[kBufferSize]) {}

InputFile::~InputFile() {
    Close();
}

bool InputFile::Open(const std::string& path) {
    Close();
    std::string osPath;
    if (!FileSystem::ToOsPath(path, osPath))
        return false;
    // Without O_NONBLOCK a named pipe that nobody writes would hold the open forever; once
    // open, reads block again as usual. Regular files ignore the flag, which spares them the
    // two calls of clearing it (a run over many small texts opens each several times).
    const int fd = ::open(osPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_size = static_cast<int64_t>(info.st_size);
    m_regular = S_ISREG(info.st_mode);
    m_pos = m_end = 0;
    m_bufferOffset = 0;
    m_eof = m_failed = m_inLine = false;
    return true;
}

void InputFile::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool InputFile::Fill() {
    if (m_pos > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_pos, m_end - m_pos);
        m_bufferOffset += static_cast<int64_t>(m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    while (!m_eof && m_end < kBufferSize) {
        const ssize_t got = ::read(m_fd, m_buffer.get() + m_end, kBufferSize - m_end);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            m_failed = true;
        if (got <= 0) {
            m_eof = true;
            break;
        }
        m_end += static_cast<size_t>(got);
        // A regular file read up to the size it had when opened needs no further read to
        // find its end: that call would be a third of the reads of a run over small texts.
        if (m_regular && m_size > 0 && m_bufferOffset + static_cast<int64_t>(m_end) == m_size)
            m_eof = true;
        break;
    }
    return m_end > m_pos;
}

bool InputFile::ReadLinePiece(std::string_view& piece, bool& lineEnded) {
    if (m_fd < 0)
        return false;
    for (;;) {
        const size_t available = m_end - m_pos;
        if (available > 0) {
            const char* start = m_buffer.get() + m_pos;
            const auto* feed = static_cast<const char*>(std::memchr(start, '\n', available));
            if (feed) {
                const size_t length = static_cast<size_t>(feed - start);
                const size_t kept = (length > 0 && start[length - 1] == '\r') ? length - 1 : length;
                piece = std::string_view(start, kept);
                m_pos += length + 1;
                lineEnded = true;
                m_inLine = false;
                return true;
            }
            if (m_eof) {
                piece = std::string_view(start, available);
                m_pos = m_end;
                lineEnded = true;
                m_inLine = false;
                return true;
            }
            // A carriage return at the end of the buffer may belong to a "\r\n" that the
            // next read completes: hold it back.
            const size_t holdBack = start[available - 1] == '\r' ? 1 : 0;
            if (available > holdBack && (m_pos > 0 || m_end == kBufferSize)) {
                piece = std::string_view(start, available - holdBack);
                m_pos += available - holdBack;
                lineEnded = false;
                m_inLine = true;
                return true;
            }
        } else if (m_eof) {
            if (!m_inLine)
                return false;
            piece = std::string_view();
            lineEnded = true;
            m_inLine = false;
            return true;
        }
        Fill();
    }
}

bool InputFile::ReadLines(std::string_view& lines) {
    if (m_fd < 0 || m_inLine)
        return false;
    for (;;) {
        const std::string_view buffered(m_buffer.get() + m_pos, m_end - m_pos);
        const size_t feed = buffered.rfind('\n');
        if (feed != std::string_view::npos) {
            lines = buffered.substr(0, feed + 1);
            m_pos += feed + 1;
            return true;
        }
        if (m_eof || (m_pos == 0 && m_end == kBufferSize))
            return false;
        Fill();
    }
}

bool InputFile::ReadLine(std::string& line) {
    line.clear();
    std::string_view piece;
    bool lineEnded = false;
    bool any = false;
    while (ReadLinePiece(piece, lineEnded)) {
        any = true;
        line.append(piece);
        if (lineEnded)
            break;
    }
    return any;
}

size_t InputFile::Read(char* destination, size_t size) {
    if (m_fd < 0)
        return 0;
    size_t done = 0;
    while (done < size) {
        if (m_pos == m_end && !Fill())
            break;
        const size_t take = std::min(size - done, m_end - m_pos);
        std::memcpy(destination + done, m_buffer.get() + m_pos, take);
        m_pos += take;
        done += take;
    }
    if (done > 0)
        m_inLine = true;
    return done;
}

int64_t InputFile::Tell() const {
    return m_bufferOffset + static_cast<int64_t>(m_pos);
}

bool InputFile::Seek(int64_t offset) {
    if (m_fd < 0 || ::lseek(m_fd, offset, SEEK_SET) < 0)
        return false;
    m_pos = m_end = 0;
    m_bufferOffset = offset;
    m_eof = false;
    m_inLine = offset > 0;
    return true;
}
