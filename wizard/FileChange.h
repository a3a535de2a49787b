// Dialog that changes the output file name and the title of one planned page.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;
class QPlainTextEdit;

class CFileChange : public QDialog {
    Q_OBJECT

public:
    /// Paths and title in the code page; `outputFolder` is the part of `outputPath` that may
    /// not change.
    CFileChange(QWidget* parent, const std::string& inputPath, const std::string& outputFolder,
                const std::string& outputPath, const std::string& title);

    /// The new file name and title, valid after OK.
    const std::string& NewName() const { return m_newName; }
    const std::string& NewTitle() const { return m_newTitle; }

    /// OK: refuses an output path outside the output folder with a message and stays open.
    void OnOK();

private:
    std::string m_outputFolder;
    QLineEdit* m_output;
    QPlainTextEdit* m_title;
    std::string m_newName;
    std::string m_newTitle;
};
