// CPageMaker::CutFiles and CutFile: the batch run's splitting into the cut folder.
#include "config/IniFile.h"
#include "engine/FileSplitter.h"
#include "engine/PageMaker.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageSink.h"
#include "settings/SettingsRecords.h"

namespace {

// Only regular files go: a link may point anywhere, and sub-folders are not ours.
void EmptyCutFolder(const std::string& cutFolder) {
    for (const FolderEntry& entry : FileSystem::ListEntries(cutFolder)) {
        if (entry.type == EntryType::File)
            FileSystem::DeleteFile(cutFolder + entry.name);
    }
}

} // namespace

std::string CPageMaker::CutFiles(const CutSettings& settings, const std::string& folder,
                                 const std::vector<std::string>& patterns,
                                 const std::string& tmpDir) {
    if (settings.mode == 0)
        return std::string();
    const std::string cutFolder = tmpDir + "cut_files/";
    if (FileSystem::IsLink(cutFolder)) {
        // Emptying or filling it would reach wherever the link points.
        ShowMessage(CodePage::Text("切分文件夹是一个符号链接，为安全起见不清空也不写入：") +
                        cutFolder,
                    CodePage::Text("文件建立失败"));
        return cutFolder;
    }
    // A lookup marker in place of the temporary folder names no folder: the original platform
    // cannot make such a name, so every piece fails; here it would be a stray folder.
    if (tmpDir != INI_NOT_FOUND && tmpDir != INI_NOT_LOADED) {
        FileSystem::CreateFolder(cutFolder);
        EmptyCutFolder(cutFolder);
    }
    for (const std::string& pattern : patterns) {
        for (const std::string& name : FileSystem::ListFiles(folder, pattern))
            CutFile(folder + name, cutFolder + name, settings);
    }
    return cutFolder;
}

void CPageMaker::CutFile(const std::string& sourcePath, const std::string& piecePath,
                         const CutSettings& settings) {
    FileSplitter splitter(settings, FileSplitter::Behaviour{});
    splitter.Split(sourcePath, FolderPart(piecePath), FileNamePart(piecePath));
}
