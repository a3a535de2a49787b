// The main window on a small program folder: summaries, settings commands, Save and Load,
// folder browsing, Generate and the other menu commands.
#include "app/MainDlg.h"

#include "app/AboutDlg.h"
#include "platform/ui/ClickableLabel.h"
#include "platform/ui/UiMessageSink.h"
#include "settings/sheet/SetSheet.h"
#include "support/ProgramPackage.h"
#include "support/ScriptedUiHost.h"
#include "support/TestSupport.h"
#include "wizard/MakeGuide.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Expected texts are written as UTF-8 literals, as in the start-up tests.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Answers for the scripted file dialogs are QStrings built from the path's narrow string.
QString FromFs(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Engine messages reach the scripted host as message boxes, as in the program.
class SinkScope {
public:
    // m_sink is built before this body runs and is destroyed only after the destructor body, so
    // the installed pointer never dangles. Installing nullptr on the way out unhooks the sink
    // before it goes.
    SinkScope() { MessageSink::Install(&m_sink); }
    ~SinkScope() { MessageSink::Install(nullptr); }

private:
    UiMessageSink m_sink;
};

// A program folder made the current directory, with the main window initialised on it.
struct Program {
    // Members are built in declaration order: scratch folder, code page set to the package's
    // encoding, scripted host, message sink, then the dialog. The package is written only in this
    // body, after all of them, and OnInitDialog runs last so that it reads that package.
    explicit Program(PackageOptions options = {})
        : codePage(options.encoding), encoding(options.encoding) {
        WriteProgramPackage(scratch.Path(), options);
        initialised = dlg.OnInitDialog();
    }

    // Controls are found by object names that are their numeric ids.
    QString Text(int id) const { return dlg.findChild<QLabel*>(QString::number(id))->text(); }
    // The four summary labels in a fixed order; tests compare these lists index by index.
    QStringList Summaries() const { return {Text(1034), Text(1035), Text(1036), Text(1037)}; }
    void Trigger(int id) { dlg.findChild<QAction*>(QString::number(id))->trigger(); }
    // A click on a clickable label; its command runs once posted events are processed.
    void Click(int id) {
        QLabel* label = dlg.findChild<QLabel*>(QString::number(id));
        const QPointF centre = QRectF(label->rect()).center();
        // Press and release land on the label's centre in both local and global coordinates; the
        // release reports no button held, as it would after a real click.
        QMouseEvent press(QEvent::MouseButtonPress, centre, label->mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, label->mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        QApplication::sendEvent(label, &release);
        QApplication::processEvents();
    }
    std::string MainSettings() const { return ReadBytes(scratch.Path() + kMainSettings); }
    void WriteMainSettings(const SettingsBlocks& blocks) {
        // The blocks are written in the package's encoding, so the dialog reads them as it reads
        // its own file.
        WriteBytes(scratch.Path() + kMainSettings, SettingsText(encoding, blocks));
    }

    ScratchFolder scratch;
    CodePageScope codePage;
    Encoding encoding;
    ScriptedUiHost host;
    SinkScope sink;
    CMainDlg dlg;
    // Holds OnInitDialog's result; the code page tests assert it before anything else.
    bool initialised = false;
};

// Every block differs from the package's settings, so each summary changes.
const SettingsBlocks kChanged{"新风格", "yes", 0, 1};

// Each test in this suite runs once per code page, GBK and UTF-8.
class MainDlgCodePages : public ::testing::TestWithParam<Encoding> {};

TEST_P(MainDlgCodePages, ShowsTheFourSummariesAndTheReadyStatusAtStart) {
    Program program{PackageOptions(GetParam())};
    ASSERT_TRUE(program.initialised);
    // The style summary has a variable middle, so only its start and its tab-separated end are
    // checked.
    EXPECT_TRUE(program.Text(1034).startsWith(U("使用 书页 风格生成 HTML 文件")));
    EXPECT_TRUE(program.Text(1034).endsWith(U("\t显示目录")));
    EXPECT_EQ(program.Text(1035), U("不分割文件."));
    EXPECT_EQ(program.Text(1036), U("使用该风格文件所带的索引文件"));
    EXPECT_TRUE(program.Text(1037).startsWith(U("使用 tmp/ 做为临时文件夹;")));
    EXPECT_EQ(program.Text(1008), U("就绪"));
    // The progress bar stays hidden while nothing runs.
    EXPECT_TRUE(program.dlg.findChild<QProgressBar*>("1014")->isHidden());
    EXPECT_TRUE(program.host.messages.empty());
}

TEST_P(MainDlgCodePages, GenerateMakesThePagesAndShowsEveryStatusUpToDone) {
    Program program{PackageOptions(GetParam())};
    // Folder and file names with Chinese characters check that paths survive in both code pages;
    // the file contents are written in the parameter's encoding.
    const std::string input = program.scratch.Path() + "文本";
    std::filesystem::create_directories(input);
    // Names that sort alike in both code pages.
    WriteBytes(input + "/a甲.txt", Encode(GetParam(), "第一行\r\n第二行"));
    WriteBytes(input + "/b乙.txt", Encode(GetParam(), "另一篇"));
    // The input folder is given without a final slash, and the output folder with one.
    program.dlg.findChild<QLineEdit*>("1001")->setText(QString::fromStdString(input));
    program.dlg.findChild<QLineEdit*>("1002")->setText(
        QString::fromStdString(program.scratch.Path() + "网页/"));
    std::filesystem::create_directories(program.scratch.Path() + "网页");

    // The status line is painted as the run sets it, though the run holds the UI thread.
    QStringList painted;
    // Logs the status label's text at each paint, but skips a text equal to the last one logged,
    // so repeated paints of one status count once. Returning false lets the paint go on.
    struct PaintLog : QObject {
        QLabel* label;
        QStringList* log;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && (log->isEmpty() || log->last() != label->text()))
                *log << label->text();
            return false;
        }
    } paintLog;
    paintLog.label = program.dlg.findChild<QLabel*>("1008");
    paintLog.log = &painted;
    program.dlg.show();
    QApplication::processEvents();
    // The filter is installed only after the window has shown and its first paints are processed,
    // so the starting ready text is not logged.
    paintLog.label->installEventFilter(&paintLog);
    // Generate runs inside this click; removing the filter right after it keeps later paints out
    // of the log.
    program.dlg.findChild<QPushButton*>("1005")->click();
    paintLog.label->removeEventFilter(&paintLog);

    // Files are reported in name order, a before b, each under its .html name.
    EXPECT_EQ(painted,
              QStringList({U("正在应用设置..."), U("正在扫描....."), U("正在生成文件:a甲.html"),
                           U("正在生成文件:b乙.html"), U("正在创建索引文件..."), U("完成")}));
    EXPECT_TRUE(program.host.messages.empty());
    const std::string output = program.scratch.Path() + "网页/";
    const std::string first = ReadBytes(output + "a甲.html");
    const std::string second = ReadBytes(output + "b乙.html");
    // Pages are checked as raw bytes in the parameter's encoding; each text line ends in a
    // line-break tag.
    EXPECT_NE(first.find(Encode(GetParam(), "第一行<BR/>")), std::string::npos);
    // The first page holds a "#" anchor followed, after CRLF, by an anchor with the second page's
    // name.
    EXPECT_NE(first.find("<a>#</a>\r\n<a>" + Encode(GetParam(), "b乙.html") + "</a>"),
              std::string::npos);
    EXPECT_NE(second.find(Encode(GetParam(), "另一篇")), std::string::npos);
    // The index file names the pages.
    EXPECT_NE(ReadBytes(output + "index.htm").find(Encode(GetParam(), "b乙.html")),
              std::string::npos);
    // The bar is hidden again once the run is done.
    EXPECT_TRUE(program.dlg.findChild<QProgressBar*>("1014")->isHidden());
}

// The lambda names each instantiation after its encoding.
INSTANTIATE_TEST_SUITE_P(CodePages, MainDlgCodePages,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

// No program package is written here, so the scratch folder has no setup.ini and the dialog
// refuses with a single error message.
TEST(MainDlg, InitialisationWithoutSetupIniReportsAndRefuses) {
    ScratchFolder scratch;
    ScriptedUiHost host;
    CMainDlg dlg;
    EXPECT_FALSE(dlg.OnInitDialog());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, U("找不到初始化安装配置文件！"));
    EXPECT_EQ(host.messages[0].caption, U("启动失败"));
    EXPECT_EQ(host.messages[0].icon, UiHost::Icon::Error);
}

TEST(MainDlg, CaptionAndHomePageCommandUseTheConfiguredAddress) {
    const struct {
        const char* configured;
        const char* expected;
    } cases[] = {{"", "https://merlax.example.org/"},
                 {"http://texts.example.net/merlax", "http://texts.example.net/merlax"}};
    for (const auto& c : cases) {
        // An empty configured address falls back to a default; a set address is used as given,
        // both in the caption and by the home page command.
        Program program{PackageOptions(Encoding::Gbk, "no", c.configured)};
        EXPECT_EQ(program.dlg.windowTitle(), U("MERLAX -- ") + U(c.expected)) << c.configured;
        program.Trigger(171);
        // The home page command opens the address and the help command opens the help file by its
        // bare name; opened keeps this order.
        program.Trigger(170);
        EXPECT_EQ(program.host.opened, QStringList({U(c.expected), U("MERLAX.html")}));
    }
}

TEST(MainDlg, EmptyFolderTextStopsGenerateWithAMessage) {
    // The second case fills only the input box and still gets the message, so the output box as
    // initialised also stops Generate. The status never leaves ready.
    for (const char* input : {"", "in/"}) {
        Program program;
        program.dlg.findChild<QLineEdit*>("1001")->setText(U(input));
        program.dlg.findChild<QPushButton*>("1005")->click();
        ASSERT_EQ(program.host.messages.size(), 1u) << input;
        EXPECT_EQ(program.host.messages[0].text, U("输入文件夹和输出文件夹不能为空！"));
        EXPECT_EQ(program.host.messages[0].caption, U("出错啦！"));
        EXPECT_EQ(program.Text(1008), U("就绪"));
    }
}

TEST(MainDlg, BrowseStoresTheChosenFolderWithOneFinalSlash) {
    const struct {
        const char* chosen;
        const char* stored;
    } cases[] = {{"/home/texts", "/home/texts/"}, {"/home/texts/", "/home/texts/"}, {"/", "/"}};
    // Each chosen folder is stored with exactly one final slash: one is added when it is missing,
    // kept when present, and the root stays "/".
    for (const auto& c : cases) {
        for (const char* button : {"1003", "1004"}) {
            Program program;
            // Button 1003 browses for box 1001 and button 1004 for box 1002.
            QLineEdit* edit =
                program.dlg.findChild<QLineEdit*>(button == QString("1003") ? "1001" : "1002");
            edit->setText("before");
            // Only one answer is queued, so the second click below is the cancelled browse.
            program.host.folders.push_back(U(c.chosen));
            program.dlg.findChild<QPushButton*>(button)->click();
            EXPECT_EQ(edit->text(), U(c.stored)) << c.chosen;
            // Checked before the cancelled browse, so only the first browse's title is in the
            // list.
            EXPECT_EQ(program.host.folderTitles, QStringList({U("请选择一个选择文件夹")}));
            // Cancelling keeps the text.
            program.dlg.findChild<QPushButton*>(button)->click();
            EXPECT_EQ(edit->text(), U(c.stored));
        }
    }
}

// Saving copies the main settings file byte for byte; loading replaces it and refreshes
// every summary; both leave the current directory where it was, even when the file dialog
// moved it.
class WanderingHost : public ScriptedUiHost {
public:
    // Both file dialogs move the current directory to the root before answering, so the tests can
    // see whether the main window puts it back.
    QString OpenFileName(QWidget* parent, const QString& filter, const QString& suffix,
                         const QString& name) override {
        std::filesystem::current_path("/");
        return ScriptedUiHost::OpenFileName(parent, filter, suffix, name);
    }
    QString SaveFileName(QWidget* parent, const QString& filter, const QString& suffix,
                         const QString& name, bool confirm) override {
        std::filesystem::current_path("/");
        return ScriptedUiHost::SaveFileName(parent, filter, suffix, name, confirm);
    }
};

TEST(MainDlg, SaveAndLoadRoundTripACrlfSettingsFileByteForByte) {
    Program program;
    // Answers are queued on this host and checked on it.
    WanderingHost host;
    const std::filesystem::path home = std::filesystem::current_path();
    // A comment line and CRLF line ends must survive, which only a byte-for-byte copy keeps.
    const std::string loaded = "# saved earlier\r\n" + SettingsText(Encoding::Gbk, kChanged);
    WriteBytes(program.scratch.Path() + "earlier.vqs", loaded);
    const QStringList before = program.Summaries();

    host.fileNames.push_back(FromFs(home / "earlier.vqs"));
    // Label 1009 loads a file. Each block of kChanged differs from the package, so all four
    // summaries must change.
    program.Click(1009);
    EXPECT_EQ(std::filesystem::current_path(), home);
    EXPECT_EQ(program.MainSettings(), loaded);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(program.Summaries()[i], before[i]) << i;
    EXPECT_TRUE(program.Text(1034).startsWith(U("使用 新风格 风格")));

    host.fileNames.push_back(FromFs(home / "again.vqs"));
    // Label 1007 saves; the saved file must equal the one that was loaded.
    program.Click(1007);
    EXPECT_EQ(std::filesystem::current_path(), home);
    EXPECT_EQ(ReadBytes(program.scratch.Path() + "again.vqs"), loaded);
    // Both dialogs got the same filter; QStringList(2, s) is two copies of s.
    EXPECT_EQ(host.fileFilters,
              QStringList(2, U("MERLAX 设置文件(*.vqs)|*.vqs|All File(*.*)|*.*|")));
}

TEST(MainDlg, CancelledSaveOrLoadWritesNothingAndRestoresTheDirectory) {
    Program program;
    WanderingHost host;
    const std::filesystem::path home = std::filesystem::current_path();
    WriteBytes(program.scratch.Path() + "kept.vqs", "old");
    const std::string settings = program.MainSettings();
    // A declined overwrite question gives no file name, like Cancel.
    program.Click(1007);
    EXPECT_EQ(std::filesystem::current_path(), home);
    program.Click(1009);
    EXPECT_EQ(std::filesystem::current_path(), home);
    EXPECT_EQ(ReadBytes(program.scratch.Path() + "kept.vqs"), "old");
    EXPECT_EQ(program.MainSettings(), settings);
    // Two filters show that both dialogs did open.
    EXPECT_EQ(host.fileFilters.size(), 2);
}

TEST(MainDlg, LoadingAFileWithoutASectionReplacesTheSettingsAllTheSame) {
    Program program;
    // The file holds only an OTHERSET section, yet loading copies it whole, and the other-settings
    // summary takes its tmpdir.
    const std::string partial = CrlfText(Encoding::Gbk, {"[OTHERSET]", "tmpdir=elsewhere/"});
    WriteBytes(program.scratch.Path() + "partial.vqs", partial);
    program.host.fileNames.push_back(U("partial.vqs"));
    program.Click(1009);
    EXPECT_EQ(program.MainSettings(), partial);
    EXPECT_TRUE(program.Text(1037).startsWith(U("使用 elsewhere/ 做为临时文件夹;")));
    // The style and splitting readers report the sections they miss themselves.
    EXPECT_EQ(program.Text(1035), U("    选项错误."));
}

// Each settings command opens the sheet on the main settings file and, however it closes,
// re-reads only its own block or blocks.
TEST(MainDlg, SettingsCommandsRereadOnlyTheirBlocks) {
    // Each case is a command, the label that acts as the same command, the sheet caption and the
    // summaries it must refresh; command 144 refreshes all four.
    const struct {
        int command;
        int label; ///< The clickable label that acts as the command, or 0.
        const char* caption;
        std::vector<int> refreshed;
    } cases[] = {{143, 1010, "风格设置", {1034}},
                 {150, 1015, "文件分割设置", {1035}},
                 {151, 1016, "索引设置", {1036}},
                 {152, 1017, "其它设置", {1037}},
                 {144, 0, "选项设置", {1034, 1035, 1036, 1037}}};
    for (const auto& c : cases) {
        for (bool byLabel : {false, true}) {
            // Command 144 has no label, so its by-label pass is skipped.
            if (byLabel && c.label == 0)
                continue;
            Program program;
            std::string sheetPath;
            // While the sheet is open, the script overwrites the settings file with kChanged and
            // then rejects. Any summary that is re-read therefore shows as changed, even though
            // the sheet was cancelled.
            program.host.modalScripts.push_back([&](QDialog& dialog) {
                auto* sheet = qobject_cast<CSetSheet*>(&dialog);
                // sheetPath stays empty when the window is not a CSetSheet, and the path check
                // then fails.
                if (sheet)
                    sheetPath = sheet->SettingsPath();
                program.WriteMainSettings(kChanged);
                return int(QDialog::Rejected);
            });
            const QStringList before = program.Summaries();
            if (byLabel)
                program.Click(c.label);
            else
                program.Trigger(c.command);
            EXPECT_EQ(program.host.modalTitles, QStringList({U(c.caption)})) << c.command;
            EXPECT_EQ(sheetPath, kMainSettings) << c.command;
            for (int i = 0; i < 4; ++i) {
                const int id = 1034 + i;
                // A summary must change exactly when its id is in the case's list.
                const bool refreshed =
                    std::find(c.refreshed.begin(), c.refreshed.end(), id) != c.refreshed.end();
                EXPECT_EQ(program.Summaries()[i] != before[i], refreshed)
                    << c.command << " label " << id << (byLabel ? " by label" : "");
            }
        }
    }
}

TEST(MainDlg, WizardOpensInWizardModeAndLeavesTheSummaries) {
    Program program;
    bool wizardMode = false;
    // The wizard is accepted after the settings file has changed, yet the summaries stay as they
    // were, so the wizard command re-reads none of them.
    program.host.modalScripts.push_back([&](QDialog& dialog) {
        auto* guide = qobject_cast<CMakeGuide*>(&dialog);
        wizardMode = guide && guide->IsWizardMode();
        program.WriteMainSettings(kChanged);
        return int(QDialog::Accepted);
    });
    const QStringList before = program.Summaries();
    program.Trigger(130);
    EXPECT_TRUE(wizardMode);
    EXPECT_EQ(program.host.modalTitles, QStringList({U("MERLAX 文件生成向导")}));
    EXPECT_EQ(program.Summaries(), before);
}

TEST(MainDlg, MenuCommandsCarryTheirIdsAndTexts) {
    Program program;
    // Texts carry their ampersand mnemonics; the text of 144 differs from its sheet caption.
    const std::pair<int, const char*> items[] = {
        {130, "生成向导(&D)"}, {131, "退出(&X)"},     {144, "设置索引(&D)"}, {143, "风格设置(&T)"},
        {150, "分割设置(&F)"}, {151, "索引设置(&N)"}, {152, "其他设置(&O)"}, {147, "关于(&A)"},
        {170, "帮助主题(&O)"}, {171, "软件主页(&W)"}};
    for (const auto& [id, text] : items) {
        QAction* action = program.dlg.findChild<QAction*>(QString::number(id));
        ASSERT_NE(action, nullptr) << id;
        EXPECT_EQ(action->text(), U(text));
    }
}

TEST(MainDlg, AboutBoxAndExit) {
    Program program;
    QString version;
    program.host.modalScripts.push_back([&](QDialog& dialog) {
        // The About box's version label and its OK button, named "1", are checked from inside its
        // modal run.
        EXPECT_NE(qobject_cast<CAboutDlg*>(&dialog), nullptr);
        version = dialog.findChild<QLabel*>("versionText")->text();
        EXPECT_EQ(dialog.findChild<QPushButton*>("1")->text(), U("确     定"));
        return int(QDialog::Accepted);
    });
    program.Trigger(147);
    EXPECT_EQ(version, U("MERLAX 1.0 Beta 版"));

    program.dlg.show();
    // Exit hides the shown window and closes it with Rejected.
    program.Trigger(131);
    EXPECT_FALSE(program.dlg.isVisible());
    EXPECT_EQ(program.dlg.result(), QDialog::Rejected);
}

TEST(MainDlg, ClickableLabelsReadAsLinks) {
    Program program;
    // The six labels that act as commands show a pointing hand.
    for (int id : {1007, 1009, 1010, 1015, 1016, 1017}) {
        auto* label = program.dlg.findChild<ClickableLabel*>(QString::number(id));
        ASSERT_NE(label, nullptr) << id;
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    }
}

} // namespace
