/*
 * Runs one batch. It applies the style's options, copies its resource files beside the pages and,
 * when cutting is on, splits the texts into a cut folder. Then it turns each text of the source
 * folder into a page linked to its neighbours, and last builds the index page. Source names,
 * titles and page names are kept at matching positions in PageRecords. Each page gets three
 * FileNode buffers filled from those records for the previous, current and following entries. The
 * observer receives a status text before each stage and progress before each page.
 */
#include "engine/BatchRun.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "engine/PageMaker.h"
#include "engine/PageRecords.h"
#include "engine/PieceOrder.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageSink.h"

namespace {

const char kLineSeparator[] = "<BR/>\r\n";
const char kPattern[] = "*.txt";

// Adds "/" only to a non-empty folder that lacks one; Run rejects empty folders before this.
void EndWithSlash(std::string& folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
}

} // namespace

BatchRun::BatchRun(BatchSettings settings, BatchObserver& observer)
    : m_settings(std::move(settings)), m_observer(observer) {}

BatchRun::Result BatchRun::Run(std::string inputFolder, std::string outputFolder) {
    if (inputFolder.empty() || outputFolder.empty()) {
        ShowMessage(CodePage::Text("输入文件夹和输出文件夹不能为空！"), CodePage::Text("出错啦！"));
        return Result::StoppedEmptyFolder;
    }
    EndWithSlash(inputFolder);
    EndWithSlash(outputFolder);
    const StyleSettings& style = m_settings.style;
    CPageMaker maker;

    m_observer.Status(CodePage::Text("正在应用设置..."));
    maker.ApplyOptions(style.styleSetupFile);
    maker.CopyStyleFiles(style.styleSetupFile, outputFolder);
    // An empty result means cutting is off, and the texts are then read from the input folder
    // itself.
    std::string sourceFolder =
        maker.CutFiles(m_settings.cut, inputFolder, {kPattern}, m_settings.other.tmpDir);
    if (sourceFolder.empty())
        sourceFolder = inputFolder;
    // An XML style gives ".xml" pages and any other type ".html".
    const std::string extension = style.type == config::kTypeXml ? ".xml" : ".html";

    m_observer.Status(CodePage::Text("正在扫描....."));
    PageRecords pages;
    {
        std::vector<std::string> names = FileSystem::ListFiles(sourceFolder, kPattern);
        if (names.empty()) {
            ShowMessage(CodePage::Text("该目录下没有文本(*.txt)文件"), "MERLAX",
                        MessageKind::Information);
            return Result::StoppedNoTexts;
        }
        SortInPieceOrder(names);
        // The names move into packed storage before the titles join them, so that a run of
        // many pieces never holds both as string objects.
        for (const std::string& name : names)
            pages.sourceNames.Append(name);
    }
    const OtherSettings& other = m_settings.other;
    // Titles and page names are appended in the same order as the sorted names, so position i
    // refers to the same piece in all three lists.
    for (size_t i = 0; i < pages.sourceNames.Size(); ++i) {
        const std::string path = sourceFolder + std::string(pages.sourceNames[i]);
        pages.titles.Append(maker.MakeTitle(path, other.titleNameType, other.titleLines));
        pages.pageNames.Append(maker.MakeFileName(path, other.fileNameType, 0) + extension);
    }

    const size_t total = pages.Size();
    FileNode previous;
    FileNode current;
    FileNode following;
    // The three buffers are reused for every page. The previous and following entries are set only
    // where they exist, so the first page gets no previous entry and the last no following one.
    for (size_t done = 0; done < total; ++done) {
        m_observer.Progress(static_cast<int>(done), static_cast<int>(total));
        pages.Fill(done, current);
        if (done > 0) {
            pages.Fill(done - 1, previous);
            current.prev = &previous;
        }
        if (done + 1 < total) {
            pages.Fill(done + 1, following);
            current.next = &following;
        }
        m_observer.Status(CodePage::Text("正在生成文件:") + current.dstName);
        maker.MakePage(style.pageTemplate, current, sourceFolder, outputFolder, kLineSeparator);
    }
    // The one progress call after the last page, reporting total of total.
    m_observer.Progress(static_cast<int>(total), static_cast<int>(total));

    m_observer.Status(CodePage::Text("正在创建索引文件..."));
    const IndexSettings& index = m_settings.index;
    // Mode 0 makes no index. Mode 2 first applies and copies a separate index style and reads the
    // index template from it; any other mode reads it from the page style.
    if (index.mode != 0) {
        std::string indexSetupFile = style.styleSetupFile;
        if (index.mode == 2) {
            maker.ApplyOptions(index.indexStyleFile);
            maker.CopyStyleFiles(index.indexStyleFile, outputFolder);
            indexSetupFile = index.indexStyleFile;
        }
        CIniFile setup;
        setup.Load(indexSetupFile);
        const std::string indexTemplate = setup.GetValue(config::kFile, config::kIndexModFile);
        setup.Close();
        PageRecordWalk records(pages);
        // The index page is always written as "index.htm" in the output folder.
        maker.MakeIndex(records, indexTemplate, outputFolder, outputFolder + "index.htm", 0);
    }
    m_observer.Status(CodePage::Text("完成"));
    return Result::Finished;
}
