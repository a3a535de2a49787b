// The browse button of a file option: the chosen file's full path into the option's edit box.
#pragma once

#include <QPushButton>

class QLineEdit;

class CFileButton : public QPushButton {
    Q_OBJECT

public:
    /// `filter` is the description's filetype ("description|pattern|..."), as a widget text.
    CFileButton(QLineEdit* edit, const QString& filter, QWidget* parent);

private:
    void Browse();

    QLineEdit* m_edit;
    QString m_filter;
};
