// Start-up of the desktop program: program folder, splash, main window, and the splash window.
#include "app/MainApp.h"

#include "app/MainDlg.h"
#include "app/Spash.h"
#include "support/ProgramPackage.h"
#include "support/ScriptedUiHost.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QTimerEvent>
#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Builds the QString from UTF-8 bytes, so expected texts compare as Unicode whatever code page a
// test has set.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Records which windows the start-up runs modally and whether the main window showed.
struct StartUp {
    // The splash pause is set to zero so a start with the splash does not wait. Two scripts are
    // queued because such a start runs two windows modally, the splash and then the main window.
    // Each script records the window's object name, whether it was a visible CMainDlg, the status
    // label's text, and the current directory and code page during the run, then rejects the
    // window so Run can return.
    StartUp() {
        app.SetSplashPause(0);
        for (int i = 0; i < 2; ++i) {
            host.modalScripts.push_back([this](QDialog& dialog) {
                dialogs << dialog.objectName();
                dialog.show();
                QApplication::processEvents();
                shown = shown || (qobject_cast<CMainDlg*>(&dialog) && dialog.isVisible());
                if (auto* status = dialog.findChild<QLabel*>("1008"))
                    statusText = status->text();
                // Read inside the modal run, since that is when the program folder and the
                // setup.ini code page must be in force.
                folder = std::filesystem::current_path();
                codePage = CodePage::Current();
                dialog.reject();
                return int(QDialog::Rejected);
            });
        }
    }
    ScratchFolder scratch;
    // Every start begins on GBK, so a UTF-8 setup.ini shows up as a change of code page.
    CodePageScope codePageScope{Encoding::Gbk};
    ScriptedUiHost host;
    CMainApp app;
    QStringList dialogs;
    bool shown = false;
    QString statusText;
    std::filesystem::path folder; ///< The current directory during the last modal run.
    Encoding codePage = Encoding::Gbk;
};

TEST(MainApp, WithoutSetupIniSaysSoAndShowsNoWindow) {
    StartUp start;
    // With no setup.ini, Run returns 1 after exactly one message and runs no window modally.
    EXPECT_EQ(start.app.Run(start.scratch.Path()), 1);
    ASSERT_EQ(start.host.messages.size(), 1u);
    EXPECT_EQ(start.host.messages[0].text, U("找不到初始化安装配置文件！"));
    EXPECT_EQ(start.host.messages[0].caption, U("启动失败"));
    EXPECT_TRUE(start.dialogs.isEmpty());
}

// The smoke start: the main window shows, with the program folder as the current directory
// and the code page of setup.ini.
TEST(MainApp, StartsTheMainWindowInTheProgramFolder) {
    for (Encoding encoding : {Encoding::Gbk, Encoding::Utf8}) {
        StartUp start;
        const std::string home = start.scratch.Path() + "program/";
        WriteProgramPackage(home, {encoding});
        // Moving to the root first proves that Run itself changes into the program folder.
        std::filesystem::current_path("/");
        EXPECT_EQ(start.app.Run(home), 0);
        EXPECT_EQ(start.dialogs, QStringList({"102"})) << EncodingName(encoding);
        EXPECT_TRUE(start.shown);
        EXPECT_EQ(start.statusText, U("就绪"));
        // The home string ends in a slash, so parent_path only drops that slash: "…/program/"
        // compares equal to "…/program".
        EXPECT_EQ(start.folder, std::filesystem::path(home).parent_path());
        EXPECT_EQ(start.codePage, encoding);
        EXPECT_TRUE(start.host.messages.empty());
    }
}

TEST(MainApp, SplashOnlyForExactlyYes) {
    // Only the exact lower-case "yes" turns the splash on; a capital letter, a trailing space,
    // "no" and an empty value all leave it off.
    const struct {
        const char* value;
        bool splash;
    } cases[] = {{"yes", true}, {"Yes", false}, {"yes ", false}, {"no", false}, {"", false}};
    for (const auto& c : cases) {
        StartUp start;
        const std::string home = start.scratch.Path() + "program/";
        WriteProgramPackage(home, {Encoding::Gbk, c.value});
        EXPECT_EQ(CMainApp::WantsSplash(home + "setup.ini"), c.splash) << '"' << c.value << '"';
        EXPECT_EQ(start.app.Run(home), 0);
        // With the splash, its window "152" runs before the main window "102".
        const QStringList expected = c.splash ? QStringList{"152", "102"} : QStringList{"102"};
        EXPECT_EQ(start.dialogs, expected) << '"' << c.value << '"';
    }
    ScratchFolder empty;
    // A missing setup.ini answers false rather than failing.
    EXPECT_FALSE(CMainApp::WantsSplash(empty.Path() + "setup.ini"));
}

TEST(Spash, ClosesItselfWhenItsTimerFires) {
    CSpash splash;
    EXPECT_NE(splash.findChild<QLabel*>("169"), nullptr);
    splash.show();
    // A shown splash holds a non-zero timer id. Sending a timer event with that id stands in for
    // the timer firing, after which the splash is hidden and accepted, and its id is back to 0.
    ASSERT_NE(splash.TimerId(), 0);
    QTimerEvent tick(splash.TimerId());
    QApplication::sendEvent(&splash, &tick);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.result(), QDialog::Accepted);
    EXPECT_EQ(splash.TimerId(), 0);
}

TEST(MainApp, HelpFileLiesBesideTheProgram) {
    // The help page is read from the build's output folder and must declare UTF-8.
    const std::string help = ReadBytes(std::string(MERLAX_BIN_DIR) + "/MERLAX.html");
    EXPECT_NE(help.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(help.find("MERLAX 帮助"), std::string::npos);
}

} // namespace
