/*
 * Builds the list of page records that pages are later made from. The records come from one of
 * three sources: a scanned input folder (kind 0), a list of chosen files (kind 1), or typed text
 * saved to a temporary file (kind 2). For the duration of Build, the planner points at the request
 * and the plan, which Scan and PlanFile read, and both pointers are cleared afterwards. So Scan
 * and PlanFile run only from within Build. PlanFile either appends one page record or, when
 * cutting is on, lets FileSplitter write pieces and appends one record per piece. AddPage counts
 * each page record, and Build returns that count.
 */
#include "engine/OutputPlanner.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "config/IniValues.h"
#include "engine/FileNode.h"
#include "engine/FileSplitter.h"
#include "engine/PageMaker.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageSink.h"
#include "platform/OutputFile.h"

namespace {

// Adds "/" to a non-empty folder that lacks one. An empty folder stays empty, so joining it to a
// name gives just the name.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

// For html styles, a name ending in .htm or .html, in all lower or all upper case, is kept, and
// any other name gets ".html". So "a.Htm" becomes "a.Htm.html". Every other style gets ".xml"
// unless the name already ends in .xml or .XML.
std::string OutputPlanner::CompleteExtension(const std::string& name,
                                             const std::string& styleType) {
    if (styleType == config::kTypeHtml) {
        for (const char* suffix : {".htm", ".HTM", ".html", ".HTML"}) {
            if (name.ends_with(suffix))
                return name;
        }
        return name + ".html";
    }
    if (name.ends_with(".xml") || name.ends_with(".XML"))
        return name;
    return name + ".xml";
}

void OutputPlanner::AddPage(std::string srcDir, std::string srcName, std::string dstDir,
                            std::string dstName, std::string title) {
    m_plan->Append(kNodePage, std::move(srcDir), std::move(srcName), std::move(dstDir),
                   std::move(dstName), std::move(title));
    ++m_pages;
}

int OutputPlanner::Build(const PlanRequest& request, FileList& plan) {
    m_request = &request;
    m_plan = &plan;
    m_pages = 0;
    plan.Clear();
    // The cut folder is set for every source kind but created only for kinds 0 and 1, the ones
    // whose files PlanFile may split.
    m_cutFolder = request.other.tmpDir + "cut_files";

    switch (request.sourceKind) {
    case 0:
        FileSystem::CreateFolder(m_cutFolder);
        Scan("", "");
        break;
    case 1:
        FileSystem::CreateFolder(m_cutFolder);
        // Each pair is a source path and a target path. The title is read from the source text,
        // and the output name is the target's file name with its extension completed. Because
        // PlanFile adds no root for this kind, the source folder is used as given.
        for (const auto& [source, target] : request.chosenFiles) {
            const std::string title =
                CPageMaker().MakeTitle(source, request.titleNameType, request.titleLines);
            PlanFile(CPageMaker::FolderPart(source), CPageMaker::FileNamePart(source),
                     CPageMaker::FolderPart(target),
                     CompleteExtension(CPageMaker::FileNamePart(target), request.styleType), title);
        }
        break;
    case 2: {
        CIniFile settings;
        settings.Load(request.settingsFile);
        // The record's folder and the written file must name the same place, so the folder
        // text gets its "/" even when the settings file holds none.
        const std::string tmpDir = WithSlash(settings.GetValue(config::kOtherSet, config::kTmpDir));
        settings.Close();
        const std::string textPath = tmpDir + "tmp.txt";
        OutputFile text;
        bool written = text.Create(textPath);
        text.Write(request.typedText);
        // Close is evaluated first, so it runs even when Create failed. If either failed, the
        // partly written file is removed and no record is added, so Build returns 0.
        written = text.Close() && written;
        if (!written) {
            FileSystem::DeleteFile(textPath);
            ShowMessage(CodePage::Text("不能建立文件:") + tmpDir + "tmp.txt", "");
            break;
        }
        // Typed text is never cut: it always gets exactly one page record, titled from the
        // request.
        AddPage(tmpDir, "tmp.txt", CPageMaker::FolderPart(request.outputName),
                CompleteExtension(CPageMaker::FileNamePart(request.outputName), request.styleType),
                request.outputTitle);
        break;
    }
    default:
        break;
    }
    m_request = nullptr;
    m_plan = nullptr;
    return m_pages;
}

// The settings file is loaded again on each call, including each recursive call for a subfolder.
void OutputPlanner::Scan(const std::string& inputSub, const std::string& outputSub) {
    const PlanRequest& request = *m_request;
    CIniFile settings;
    settings.Load(request.settingsFile);
    int nameType = 0;
    int titleType = 0;
    int titleLines = 0;
    config::ScanInteger(settings.GetValue(config::kOtherSet, config::kFileNameType), nameType);
    config::ScanInteger(settings.GetValue(config::kOtherSet, config::kTitleNameType), titleType);
    config::ScanInteger(settings.GetValue(config::kOtherSet, config::kTitleLines), titleLines);
    settings.Close();

    const std::string folder = request.inputFolder + inputSub;
    CPageMaker maker;
    for (const auto& fileType : request.fileTypes) {
        // Only files: a folder whose name matches the pattern has no text to make a page of.
        for (const std::string& name : FileSystem::ListFiles(folder, fileType.second)) {
            const std::string path = folder + name;
            // m_nameCounter goes up by one for every scanned file, whatever the name rule, and
            // Build does not reset it. So with rule 1, two files both starting "Hello," get part
            // numbers n and n+1, such as "Hello[n]" and "Hello[n+1]".
            const std::string base = maker.MakeFileName(path, nameType, m_nameCounter);
            ++m_nameCounter;
            const std::string title = maker.MakeTitle(path, titleType, titleLines);
            PlanFile(inputSub, name, outputSub, base + request.pageExtension, title);
        }
    }
    if (!request.scanSubfolders)
        return;
    // Links are not followed, so a link back up the tree cannot make the scan endless.
    for (const FolderEntry& entry : FileSystem::ListEntries(folder)) {
        if (entry.type != EntryType::Folder)
            continue;
        std::string outputChild;
        // With mirroring, each subfolder's records are bracketed by a begin record carrying its
        // output folder and an end record, even when the subfolder holds no pages. Without
        // mirroring, outputChild stays empty, so every page of the tree is given the same empty
        // output folder.
        if (request.mirrorSubfolders) {
            outputChild = outputSub + entry.name + "/";
            m_plan->Append(kNodeFolderBegin, "", "", outputChild, "", entry.name);
        }
        Scan(inputSub + entry.name + "/", outputChild);
        if (request.mirrorSubfolders)
            m_plan->Append(kNodeFolderEnd, "", "", "", "", entry.name);
    }
}

void OutputPlanner::PlanFile(const std::string& sourceFolder, const std::string& sourceName,
                             const std::string& outputFolder, const std::string& outputName,
                             const std::string& title) {
    const PlanRequest& request = *m_request;
    // Only folder scans keep source folders relative to the input folder. Chosen files and typed
    // text already carry full folders.
    const std::string root = request.sourceKind == 0 ? request.inputFolder : std::string();
    if (request.cut.mode == 0) {
        AddPage(root + sourceFolder, sourceName, outputFolder, outputName, title);
        return;
    }
    FileSplitter::Behaviour behaviour;
    behaviour.copySmallFiles = false;
    behaviour.failureReport = FileSplitter::FailureReport::PieceName;
    FileSplitter splitter(request.cut, behaviour);
    const std::string pieceFolder = m_cutFolder + "/";
    // Remembers the record before the end record and the page count, so a failed split can be
    // rolled back to exactly this point.
    FileNode* before = m_plan->End()->prev;
    const int pagesBefore = m_pages;
    const FileSplitter::Result result =
        splitter.Split(root + sourceFolder + sourceName, pieceFolder, sourceName,
                       [&](int number, const std::string&) {
                           // Called once for each piece written. The record points into the cut
                           // folder, uses the numbered piece names for both source and output, and
                           // adds the number to the title. For example, title "Intro" with piece 2
                           // gives "Intro[2]".
                           AddPage(pieceFolder, FileSplitter::PieceName(sourceName, number),
                                   outputFolder, FileSplitter::PieceName(outputName, number),
                                   title + "[" + std::to_string(number) + "]");
                       });
    if (result == FileSplitter::Result::ReadFailed) {
        // The splitter removed the pieces of a text it could read only in part; their
        // records must go too, or the plan would name missing files.
        while (m_plan->End()->prev != before)
            m_plan->Unlink(m_plan->End()->prev);
        m_pages = pagesBefore;
    }
    // A text that could not be opened and one read only in part are both reported by source folder
    // and name. Whole gives the text a single record, as cut mode 0 does. Other results add
    // nothing here, because their records came through the callback.
    if (result == FileSplitter::Result::NotOpened || result == FileSplitter::Result::ReadFailed) {
        ShowMessage(CodePage::Text("不能打开输入文件:") + sourceFolder + "  \\  " + sourceName, "");
    } else if (result == FileSplitter::Result::Whole) {
        AddPage(root + sourceFolder, sourceName, outputFolder, outputName, title);
    }
}
