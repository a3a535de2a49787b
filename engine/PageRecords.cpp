/*
 * Turns the three packed lists into FileNode records one at a time, reusing one node, so a walk
 * over many pages holds a single record.
 */
#include "engine/PageRecords.h"

#include <algorithm>

size_t PageRecords::Size() const {
    // Counts only the pages that all three lists cover: 5, 5 and 4 texts give 4.
    return std::min({sourceNames.Size(), pageNames.Size(), titles.Size()});
}

void PageRecords::Fill(size_t index, FileNode& node) const {
    node.kind = kNodePage;
    node.srcDir.clear();
    node.srcName = sourceNames[index];
    node.dstDir.clear();
    node.dstName = pageNames[index];
    node.title = titles[index];
    node.prev = node.next = nullptr;
}

// Each call overwrites m_node, so the returned record is valid only until the next call.
const FileNode* PageRecordWalk::Next() {
    if (m_next == 0) {
        m_node = FileNode();
        m_node.kind = kNodeHead;
    } else if (m_next - 1 < m_pages.Size()) {
        m_pages.Fill(m_next - 1, m_node);
    } else {
        return nullptr;
    }
    ++m_next;
    return &m_node;
}
