// The wizard's output plan: every page to generate with its source, output name and title,
// splitting texts into the cut folder as their records are made.
#pragma once

#include "settings/SettingsRecords.h"

#include <string>
#include <utility>
#include <vector>

class FileList;

/// What the planner takes from the wizard's steps 1 to 5.
struct PlanRequest {
    int sourceKind = 0;      ///< 0 scan a folder, 1 chosen files, 2 typed text.
    std::string inputFolder; ///< Folder route; ends with "/".
    bool scanSubfolders = false;
    bool mirrorSubfolders = false;
    std::vector<std::pair<std::string, std::string>> fileTypes;   ///< (description, pattern)
    std::vector<std::pair<std::string, std::string>> chosenFiles; ///< (source, target) paths
    std::string typedText;
    std::string outputName;  ///< Typed-text route: the page's path.
    std::string outputTitle; ///< Typed-text route.
    std::string styleType;   ///< styleSettings.type of step 3.
    CutSettings cut;
    OtherSettings other;       ///< tmpDir names the cut folder's parent.
    int titleNameType = 0;     ///< Chosen-files route (step 5).
    int titleLines = 0;        ///< Chosen-files route (step 5).
    std::string settingsFile;  ///< The wizard's settings file.
    std::string pageExtension; ///< Folder route: ".html" or ".xml".
};

/// Builds plans; keeps the running number that names files found on the folder route, so a
/// plan built again continues the count.
class OutputPlanner {
public:
    /// Fills `plan` (emptied first) and returns the number of page records. Reports texts
    /// that cannot be opened while splitting, pieces that cannot be created, and a typed text
    /// that cannot be written (the plan then stays empty) through the message sink.
    int Build(const PlanRequest& request, FileList& plan);

    int NameCounter() const { return m_nameCounter; }

    /// A target name with the extension its style type wants: "HTML" keeps .htm/.html in
    /// either case and appends ".html" otherwise; any other type keeps .xml/.XML and appends
    /// ".xml" otherwise.
    static std::string CompleteExtension(const std::string& name, const std::string& styleType);

private:
    void Scan(const std::string& inputSub, const std::string& outputSub);
    void PlanFile(const std::string& sourceFolder, const std::string& sourceName,
                  const std::string& outputFolder, const std::string& outputName,
                  const std::string& title);
    void AddPage(std::string srcDir, std::string srcName, std::string dstDir, std::string dstName,
                 std::string title);

    const PlanRequest* m_request = nullptr;
    FileList* m_plan = nullptr;
    std::string m_cutFolder;
    int m_pages = 0;
    int m_nameCounter = 0;
};
