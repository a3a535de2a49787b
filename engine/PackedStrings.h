// Many short texts stored end to end: a list of 100,000 page names must not cost a string
// object and a heap block for each.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

/// An append-only sequence of texts (each under 4 GiB). Memory grows in blocks; a text never
/// moves once appended.
class PackedStrings {
public:
    void Append(std::string_view text);

    size_t Size() const { return m_starts.size(); }
    std::string_view operator[](size_t index) const;

private:
    static constexpr size_t kBlockSize = 64 * 1024;

    char* Reserve(size_t size);

    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::vector<const char*> m_starts; ///< Each points at a length followed by the text.
    char* m_free = nullptr;
    size_t m_freeSize = 0;
};
