// The generation list: records of pages and folders that the front ends build and the
// engine reads.
#pragma once

#include <deque>
#include <string>

enum FileNodeKind {
    kNodeHead = 0,
    kNodePage = 1,
    kNodeFolderBegin = 2,
    kNodeFolderEnd = 3,
    kNodeEnd = 4,
};

struct FileNode {
    std::string srcDir;
    std::string srcName;
    std::string dstDir;
    std::string dstName;
    std::string title;
    int kind = kNodeHead;
    FileNode* next = nullptr;
    FileNode* prev = nullptr;
    // Used only by the wizard's index tree.
    int treeLevel = 0;
    int treeItem = 0;
};

/// A doubly linked list that always starts with a head record and ends with an end record.
/// Records keep their addresses for the life of the list.
class FileList {
public:
    FileList();
    FileList(const FileList&) = delete;
    FileList& operator=(const FileList&) = delete;

    FileNode* Head() { return m_head; }
    const FileNode* Head() const { return m_head; }
    FileNode* End() { return m_end; }

    /// Turns the end record into the new entry and appends a fresh end record.
    FileNode* Append(int kind, std::string srcDir, std::string srcName, std::string dstDir,
                     std::string dstName, std::string title);
    /// Takes a record out of the chain (not the head or the end record).
    void Unlink(FileNode* node);
    /// Back to a head followed by an end record.
    void Clear();

    /// Number of records of kind 1 in the chain.
    int PageCount() const;

private:
    FileNode* NewNode(int kind);

    std::deque<FileNode> m_storage;
    FileNode* m_head = nullptr;
    FileNode* m_end = nullptr;
};
