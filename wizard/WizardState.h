// What the wizard's pages share for one run of the wizard.
#pragma once

#include "engine/FileNode.h"
#include "settings/SettingsRecords.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

/// Strings are in the code page; folder texts end with "/".
struct WizardState {
    static constexpr int kFileTypeCapacity = 25;
    using FileType = std::pair<std::string, std::string>; ///< (description, pattern)

    std::string settingsFile;
    int sourceKind = 0; ///< 0 scan a folder, 1 chosen files, 2 typed text.
    std::string inputFolder;
    std::string outputFolder;
    bool scanSubfolders = false;
    bool mirrorSubfolders = false;
    std::array<FileType, kFileTypeCapacity> fileTypes;
    int fileTypeCount = 1;
    std::string typedText;
    StyleSettings styleSettings;
    CutSettings cutSettings;
    OtherSettings otherSettings;
    int titleNameType = 0;
    int titleLines = 1;
    std::string outputName;
    std::string outputTitle;
    std::unique_ptr<FileList> plan; ///< None until the plan page builds one.
    int fileCount = 0;              ///< Page records of `plan`.
    bool makeIndex = false;
    std::string indexFile;
    IndexSettings indexSettings;

    /// What the plan was made from. The typed-text route never leaves the plan page with
    /// Back, so its plan outlives changes of the route, the name, the title, the text or the
    /// style type; such a plan is dropped and built again.
    struct PlanSource {
        int sourceKind = 0;
        std::string name, title, text, styleType;
        bool operator==(const PlanSource&) const = default;
    };
    PlanSource planSource;

    PlanSource CurrentPlanSource() const {
        if (sourceKind != 2)
            return {sourceKind, {}, {}, {}, {}};
        return {sourceKind, outputName, outputTitle, typedText, styleSettings.type};
    }
    void DiscardPlan() { plan.reset(); }
};
