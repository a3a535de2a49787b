/*
 * Implements UiHost on Qt's standard widgets: message boxes, file and folder dialogs, the colour
 * and font choosers, desktop opening and modal runs. Both file dialogs first turn the
 * bar-separated filter into Qt's form through QtFileFilter, and they strip a leading dot from the
 * default suffix. Each chooser runs modally on the stack. On cancel it gives back an empty string
 * or std::nullopt.
 */
#include "platform/ui/QtUiHost.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QUrl>

QString QtFileFilter(const QString& barFilter) {
    // Empty parts are dropped before pairing, so a trailing bar adds nothing. An empty description
    // would shift every later pair by one.
    const QStringList parts = barFilter.split('|', Qt::SkipEmptyParts);
    QStringList filters;
    // Parts are taken in description/pattern pairs; an odd last part has no pattern and is
    // ignored.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // Qt reads the patterns from the last parentheses of a filter.
        const QString description = parts[i].trimmed();
        // A description that already ends in its raw pattern in parentheses is kept, as in "Text
        // (*.txt)|*.txt". Otherwise the space-separated patterns are appended: "Text|*.txt;*.log"
        // gives "Text (*.txt *.log)".
        filters << (description.endsWith("(" + parts[i + 1] + ")")
                        ? description
                        : description + " (" + patterns + ")");
    }
    return filters.join(";;");
}

void QtUiHost::ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                           Icon icon) {
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    // No icon is set for None.
    case Icon::None:
        break;
    }
    box.exec();
}

bool QtUiHost::Ask(QWidget* parent, const QString& text, const QString& caption) {
    // Anything other than Yes, including closing the box, counts as no.
    return QMessageBox::question(parent, caption, text) == QMessageBox::Yes;
}

QString QtUiHost::OpenFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                               const QString& defaultName) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QtFileFilter(filter));
    // The leading dot is stripped from the suffix, so ".txt" and "txt" both give "txt".
    dialog.setDefaultSuffix(defaultSuffix.startsWith('.') ? defaultSuffix.mid(1) : defaultSuffix);
    dialog.selectFile(defaultName);
    // A cancelled dialog, or one with no selection, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString QtUiHost::SaveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                               const QString& defaultName, bool confirmOverwrite) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QtFileFilter(filter));
    dialog.setDefaultSuffix(defaultSuffix.startsWith('.') ? defaultSuffix.mid(1) : defaultSuffix);
    // The option is the inverse of the flag: confirmOverwrite true leaves Qt's overwrite question
    // on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    dialog.selectFile(defaultName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString QtUiHost::BrowseFolder(QWidget* parent, const QString& title) {
    return QFileDialog::getExistingDirectory(parent, title);
}

std::optional<QColor> QtUiHost::ChooseColor(QWidget* parent) {
    // The chooser starts at black; cancelling gives an invalid colour, which is turned into
    // nullopt here.
    const QColor color = QColorDialog::getColor(Qt::black, parent);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<FontChoice> QtUiHost::ChooseFont(QWidget* parent) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, parent);
    if (!ok)
        return std::nullopt;
    // Qt's font dialog has no colour; the colour dialog follows it.
    const QColor color = QColorDialog::getColor(Qt::black, parent);
    FontChoice choice;
    choice.face = font.family();
    // Sizes are stored in tenths of a point, so 10.5 points becomes 105.
    choice.pointSizeTenths = qRound(font.pointSizeF() * 10);
    choice.underline = font.underline();
    choice.italic = font.italic();
    // A cancelled colour chooser falls back to black.
    choice.color = color.isValid() ? color : QColor(Qt::black);
    return choice;
}

bool QtUiHost::OpenWithShell(const QString& pathOrAddress) {
    const QUrl url = QUrl(pathOrAddress);
    // A one-letter scheme is not taken as an address, so "C:\docs\a.txt" (scheme "c") goes to the
    // local-file branch.
    if (url.isValid() && url.scheme().size() > 1)
        return QDesktopServices::openUrl(url);
    // A relative path is made absolute against the current directory before opening.
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(QFileInfo(pathOrAddress).absoluteFilePath()));
}

int QtUiHost::RunModal(QDialog& dialog) {
    return dialog.exec();
}
