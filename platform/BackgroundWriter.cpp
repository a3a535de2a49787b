// BackgroundWriter: a fixed set of blocks passed between the filler and one writing thread.
#include "platform/BackgroundWriter.h"

#include <string_view>
#include <system_error>

BackgroundWriter::BackgroundWriter(OutputFile& file, size_t blockSize, size_t blocks)
    : m_file(file), m_blockSize(blockSize) {
    // Every block is allocated once here, and m_free starts out holding all of them.
    for (size_t i = 0; i < blocks; ++i) {
        m_storage.emplace_back(new char[blockSize]);
        m_free.push_back(m_storage.back().get());
    }
    try {
        // The thread starts only after every block is on the free list.
        m_thread = std::thread(&BackgroundWriter::Run, this);
    } catch (const std::system_error&) {
        // Without a thread Submit() writes in the caller's thread: slower, equally correct.
    }
}

BackgroundWriter::~BackgroundWriter() {
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so Run() cannot miss it between testing its predicate and waiting.
        m_stop = true;
    }
    m_queuedMore.notify_one();
    m_thread.join();
}

char* BackgroundWriter::Block() {
    // Only the filler touches m_filling, so repeated calls return the same block without locking.
    if (m_filling)
        return m_filling;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wroteBlock.wait(lock, [this] { return !m_free.empty(); });
    m_filling = m_free.back();
    m_free.pop_back();
    return m_filling;
}

void BackgroundWriter::Submit(size_t used) {
    char* const block = Block();
    m_filling = nullptr;
    // With no thread, the block is written at once and goes straight back to the free list; no
    // other thread exists to race on it.
    if (!m_thread.joinable()) {
        m_file.Write(std::string_view(block, used));
        m_free.push_back(block);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back({block, used});
    }
    m_queuedMore.notify_one();
}

void BackgroundWriter::Drain() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wroteBlock.wait(lock, [this] { return m_queue.empty(); });
}

void BackgroundWriter::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_queuedMore.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        // After the stop, Run() keeps writing until the queue is empty. It returns only when both
        // are true.
        if (m_queue.empty())
            return;
        const Queued next = m_queue.front();
        // The lock is released during the write so the filler can take free blocks and queue more
        // meanwhile.
        lock.unlock();
        m_file.Write(std::string_view(next.block, next.used));
        lock.lock();
        // The entry leaves the queue only after its write, so Drain() seeing an empty queue means
        // every block has reached the file.
        m_queue.pop_front();
        m_free.push_back(next.block);
        // Both Block() and Drain() wait on this variable, so every waiter is woken.
        m_wroteBlock.notify_all();
    }
}
