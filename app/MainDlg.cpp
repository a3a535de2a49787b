/*
 * Handles the main window's work. OnInitDialog reads the style index path and the settings path
 * from the setup file, points the settings reader at the settings file and fills all four
 * summaries. Menu and label clicks arrive in OnCommand, which opens the settings sheet, the
 * wizard, the about box or a shell target. After a sheet closes or a settings file is loaded,
 * ReadBlocks re-reads only the affected blocks and refreshes their summaries. Generate hands the
 * four current settings records and the two folder texts to a batch run, which reports through a
 * status line.
 */
#include "app/MainDlg.h"

#include "app/AboutDlg.h"
#include "app/ProductInfo.h"
#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "engine/BatchRun.h"
#include "platform/ui/ControlNames.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "settings/sheet/SetSheet.h"
#include "wizard/MakeGuide.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <filesystem>

namespace {

// Description and pattern pairs for the file dialogs, separated by '|'.
const char kSettingsFilter[] = "MERLAX 设置文件(*.vqs)|*.vqs|All File(*.*)|*.*|";
const char kSettingsSuffix[] = ".vqs";
// Passed with the suffix above to both file dialogs.
const char kSettingsName[] = "set1";

// The status line of a batch run, painted at once because the run holds the UI thread.
class StatusLine final : public BatchObserver {
public:
    explicit StatusLine(QLabel& label) : m_label(label) {}
    // The label is repainted and pending non-input events are processed at once, so the text shows
    // while the run holds the thread. User input stays blocked, so no other command can start
    // during the run.
    void Status(const std::string& text) override {
        m_label.setText(ToQt(text));
        m_label.repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QLabel& m_label;
};

// Keeps the current directory across a file dialog.
class CurrentDirectoryKeeper {
public:
    // If reading the current directory fails, m_error is set and the destructor leaves the
    // directory alone.
    CurrentDirectoryKeeper() : m_folder(std::filesystem::current_path(m_error)) {}
    ~CurrentDirectoryKeeper() {
        if (!m_error)
            std::filesystem::current_path(m_folder, m_error);
    }
    CurrentDirectoryKeeper(const CurrentDirectoryKeeper&) = delete;
    CurrentDirectoryKeeper& operator=(const CurrentDirectoryKeeper&) = delete;

private:
    // Must stay declared before m_folder, because the initializer of m_folder writes into it.
    std::error_code m_error;
    std::filesystem::path m_folder;
};

// Runs a file dialog and has the current directory back before any file is touched, because
// the settings path is relative to it.
template <typename Dialog> QString KeepingDirectory(Dialog dialog) {
    const CurrentDirectoryKeeper keeper;
    return dialog();
}

// Writes the settings file at `source` out unchanged under `target`; nothing is reported.
void CopySettingsFile(const std::string& source, const std::string& target) {
    CIniFile file;
    // Only a Load result of 1 leads to a write. Close runs either way.
    if (file.Load(source) == 1)
        file.SaveAs(target);
    file.Close();
}

// Maps a menu command id to the sheet page selector, the sheet caption and the Block bits to
// re-read afterwards.
struct SettingsCommand {
    int command;
    int selector;
    const char* caption;
    int blocks;
};

} // namespace

CMainDlg::CMainDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("102");
    BuildControls();
}

bool CMainDlg::OnInitDialog() {
    CIniFile setup;
    if (setup.Load(config::kSetupFile) != 1) {
        UiHost::Current().ShowMessage(nullptr, Utf8("找不到初始化安装配置文件！"), Utf8("启动失败"),
                                      UiHost::Icon::Error);
        return false;
    }
    m_styleIndexPath = setup.GetValue(config::kGlobe, config::kStyleIndex);
    m_settingsPath = setup.GetValue(config::kGlobe, config::kDefaultSet);
    setup.Close();
    m_homePage = product::ReadHomePage(config::kSetupFile);
    // The title joins a fixed prefix with the home page, which falls back to the built-in default.
    setWindowTitle("MERLAX -- " + m_homePage);

    // The reader needs the settings path before ReadBlocks runs. Hiding the progress bar uncovers
    // the status line beneath it.
    m_reader.SetPath(m_settingsPath);
    ReadBlocks(kAllBlocks);
    m_progress->hide();
    return true;
}

// Each set bit re-reads one record from the settings file and refreshes its summary. For example,
// 15 reads all four blocks, while 2 reads only the cut block. Only the style block uses the style
// index path.
void CMainDlg::ReadBlocks(int blocks) {
    if (blocks & kStyleBlock) {
        m_style = m_reader.ReadStyle(m_styleIndexPath);
        m_styleSummary->setText(ToQt(m_style.summary));
    }
    if (blocks & kCutBlock) {
        m_cut = m_reader.ReadCut();
        m_cutSummary->setText(ToQt(m_cut.summary));
    }
    if (blocks & kIndexBlock) {
        m_index = m_reader.ReadIndex();
        m_indexSummary->setText(ToQt(m_index.summary));
    }
    if (blocks & kOtherBlock) {
        m_other = m_reader.ReadOther();
        m_otherSummary->setText(ToQt(m_other.summary));
    }
}

void CMainDlg::OnCommand(int id) {
    switch (id) {
    case 130:
        OnWizard();
        break;
    case 131:
        // Rejecting the main dialog ends its modal run in CMainApp::Run.
        reject();
        break;
    case 143:
    case 144:
    case 150:
    case 151:
    case 152:
        // The five settings ids share one handler, which finds the page and blocks in its table.
        OnSettings(id);
        break;
    case 147:
        OnAbout();
        break;
    case 170:
        UiHost::Current().OpenWithShell(Utf8(product::kHelpFile));
        break;
    case 171:
        UiHost::Current().OpenWithShell(m_homePage);
        break;
    default:
        break;
    }
}

void CMainDlg::OnBrowse(QLineEdit* folder) {
    QString chosen = UiHost::Current().BrowseFolder(this, Utf8("请选择一个选择文件夹"));
    if (chosen.isEmpty())
        return;
    // An empty result means the browse was cancelled and the field is left unchanged. Otherwise
    // the text always ends in '/', so /home/a/in becomes /home/a/in/.
    if (!chosen.endsWith('/'))
        chosen += '/';
    folder->setText(chosen);
}

void CMainDlg::OnGenerate() {
    std::string input;
    std::string output;
    // The run starts only when both folder texts convert to byte strings.
    if (!FromQtChecked(this, m_input->text(), input) ||
        !FromQtChecked(this, m_output->text(), output))
        return;
    StatusLine status(*m_status);
    BatchRun run(BatchSettings{m_style, m_cut, m_index, m_other}, status);
    // The wait cursor covers the synchronous run and is restored when Run returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    run.Run(input, output);
    QApplication::restoreOverrideCursor();
}

void CMainDlg::OnSave() {
    // The file dialog may change the current directory. The keeper restores it before the relative
    // m_settingsPath is used.
    const QString chosen = KeepingDirectory([this] {
        return UiHost::Current().SaveFileName(this, Utf8(kSettingsFilter), kSettingsSuffix,
                                              kSettingsName, true);
    });
    std::string target;
    if (chosen.isEmpty() || !FromQtChecked(this, chosen, target))
        return;
    // The settings file on disk is copied, not the records held in memory.
    CopySettingsFile(m_settingsPath, target);
}

void CMainDlg::OnLoad() {
    const QString chosen = KeepingDirectory([this] {
        return UiHost::Current().OpenFileName(this, Utf8(kSettingsFilter), kSettingsSuffix,
                                              kSettingsName);
    });
    std::string source;
    if (chosen.isEmpty() || !FromQtChecked(this, chosen, source))
        return;
    // The working settings file is overwritten by the chosen one. Every block is then re-read so
    // that the summaries match the new file.
    CopySettingsFile(source, m_settingsPath);
    ReadBlocks(kAllBlocks);
}

void CMainDlg::OnSettings(int command) {
    static const SettingsCommand commands[] = {
        {143, CSetSheet::kStylePage, "风格设置", kStyleBlock},
        {150, CSetSheet::kFileCutPage, "文件分割设置", kCutBlock},
        {151, CSetSheet::kIndexPage, "索引设置", kIndexBlock},
        {152, CSetSheet::kOtherPage, "其它设置", kOtherBlock},
        {144, CSetSheet::kAllPages, "选项设置", kAllBlocks},
    };
    // An id that is not in the table does nothing.
    for (const SettingsCommand& entry : commands) {
        if (entry.command != command)
            continue;
        {
            // The inner scope destroys the sheet before the file is re-read.
            CSetSheet sheet(entry.selector, Utf8(entry.caption), m_settingsPath, this);
            UiHost::Current().RunModal(sheet);
        }
        // Whatever ended the sheet, the file may have changed meanwhile.
        ReadBlocks(entry.blocks);
        return;
    }
}

void CMainDlg::OnWizard() {
    CMakeGuide guide(Utf8("MERLAX 文件生成向导"), this);
    // The wizard starts at its first page in wizard mode. Nothing is re-read after it closes.
    guide.SetStartPage(0);
    guide.SetWizardMode();
    UiHost::Current().RunModal(guide);
}

void CMainDlg::OnAbout() {
    CAboutDlg about(this);
    UiHost::Current().RunModal(about);
}
