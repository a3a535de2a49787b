// Streamed reading of a file through one fixed buffer, by lines, line pieces or raw bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// A line ends at a line feed; a carriage return directly before it is not part of the line;
/// the last line needs no line end; an empty file has no lines. A carriage return that is
/// not followed by a line feed stays inside the line. Memory use is the buffer, whatever the
/// length of a line, when the caller works with pieces.
class InputFile {
public:
    static constexpr size_t kBufferSize = 64 * 1024;

    InputFile();
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    /// Opens `path` (code page) for reading; false when it cannot be opened or is a folder.
    /// Never waits for the writer of a named pipe: with none, the pipe reads as empty.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    /// The next whole line without its line end; false at the end of the file.
    bool ReadLine(std::string& line);

    /// The next piece of the current line, valid until the next call. `lineEnded` is true
    /// when the piece closes its line (the line end is consumed). False at the end of the
    /// file. A line longer than the buffer comes in several pieces.
    bool ReadLinePiece(std::string_view& piece, bool& lineEnded);

    /// Several whole lines at once, valid until the next call: the buffered bytes from the
    /// current position through the last buffered line feed, line ends included. False, with
    /// nothing consumed, when the current line began in an earlier piece or no line feed can be
    /// buffered (a line longer than the buffer, a last line without a line end, the end of the
    /// file, a failed read): ReadLinePiece then takes over.
    bool ReadLines(std::string_view& lines);

    /// Raw bytes; returns how many were read (less than `size` only at the end of the file).
    size_t Read(char* destination, size_t size);

    /// Offset of the next byte that a read returns.
    int64_t Tell() const;
    /// Moves to an absolute offset; false on failure.
    bool Seek(int64_t offset);

    /// Size in bytes when the file was opened.
    int64_t Size() const { return m_size; }

    /// True once a read failed (as opposed to reaching the end of the file).
    bool Failed() const { return m_failed; }

private:
    bool Fill();

    int m_fd = -1;
    std::unique_ptr<char[]> m_buffer;
    size_t m_pos = 0;
    size_t m_end = 0;
    int64_t m_bufferOffset = 0;
    int64_t m_size = 0;
    bool m_regular = false;
    bool m_eof = false;
    bool m_failed = false;
    bool m_inLine = false;
};
