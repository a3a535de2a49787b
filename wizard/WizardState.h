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

    /// What a typed-text plan was made from, so a changed name, title, text or style type
    /// makes the naming page drop it and the plan page build it again.
    struct TypedSource {
        std::string name, title, text, styleType;
        bool operator==(const TypedSource&) const = default;
    };
    TypedSource planSource;

    TypedSource CurrentTypedSource() const {
        return {outputName, outputTitle, typedText, styleSettings.type};
    }
    void DiscardPlan() { plan.reset(); }
};
