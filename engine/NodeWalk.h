// Generation records handed out one at a time, so that an index page can be written from
// records that are not held as a linked list.
#pragma once

#include "engine/FileNode.h"

/// One pass over generation records that begins with the head record.
class NodeWalk {
public:
    virtual ~NodeWalk() = default;
    /// Back to the first record.
    virtual void Rewind() = 0;
    /// The next record; nullptr past the last one (an end record is never handed out). The
    /// record stays valid until the next call.
    virtual const FileNode* Next() = 0;
};

/// The records of a linked list, from `first` up to its end record.
class LinkedNodeWalk final : public NodeWalk {
public:
    explicit LinkedNodeWalk(const FileNode* first) : m_first(first), m_position(first) {}

    void Rewind() override { m_position = m_first; }
    const FileNode* Next() override {
        if (!m_position || m_position->kind == kNodeEnd)
            return nullptr;
        const FileNode* node = m_position;
        m_position = node->next;
        return node;
    }

private:
    const FileNode* m_first;
    const FileNode* m_position;
};
