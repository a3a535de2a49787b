// Buffered writing of a new file, with every failure remembered until Close().
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

/// Created or truncated on Create(). A failed write (a full disk, say) is not lost: it makes
/// Close() return false, so callers can report the file and remove what was written.
class OutputFile {
public:
    static constexpr size_t kBufferSize = 64 * 1024;

    OutputFile();
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    /// Creates `path` (code page) or truncates it; false when it cannot be created (also for
    /// a named pipe that nobody reads, instead of waiting for a reader). Without
    /// `followLink`, a symbolic link in the place of the file fails too.
    bool Create(const std::string& path, bool followLink = true);
    /// Takes over an open, writable descriptor (closed by Close()).
    void Attach(int fd);
    bool IsOpen() const { return m_fd >= 0; }

    void Write(std::string_view bytes);
    void Write(char byte) { Write(std::string_view(&byte, 1)); }

    /// Flushes and closes; false when any write since Create() failed. With `sync` the data
    /// reaches the disk before the call returns.
    bool Close(bool sync = false);
    bool Failed() const { return m_failed; }

private:
    void Flush();

    int m_fd = -1;
    std::unique_ptr<char[]> m_buffer;
    size_t m_used = 0;
    bool m_failed = false;
};
