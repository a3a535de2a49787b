/*
 * Starts the desktop program. It installs a message sink for the whole run, makes the resolved
 * program folder current and sets the code page from the setup file. It then shows the splash with
 * a short pause after it when the setup asks for one, and runs the main dialog modally. The sink
 * is re-parented to the main dialog once that dialog exists. The installer's destructor uninstalls
 * the sink on every return path.
 */
#include "app/MainApp.h"

#include "app/MainDlg.h"
#include "app/Spash.h"
#include "config/CodePageSetting.h"
#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/UiMessageSink.h"

#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

namespace {

// Engine messages as message boxes for as long as the program runs.
class SinkInstaller {
public:
    // Installs on construction and installs null on destruction. Copying is deleted so that only
    // one object ever uninstalls the sink.
    explicit SinkInstaller(MessageSink& sink) { MessageSink::Install(&sink); }
    ~SinkInstaller() { MessageSink::Install(nullptr); }
    SinkInstaller(const SinkInstaller&) = delete;
    SinkInstaller& operator=(const SinkInstaller&) = delete;
};

// Waits while timers and painting go on. A local event loop runs until the single-shot timer quits
// it, and user input is excluded meanwhile. Zero or a negative value returns at once.
void Pause(int milliseconds) {
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

bool CMainApp::WantsSplash(const std::string& setupPath) {
    CIniFile setup;
    setup.Load(setupPath);
    return setup.GetValue(config::kGlobe, config::kSpash) == "yes";
}

int CMainApp::Run(const std::string& packageFolder) {
    UiMessageSink sink;
    const SinkInstaller installer(sink);

    std::string error;
    const std::string folder = ResolveProgramFolder(packageFolder, error);
    // Fails when no folder was resolved or the directory change failed. Every later step opens the
    // setup file by its bare name, so it depends on this chdir.
    if (folder.empty() || ::chdir(folder.c_str()) != 0) {
        UiHost::Current().ShowMessage(nullptr, QString::fromUtf8("找不到初始化安装配置文件！"),
                                      QString::fromUtf8("启动失败"), UiHost::Icon::Error);
        return 1;
    }
    CodePage::SetCurrent(config::ReadCodePageSetting(config::kSetupFile));

    if (WantsSplash(config::kSetupFile)) {
        CSpash splash;
        UiHost::Current().RunModal(splash);
        Pause(m_splashPause);
    }

    CMainDlg mainDlg;
    // From here on, messages shown through the sink get the main dialog as their parent.
    sink.SetParent(&mainDlg);
    // OnInitDialog has already shown the failure when it returns false, so the program only exits
    // with 1.
    if (!mainDlg.OnInitDialog())
        return 1;
    UiHost::Current().RunModal(mainDlg);
    return 0;
}
