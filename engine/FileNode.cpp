/*
 * Keeps the generation list as records in a deque, linked into a chain that runs from a head
 * record to an end record. The deque never moves its records, so every FileNode pointer stays
 * valid until Clear. Append reuses the current end record as the new entry and adds a fresh end
 * behind it. Unlink only detaches a record from the chain; its storage remains until Clear.
 */
#include "engine/FileNode.h"

#include <cassert>

FileList::FileList() {
    // Clear builds the head and end records, so Head() and End() are never null, even for a new
    // list.
    Clear();
}

FileNode* FileList::NewNode(int kind) {
    m_storage.emplace_back();
    m_storage.back().kind = kind;
    return &m_storage.back();
}

void FileList::Clear() {
    m_storage.clear();
    m_head = NewNode(kNodeHead);
    m_end = NewNode(kNodeEnd);
    m_head->next = m_end;
    m_end->prev = m_head;
}

FileNode* FileList::Append(int kind, std::string srcDir, std::string srcName, std::string dstDir,
                           std::string dstName, std::string title) {
    // The returned entry is the record End() returned before this call, so a pointer held to the
    // old end now names this entry.
    FileNode* entry = m_end;
    entry->kind = kind;
    entry->srcDir = std::move(srcDir);
    entry->srcName = std::move(srcName);
    entry->dstDir = std::move(dstDir);
    entry->dstName = std::move(dstName);
    entry->title = std::move(title);
    m_end = NewNode(kNodeEnd);
    entry->next = m_end;
    m_end->prev = entry;
    return entry;
}

void FileList::Unlink(FileNode* node) {
    assert(node != m_head && node != m_end && "the head and end records stay in the list");
    if (node->prev)
        node->prev->next = node->next;
    if (node->next)
        node->next->prev = node->prev;
    // Clearing both links makes a second Unlink of the same record do nothing; the record stays in
    // m_storage.
    node->next = node->prev = nullptr;
}

int FileList::PageCount() const {
    int count = 0;
    // Only records still reachable from the head are counted, so unlinked pages are left out.
    for (const FileNode* node = m_head; node; node = node->next)
        count += node->kind == kNodePage ? 1 : 0;
    return count;
}
