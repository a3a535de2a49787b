// The pages of a batch run, kept packed: a text split at its chapters may give 100,000
// pages, and their records live from the first page to the index page.
#pragma once

#include "engine/NodeWalk.h"
#include "engine/PackedStrings.h"

/// Source name, page name and title of every page, in link order.
struct PageRecords {
    PackedStrings sourceNames;
    PackedStrings pageNames;
    PackedStrings titles;

    /// Pages with all three texts.
    size_t Size() const;
    /// Makes `node` the page record of page `index` (source and page folder empty).
    void Fill(size_t index, FileNode& node) const;
};

/// The head record, then every page as a page record.
class PageRecordWalk final : public NodeWalk {
public:
    explicit PageRecordWalk(const PageRecords& pages) : m_pages(pages) {}

    void Rewind() override { m_next = 0; }
    const FileNode* Next() override;

private:
    const PageRecords& m_pages;
    size_t m_next = 0; ///< 0 is the head record, n + 1 page n.
    FileNode m_node;
};
