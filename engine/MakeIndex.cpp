// CPageMaker::MakeIndex: the index page of a run, as a flat list or as a tree of folders.
#include "engine/PageMaker.h"

#include "engine/FileNode.h"
#include "engine/IndexTemplate.h"
#include "engine/MarkerText.h"
#include "engine/MarkupEscape.h"
#include "engine/NodeWalk.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageSink.h"
#include "platform/OutputFile.h"

#include <vector>

namespace {

class IndexWriter {
public:
    IndexWriter(OutputFile& out, const std::string& outputFolder, bool absoluteLinks)
        : m_out(out), m_outputFolder(outputFolder), m_absoluteLinks(absoluteLinks) {}

    /// Writes the entry text once for every page the walk has still to hand out; a later list
    /// block continues where this one stopped.
    void WriteList(const std::string& entryText, NodeWalk& records) {
        const MarkerText entry(entryText, {index_marker::kListLink, index_marker::kListTitle});
        while (const FileNode* node = records.Next()) {
            if (node->kind == kNodePage)
                entry.Write(m_out, {Link(*node), EscapeMarkup(node->title)});
        }
    }

    void WriteTree(const IndexTreeTexts& texts, NodeWalk& records);

private:
    std::string Link(const FileNode& node) const {
        std::string link = m_absoluteLinks ? m_outputFolder : std::string();
        link += node.dstDir;
        if (node.kind == kNodePage)
            link += node.dstName;
        return EscapeLink(link);
    }

    OutputFile& m_out;
    const std::string& m_outputFolder;
    bool m_absoluteLinks;
};

// One level of the tree walk: title and link of the folder that opened it (its record is
// gone once the walk moves on), how long the position text was when the folder began, and
// the level's own folder counter.
struct TreeLevel {
    std::string title;
    std::string link;
    size_t outerLength;
    long long counter;
};

// Each level continues right after the folder end that closed its inner level, instead of
// passing over the inner records once more: that keeps the walk linear, and a stack of levels
// instead of recursion keeps deep nesting from exhausting the call stack. One position buffer
// serves all levels, since an inner level's position only ever extends its outer one.
void IndexWriter::WriteTree(const IndexTreeTexts& texts, NodeWalk& records) {
    records.Rewind();
    const FileNode* head = records.Next();
    if (!head || head->kind != kNodeHead)
        return;
    using namespace index_marker;
    const MarkerText dirBegin(texts.dirBegin, {kPosition, kTitle, kLink});
    const MarkerText dirEnd(texts.dirEnd, {kPosition, kTitle, kLink});
    const MarkerText file(texts.file, {kTitle, kLink});

    std::string position;
    std::vector<TreeLevel> levels{{"", "", 0, 1}};
    auto closeFolder = [&] {
        const TreeLevel inner = std::move(levels.back());
        levels.pop_back();
        position.resize(inner.outerLength);
        position += std::to_string(levels.back().counter++);
        dirEnd.Write(m_out, {position, inner.title, inner.link});
    };
    while (const FileNode* node = records.Next()) {
        if (node->kind == kNodePage) {
            file.Write(m_out, {EscapeMarkup(node->title), Link(*node)});
        } else if (node->kind == kNodeFolderBegin) {
            position += std::to_string(levels.back().counter);
            std::string title = EscapeMarkup(node->title);
            std::string link = Link(*node);
            dirBegin.Write(m_out, {position, title, link});
            levels.push_back({std::move(title), std::move(link), position.size(), 1});
        } else if (node->kind == kNodeFolderEnd) {
            // A folder end with no folder open ends the whole walk.
            if (levels.size() == 1)
                break;
            closeFolder();
        }
    }
    // Folders left open at the end of the list take the rest of it as their content.
    while (levels.size() > 1)
        closeFolder();
}

} // namespace

void CPageMaker::MakeIndex(const FileNode* head, const std::string& templatePath,
                           const std::string& outputFolder, const std::string& indexPath,
                           int absoluteLinks) {
    LinkedNodeWalk records(head);
    MakeIndex(records, templatePath, outputFolder, indexPath, absoluteLinks);
}

void CPageMaker::MakeIndex(NodeWalk& records, const std::string& templatePath,
                           const std::string& outputFolder, const std::string& indexPath,
                           int absoluteLinks) {
    IndexTemplate indexTemplate;
    if (!indexTemplate.Open(templatePath))
        return;
    IndexSwitches switches;
    switches.absoluteLinks = absoluteLinks != 0;
    std::string path = indexPath;
    indexTemplate.ReadConfiguration(switches, path);
    if (indexTemplate.Failed())
        return;
    // The output side is the user's disk: a missing index must not pass for a finished run.
    OutputFile out;
    if (!out.Create(path)) {
        ShowMessage(CodePage::Text("不能建立文件") + path, CodePage::Text("建立文件出错"));
        return;
    }

    IndexWriter writer(out, outputFolder, switches.absoluteLinks);
    records.Rewind();
    std::string line;
    while (indexTemplate.NextLine(line)) {
        if (!switches.treeMode && IndexTemplate::IsIndexLoopStart(line)) {
            writer.WriteList(indexTemplate.ReadIndexLoop(), records);
        } else if (switches.treeMode && IndexTemplate::IsTreeLoopStart(line)) {
            writer.WriteTree(indexTemplate.ReadTreeLoop(), records);
        } else {
            out.Write(line);
            out.Write("\r\n");
        }
    }

    // A cut-short index would pass for a whole one; none is better. Only a regular file is
    // removed, never whatever else the path may name.
    const bool written = out.Close();
    if ((!written || indexTemplate.Failed()) && FileSystem::IsFile(path))
        FileSystem::DeleteFile(path);
    if (!written)
        ShowMessage(CodePage::Text("不能写入文件") + path, CodePage::Text("建立文件出错"));
}
