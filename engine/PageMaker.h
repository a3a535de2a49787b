// The generation engine: pages, splitting, names and titles, options, resources, index.
#pragma once

#include <string>
#include <vector>

struct CutSettings;
struct FileNode;
class NodeWalk;

/// Stateless: a front end creates one for a run. Paths are code-page strings formed by plain
/// concatenation; relative ones resolve against the current directory (the program folder).
/// Failures that the user must see go through the message sink; the rest are silent, as each
/// operation states.
class CPageMaker {
public:
    /// Writes the page of `entry` (kind 1) from a page template: source path = sourceFolder +
    /// srcDir + srcName, page path = outputFolder + dstDir + dstName. Returns 1 when the page
    /// was written; 0 after reporting a template or source that cannot be opened, a page that
    /// cannot be created, or a page that could not be written completely (no page file is
    /// left behind in any of these cases).
    int MakePage(const std::string& templatePath, const FileNode& entry,
                 const std::string& sourceFolder, const std::string& outputFolder,
                 const std::string& lineSeparator);

    /// Empties the cut folder (tmpDir + "cut_files/") and splits every file of `folder` that
    /// matches one of `patterns` into it. Returns the cut folder, or "" when settings.mode is
    /// 0 (nothing on disk changes then). A cut folder that is a symbolic link is reported and
    /// neither emptied nor written; a tmpDir that is a lookup marker is not created.
    std::string CutFiles(const CutSettings& settings, const std::string& folder,
                         const std::vector<std::string>& patterns, const std::string& tmpDir);
    /// Splits one file into pieces named after `piecePath` (piece n: every "." of the name
    /// becomes "[n]."). An unreadable source is skipped silently; a piece that cannot be
    /// created is reported and ends the splitting of this file.
    void CutFile(const std::string& sourcePath, const std::string& piecePath,
                 const CutSettings& settings);

    /// The page title of the text at `path` by rule titleNameType; "#" when it cannot be read.
    std::string MakeTitle(const std::string& path, int titleNameType, int titleLines);
    /// The output base name of the text at `path` by rule fileNameType; "#" when it cannot be
    /// read.
    std::string MakeFileName(const std::string& path, int fileNameType, int partNumber);

    /// The text after the last "/" (the whole path when there is none).
    static std::string FileNamePart(const std::string& path);
    /// The text up to and including the last "/" (empty when there is none).
    static std::string FolderPart(const std::string& path);

    /// Rewrites the option-aware templates of a style from its default option set. Silent,
    /// except that an output that is absolute or climbs out ("..") of the program folder is
    /// refused and reported, which ends the operation as an output that cannot be created.
    void ApplyOptions(const std::string& styleSetupFile);

    /// Creates a style's folders and copies its resources into `outputFolder`. Silent, except
    /// that a folder or target that would leave the output folder is refused and reported.
    void CopyStyleFiles(const std::string& styleSetupFile, const std::string& outputFolder);

    /// Writes the index page of the list that starts at `head` from an index template.
    /// Silent when the template cannot be opened; an index page that cannot be created or
    /// written completely is reported (and no part of it is left behind).
    void MakeIndex(const FileNode* head, const std::string& templatePath,
                   const std::string& outputFolder, const std::string& indexPath,
                   int absoluteLinks);
    /// The same from records that `records` hands out, beginning with the head record.
    void MakeIndex(NodeWalk& records, const std::string& templatePath,
                   const std::string& outputFolder, const std::string& indexPath,
                   int absoluteLinks);
};
