// Dialog that changes the link title of one entry of the index tree.
#pragma once

#include <QDialog>

#include <string>

struct FileNode;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

class CURLSHOW : public QDialog {
    Q_OBJECT

public:
    /// `outputFolder` is put in front of the link when the absolute path is shown.
    CURLSHOW(QWidget* parent, const std::string& outputFolder, FileNode& record);

    /// "修改": the title text becomes the record's title; a text the code page cannot hold
    /// is refused with a message and the dialog stays open.
    void OnOK();

private:
    void ShowLink();

    std::string m_outputFolder;
    FileNode& m_record;
    QLineEdit* m_link;
    QCheckBox* m_absolute;
    QPlainTextEdit* m_title;
};
