/*
 * Runs a parsed Run or Summary command. A TerminalReporter is installed as the message sink for
 * the whole call and removed on every return. The process then changes into the program folder,
 * which must hold setup.ini. Next it sets the code page and reads the style, cut, index and other
 * settings. After that it either prints the four summaries or lets BatchRun turn the input folder
 * into the output folder. The statuses are 0 when done, 1 when done but messages were shown, and 2
 * when stopped.
 */
#include "cli/BatchCommand.h"

#include "cli/TerminalReporter.h"
#include "config/CodePageSetting.h"
#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "engine/BatchRun.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageSink.h"
#include "platform/ProgramFolder.h"
#include "settings/SetReader.h"

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kDone = 0;
constexpr int kDoneWithMessages = 1;
constexpr int kStopped = 2;

// Empty and absolute paths pass unchanged, and others are joined to the start folder. For example,
// "in" started from /home/u gives /home/u/in.
std::string Absolute(const std::string& path, const std::string& startFolder) {
    if (path.empty() || path[0] == '/')
        return path;
    return startFolder + "/" + path;
}

// A command-line path (UTF-8) in the code page; reports and fails when it cannot be held.
bool ArgumentPath(const std::string& utf8, const std::string& startFolder, std::string& native) {
    if (CodePage::FromUtf8(Absolute(utf8, startFolder), native))
        return true;
    std::fprintf(stderr, "merlax-batch: the path %s cannot be written in the code page\n",
                 utf8.c_str());
    return false;
}

// --home takes precedence over the folder found from the binary. The chdir is needed because
// setup.ini is opened by its relative name. A failure at any of the three steps shows the same
// message.
bool EnterProgramFolder(const CommandLineOptions& options, const std::string& startFolder) {
    std::string folder;
    std::string error;
    if (!options.home.empty())
        folder = Absolute(options.home, startFolder);
    else
        folder = ResolveProgramFolder(BinaryFolder(), error);
    if (folder.empty() || ::chdir(folder.c_str()) != 0 || ::access(config::kSetupFile, R_OK) != 0) {
        ShowMessage(CodePage::Text("找不到初始化安装配置文件！"), CodePage::Text("启动失败"));
        return false;
    }
    return true;
}

BatchSettings ReadSettings(const std::string& settingsPath, const std::string& styleIndex) {
    CSetReader reader(settingsPath);
    BatchSettings settings;
    settings.style = reader.ReadStyle(styleIndex);
    settings.cut = reader.ReadCut();
    settings.index = reader.ReadIndex();
    settings.other = reader.ReadOther();
    return settings;
}

} // namespace

int RunBatchCommand(const CommandLineOptions& options, const std::string& startFolder) {
    // Progress lines are used only when stderr is a terminal.
    TerminalReporter reporter(stderr, options.quiet, isatty(fileno(stderr)) == 1);
    MessageSink::Install(&reporter);
    // Uninstalls the sink on every return path, so the sink never outlives the reporter it points
    // to.
    struct SinkReset {
        ~SinkReset() { MessageSink::Install(nullptr); }
    } sinkReset;

    if (!EnterProgramFolder(options, startFolder))
        return kStopped;
    // Set before the command-line paths are converted and the settings files are read.
    CodePage::SetCurrent(config::ReadCodePageSetting(config::kSetupFile));

    CIniFile setup;
    setup.Load(config::kSetupFile);
    const std::string styleIndex = setup.GetValue(config::kGlobe, config::kStyleIndex);
    std::string settingsPath = setup.GetValue(config::kGlobe, config::kDefaultSet);
    setup.Close();
    // A --settings path replaces defaultset. Without one, the value read from [GLOBE], possibly
    // the not-found marker, is used as it is.
    if (!options.settings.empty() && !ArgumentPath(options.settings, startFolder, settingsPath))
        return kStopped;

    const BatchSettings settings = ReadSettings(settingsPath, styleIndex);
    if (options.action == CommandLineOptions::Action::Summary) {
        for (const std::string* summary : {&settings.style.summary, &settings.cut.summary,
                                           &settings.index.summary, &settings.other.summary})
            std::printf("%s\n", ForTerminal(*summary).c_str());
        return kDone;
    }

    std::string input;
    std::string output;
    if (!ArgumentPath(options.input, startFolder, input) ||
        !ArgumentPath(options.output, startFolder, output))
        return kStopped;
    // The output folder chain is created before the run, and failing to create it stops with
    // status 2.
    if (!options.input.empty() && !options.output.empty() && !FileSystem::CreateFolders(output)) {
        ShowMessage(CodePage::Text("不能建立文件夹") + output, CodePage::Text("建立文件出错"));
        return kStopped;
    }
    // ArgumentPath runs even for empty arguments. Clearing here hands BatchRun a plain empty
    // string for an empty argument.
    if (options.input.empty())
        input.clear();
    if (options.output.empty())
        output.clear();

    BatchRun run(settings, reporter);
    const BatchRun::Result result = run.Run(input, output);
    reporter.Finish();
    // Any result other than Finished gives status 2. Otherwise the count of messages shown decides
    // between 0 and 1.
    if (result != BatchRun::Result::Finished)
        return kStopped;
    return reporter.MessageCount() > 0 ? kDoneWithMessages : kDone;
}
