// Blocks of a large output handed to a thread that writes them while the next one fills.
#pragma once

#include "platform/OutputFile.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// Writes whole blocks to an OutputFile on a thread of its own, in the order they were handed
/// over. While blocks are queued the file belongs to the thread: the caller writes to it
/// directly only after Drain() or destruction. A failed write stays with the file (Close()
/// returns false). When no thread can be started the blocks are written at once instead.
class BackgroundWriter {
public:
    BackgroundWriter(OutputFile& file, size_t blockSize, size_t blocks);
    /// Writes what is still queued and joins the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    size_t BlockSize() const { return m_blockSize; }
    /// The block to fill next (BlockSize() bytes), the same one until Submit(); waits while
    /// every other block is still queued.
    char* Block();
    /// Queues the first `used` bytes of the block from Block() for writing.
    void Submit(size_t used);
    /// Waits until every queued block has reached the file.
    void Drain();

private:
    struct Queued {
        char* block;
        size_t used;
    };

    void Run();

    OutputFile& m_file;
    const size_t m_blockSize;
    std::vector<std::unique_ptr<char[]>> m_storage;
    char* m_filling = nullptr;

    std::mutex m_mutex;
    std::condition_variable m_queuedMore; ///< The thread waits for blocks or the stop.
    std::condition_variable m_wroteBlock; ///< The filler waits for a free block or the drain.
    std::vector<char*> m_free;            ///< Guarded by m_mutex.
    std::deque<Queued> m_queue;           ///< Guarded; the front leaves once it is written.
    bool m_stop = false;                  ///< Guarded.
    std::thread m_thread;
};
