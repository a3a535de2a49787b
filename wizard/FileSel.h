// Dialog that adds or edits one source file and the page file made from it.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

class CFileSel : public QDialog {
    Q_OBJECT

public:
    explicit CFileSel(QWidget* parent = nullptr, const QString& source = QString(),
                      const QString& target = QString());

    /// The two paths in the code page, valid after OK.
    const std::string& Source() const { return m_source; }
    const std::string& Target() const { return m_target; }

    /// OK: refuses an empty path, or one the code page cannot hold, and stays open.
    void OnOK();

private:
    void Browse(QLineEdit* edit, const char* filter, const char* defaultSuffix);

    QLineEdit* m_sourceEdit;
    QLineEdit* m_targetEdit;
    std::string m_source;
    std::string m_target;
};
