#include "engine/BatchRun.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "engine/FileNode.h"
#include "engine/PageMaker.h"
#include "engine/PieceOrder.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageSink.h"

namespace {

const char kLineSeparator[] = "<BR/>\r\n";
const char kPattern[] = "*.txt";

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
    std::string sourceFolder =
        maker.CutFiles(m_settings.cut, inputFolder, {kPattern}, m_settings.other.tmpDir);
    if (sourceFolder.empty())
        sourceFolder = inputFolder;
    const std::string extension = style.type == config::kTypeXml ? ".xml" : ".html";

    m_observer.Status(CodePage::Text("正在扫描....."));
    FileList list;
    std::vector<std::string> names = FileSystem::ListFiles(sourceFolder, kPattern);
    if (names.empty()) {
        ShowMessage(CodePage::Text("该目录下没有文本(*.txt)文件"), "MERLAX",
                    MessageKind::Information);
        return Result::StoppedNoTexts;
    }
    SortInPieceOrder(names);
    const OtherSettings& other = m_settings.other;
    for (const std::string& name : names) {
        std::string title =
            maker.MakeTitle(sourceFolder + name, other.titleNameType, other.titleLines);
        std::string base = maker.MakeFileName(sourceFolder + name, other.fileNameType, 0);
        list.Append(kNodePage, "", name, "", base + extension, std::move(title));
    }

    const int total = static_cast<int>(names.size());
    int done = 0;
    for (FileNode* entry = list.Head()->next; entry && entry->kind != kNodeEnd;
         entry = entry->next) {
        if (entry->kind != kNodePage)
            continue;
        m_observer.Progress(done, total);
        m_observer.Status(CodePage::Text("正在生成文件:") + entry->dstName);
        maker.MakePage(style.pageTemplate, *entry, sourceFolder, outputFolder, kLineSeparator);
        ++done;
    }
    m_observer.Progress(done, total);

    m_observer.Status(CodePage::Text("正在创建索引文件..."));
    const IndexSettings& index = m_settings.index;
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
        maker.MakeIndex(list.Head(), indexTemplate, outputFolder, outputFolder + "index.htm", 0);
    }
    m_observer.Status(CodePage::Text("完成"));
    return Result::Finished;
}
