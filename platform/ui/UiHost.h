// The one way the UI reaches the user outside its own windows: message boxes, questions,
// common dialogs, choosers, shell open and modal runs. Tests install a scripted host.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QDialog;
class QWidget;

/// What the font chooser gives back.
struct FontChoice {
    QString face;
    int pointSizeTenths = 0; ///< 120 for 12 points.
    bool underline = false;
    bool italic = false;
    QColor color;
};

class UiHost {
public:
    enum class Icon { None, Information, Warning, Error, Question };

    virtual ~UiHost() = default;

    virtual void ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                             Icon icon) = 0;
    /// A yes/no question; true for yes.
    virtual bool Ask(QWidget* parent, const QString& text, const QString& caption) = 0;
    /// The chosen file, or an empty string when the user cancels. `filter` is in the
    /// "description|pattern|..." form of the configuration files.
    virtual QString OpenFileName(QWidget* parent, const QString& filter,
                                 const QString& defaultSuffix, const QString& defaultName) = 0;
    /// As OpenFileName; with `confirmOverwrite` an existing file is only given back when the
    /// user agrees to replace it.
    virtual QString SaveFileName(QWidget* parent, const QString& filter,
                                 const QString& defaultSuffix, const QString& defaultName,
                                 bool confirmOverwrite) = 0;
    /// The chosen folder, or an empty string when the user cancels.
    virtual QString BrowseFolder(QWidget* parent, const QString& title) = 0;
    virtual std::optional<QColor> ChooseColor(QWidget* parent) = 0;
    virtual std::optional<FontChoice> ChooseFont(QWidget* parent) = 0;
    /// Opens a file or an address with the desktop's default handler; no command line is
    /// ever built from it. False when nothing could open it.
    virtual bool OpenWithShell(const QString& pathOrAddress) = 0;
    /// Runs a dialog modally and returns its result.
    virtual int RunModal(QDialog& dialog) = 0;

    /// The installed host; the Qt one until another is installed.
    static UiHost& Current();
    /// Installs `host` (not owned); nullptr restores the Qt host.
    static void Install(UiHost* host);
};
