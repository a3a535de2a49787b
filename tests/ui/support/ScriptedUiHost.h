// A UI host that tests script: answers go in, what was shown comes out.
#pragma once

#include "platform/ui/UiHost.h"

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

struct ShownMessage {
    QString text;
    QString caption;
    UiHost::Icon icon;
};

/// Installed for its lifetime. A file or folder dialog without a scripted answer is cancelled;
/// a modal run without a script is cancelled (QDialog::Rejected).
class ScriptedUiHost : public UiHost {
public:
    ScriptedUiHost() { UiHost::Install(this); }
    ~ScriptedUiHost() override { UiHost::Install(nullptr); }

    void ShowMessage(QWidget*, const QString& text, const QString& caption, Icon icon) override {
        messages.push_back({text, caption, icon});
    }
    bool Ask(QWidget*, const QString& text, const QString&) override {
        questions << text;
        return Take(answers, true);
    }
    QString OpenFileName(QWidget*, const QString& filter, const QString&, const QString&) override {
        fileFilters << filter;
        return Take(fileNames, QString());
    }
    QString SaveFileName(QWidget*, const QString& filter, const QString&, const QString&,
                         bool) override {
        fileFilters << filter;
        return Take(fileNames, QString());
    }
    QString BrowseFolder(QWidget*, const QString& title) override {
        folderTitles << title;
        return Take(folders, QString());
    }
    std::optional<QColor> ChooseColor(QWidget*) override {
        return Take(colors, std::optional<QColor>());
    }
    std::optional<FontChoice> ChooseFont(QWidget*) override {
        return Take(fonts, std::optional<FontChoice>());
    }
    bool OpenWithShell(const QString& target) override {
        opened << target;
        return true;
    }
    int RunModal(QDialog& dialog) override {
        modalTitles << dialog.windowTitle();
        if (modalScripts.empty())
            return QDialog::Rejected;
        auto script = std::move(modalScripts.front());
        modalScripts.pop_front();
        return script(dialog);
    }

    std::vector<ShownMessage> messages;
    QStringList questions, fileFilters, folderTitles, opened, modalTitles;
    std::deque<bool> answers;
    std::deque<QString> fileNames, folders;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<FontChoice>> fonts;
    /// Each modal run takes the next script, which works the dialog and returns its result.
    std::deque<std::function<int(QDialog&)>> modalScripts;

private:
    template <typename T, typename D> static T Take(std::deque<T>& queue, D fallback) {
        if (queue.empty())
            return fallback;
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};
