/*
 * Keeps texts in shared 64 KiB blocks, each stored as a four-byte length followed by its bytes.
 * Append gets room through Reserve and records where the entry starts; operator[] reads the length
 * back and builds a view over the bytes that follow it.
 */
#include "engine/PackedStrings.h"

#include <cassert>
#include <cstdint>
#include <cstring>

char* PackedStrings::Reserve(size_t size) {
    // A text too big for a fresh block gets its own, so the open block is not left half used.
    if (size > kBlockSize / 4) {
        m_blocks.emplace_back(new char[size]);
        return m_blocks.back().get();
    }
    // The rest of the old block is left unused: with 100 bytes free, a 200-byte entry starts a new
    // 64 KiB block.
    if (size > m_freeSize) {
        m_blocks.emplace_back(new char[kBlockSize]);
        m_free = m_blocks.back().get();
        m_freeSize = kBlockSize;
    }
    char* place = m_free;
    m_free += size;
    m_freeSize -= size;
    return place;
}

void PackedStrings::Append(std::string_view text) {
    assert(text.size() <= UINT32_MAX);
    const auto length = static_cast<uint32_t>(text.size());
    char* place = Reserve(sizeof length + text.size());
    // The length is copied with memcpy because entries are packed with no alignment, so it may sit
    // at any address.
    std::memcpy(place, &length, sizeof length);
    if (!text.empty())
        std::memcpy(place + sizeof length, text.data(), text.size());
    m_starts.push_back(place);
}

std::string_view PackedStrings::operator[](size_t index) const {
    const char* start = m_starts[index];
    uint32_t length = 0;
    std::memcpy(&length, start, sizeof length);
    return std::string_view(start + sizeof length, length);
}
