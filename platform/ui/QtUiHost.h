// The UI host of the desktop program: Qt's message boxes, common dialogs and desktop services.
#pragma once

#include "platform/ui/UiHost.h"

class QtUiHost final : public UiHost {
public:
    void ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                     Icon icon) override;
    bool Ask(QWidget* parent, const QString& text, const QString& caption) override;
    QString OpenFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                         const QString& defaultName) override;
    QString SaveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix,
                         const QString& defaultName, bool confirmOverwrite) override;
    QString BrowseFolder(QWidget* parent, const QString& title) override;
    std::optional<QColor> ChooseColor(QWidget* parent) override;
    std::optional<FontChoice> ChooseFont(QWidget* parent) override;
    bool OpenWithShell(const QString& pathOrAddress) override;
    int RunModal(QDialog& dialog) override;
};

/// "desc|*.a|desc2|*.b|" as Qt's "desc (*.a);;desc2 (*.b)".
QString QtFileFilter(const QString& barFilter);
