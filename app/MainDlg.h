// The main window (dialog 102 with menu 129): input and output folder, Generate, the four
// settings summaries, Save and Load of settings files, and the settings, wizard, about and
// help commands.
#pragma once

#include "settings/SetReader.h"
#include "settings/SettingsRecords.h"

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QMenuBar;
class QProgressBar;
class QPushButton;

class CMainDlg : public QDialog {
    Q_OBJECT

public:
    explicit CMainDlg(QWidget* parent = nullptr);

    /// Reads setup.ini and the settings in the current directory and fills the summaries.
    /// When setup.ini cannot be opened it shows the start-up failure and returns false; the
    /// window must then not be shown.
    bool OnInitDialog();

    /// Runs a menu command by its id (130, 131, 143, 144, 147, 150, 151, 152, 170, 171);
    /// other ids do nothing.
    void OnCommand(int id);

    const std::string& SettingsPath() const { return m_settingsPath; }

private:
    // Blocks of the settings file, for re-reading some of them.
    enum Block {
        kStyleBlock = 1,
        kCutBlock = 2,
        kIndexBlock = 4,
        kOtherBlock = 8,
        kAllBlocks = 15
    };

    void BuildControls();
    QMenuBar* BuildMenu();

    void OnBrowse(QLineEdit* folder);
    void OnGenerate();
    void OnSave();
    void OnLoad();
    void OnSettings(int command);
    void OnWizard();
    void OnAbout();
    void ReadBlocks(int blocks);

    std::string m_styleIndexPath;
    std::string m_settingsPath;
    CSetReader m_reader{""};
    StyleSettings m_style;
    CutSettings m_cut;
    IndexSettings m_index;
    OtherSettings m_other;

    QLineEdit* m_input = nullptr;
    QLineEdit* m_output = nullptr;
    QPushButton* m_generate = nullptr;
    QLabel* m_styleSummary = nullptr;
    QLabel* m_cutSummary = nullptr;
    QLabel* m_indexSummary = nullptr;
    QLabel* m_otherSummary = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QString m_homePage;
};
