// The browse button of a file option.
#include "settings/options/FileButton.h"

#include "platform/ui/UiHost.h"
#include "settings/options/CurrentDirectoryKeeper.h"

#include <QLineEdit>

CFileButton::CFileButton(QLineEdit* edit, const QString& filter, QWidget* parent)
    : QPushButton(QString::fromUtf8("浏  览"), parent), m_edit(edit), m_filter(filter) {
    // Not auto-default, so Enter in the dialog does not open the browser.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CFileButton::Browse);
}

void CFileButton::Browse() {
    // Created before the dialog, so its destructor puts the directory back after OpenFileName
    // returns.
    const CurrentDirectoryKeeper keeper;
    const QString path = UiHost::Current().OpenFileName(nullptr, m_filter, QString(), QString());
    // A cancelled dialog returns empty and leaves the edit box unchanged.
    if (!path.isEmpty())
        m_edit->setText(path);
}
