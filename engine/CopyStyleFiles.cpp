// CPageMaker::CopyStyleFiles: a style's folders and resource files beside the pages.
#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "config/IniValues.h"
#include "engine/PageMaker.h"
#include "engine/PathGuard.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageSink.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsMarker(const std::string& value) {
    return value == INI_NOT_FOUND || value == INI_NOT_LOADED;
}

void ReportRefused(const std::string& value) {
    ShowMessage(CodePage::Text("风格文件路径超出输出文件夹，已拒绝: ") + value,
                CodePage::Text("风格文件出错"), MessageKind::Warning);
}

// The numbers n from 1 to `count` for which the section holds the key `format` with n,
// ascending. Only these steps can do anything, so a huge count costs no more than the file's
// keys.
std::vector<int> PresentNumbers(const CIniFile& ini, std::string_view format, int count) {
    const std::string_view prefix = format.substr(0, format.find('%'));
    std::vector<int> numbers;
    for (const std::string& key : ini.KeysIn(config::kCopyFile)) {
        if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string_view digits = std::string_view(key).substr(prefix.size());
        // "%d" never writes a sign, a leading zero or more than ten digits.
        if (digits[0] == '0' || digits.size() > 10 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        long long number = 0;
        for (const char c : digits)
            number = number * 10 + (c - '0');
        if (number <= count)
            numbers.push_back(static_cast<int>(number));
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

} // namespace

void CPageMaker::CopyStyleFiles(const std::string& styleSetupFile,
                                const std::string& outputFolder) {
    CIniFile ini;
    ini.Load(styleSetupFile);
    int folderCount = 0;
    int fileCount = 0;
    config::ScanInteger(ini.GetValue(config::kCopyFile, config::kNewDirCount), folderCount);
    config::ScanInteger(ini.GetValue(config::kCopyFile, config::kCpFileCount), fileCount);

    // Folders first, in number order, so that targets may lie in them and nested folders
    // follow their parents.
    for (const int n : PresentNumbers(ini, config::kDirKey, folderCount)) {
        const std::string folder =
            ini.GetValue(config::kCopyFile, config::NumberedKey(config::kDirKey, n));
        if (IsMarker(folder))
            continue;
        if (path_guard::LeavesItsFolder(folder)) {
            ReportRefused(folder);
            continue;
        }
        FileSystem::CreateFolder(outputFolder + folder);
    }

    for (const int m : PresentNumbers(ini, config::kObjKey, fileCount)) {
        const std::string target =
            ini.GetValue(config::kCopyFile, config::NumberedKey(config::kObjKey, m));
        if (IsMarker(target))
            continue;
        if (path_guard::LeavesItsFolder(target)) {
            ReportRefused(target);
            continue;
        }
        const std::string source =
            ini.GetValue(config::kCopyFile, config::NumberedKey(config::kSrcKey, m));
        if (IsMarker(source))
            continue;
        FileSystem::CopyFile(source, outputFolder + target);
    }
    ini.Close();
}
