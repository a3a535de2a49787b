// A program folder with a small style package and the generation wizard over it, driven as
// a user would: pages, buttons, edits and scripted dialogs.
#pragma once

#include "platform/ui/PropertyPage.h"
#include "support/ScriptedUiHost.h"
#include "support/TestSupport.h"
#include "wizard/MakeGuide.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

/// Widget texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace wizard_test {

using namespace testing_support;

struct SettingsKey {
    const char* section;
    const char* key;
    std::string value;
};
/// Changes keys of a settings file as the settings sheet saves them.
void SetKeys(const std::string& path, std::initializer_list<SettingsKey> keys);
/// A modal script standing for the settings sheet: saves the keys and closes with `result`.
std::function<int(QDialog&)> SheetSaving(const std::string& path, std::vector<SettingsKey> keys,
                                         int result = 1);
/// One key of an INI file.
std::string KeyOf(const std::string& path, const char* section, const char* key);

class WizardHarness {
public:
    /// Writes the package into a fresh scratch folder (the current directory) in the code
    /// page `encoding`; Open() then starts the wizard.
    explicit WizardHarness(Encoding encoding = Encoding::Gbk);
    ~WizardHarness();

    /// A fixed text in the harness's code page.
    std::string E(const char* utf8) const { return Encode(m_encoding, utf8); }
    QString Q(const char* utf8) const { return QString::fromUtf8(utf8); }
    Encoding GetEncoding() const { return m_encoding; }

    void Open();
    CMakeGuide& Guide() { return *m_guide; }
    WizardState& State() { return m_guide->State(); }
    int Page() const { return m_guide->ActiveIndex(); }
    bool Next() { return m_guide->PressNext(); }
    bool Back() { return m_guide->PressBack(); }
    bool Initialised(int page) const { return m_guide->Page(page)->IsInitialised(); }

    template <typename T> T* Find(int page, int id) const {
        return m_guide->Page(page)->findChild<T*>(QString::number(id));
    }
    void Click(int page, int id) const { Find<QAbstractButton>(page, id)->click(); }
    void Type(int page, int id, const QString& text) const {
        Find<QLineEdit>(page, id)->setText(text);
    }
    /// Texts of a report list's rows, cells joined with "|".
    QStringList Rows(int page, int id) const;
    /// Selects row `row` of a list (also the selection mark).
    void Select(int page, int id, int row) const;

    // Going through the steps.
    /// From the welcome page to step 2 of a route.
    void ToStep2(int sourceKind);
    /// Step 2 of the folder route filled in and left with Next.
    void FolderStep2(const std::string& input, const std::string& output, bool scanSub = false,
                     bool mirror = false);
    /// Step 2 of the chosen-files route: the rows added through the dialog, then Next.
    void ChosenStep2(std::initializer_list<std::pair<std::string, std::string>> rows);
    /// Step 2 of the typed-text route: the text typed, then Next.
    void TypedStep2(const QString& text);
    /// From step 3 to the plan page (folder or chosen-files route); `cutKeys` are saved as
    /// the sheet would when "改  变" is pressed on step 4 (none: not pressed).
    void SettingsToPlan(std::initializer_list<SettingsKey> cutKeys = {});
    /// Typed-text route from step 3 through the naming step to the generation page.
    void NameAndTitle(const QString& name, const QString& title);
    /// Presses "开始生成" on the generation page.
    void Generate() { Click(kMPage7, 1003); }

    ScratchFolder scratch;
    std::string home;     ///< The program folder (the scratch folder), ends with "/".
    std::string settings; ///< The wizard's settings file.
    std::string input;    ///< The texts' folder.
    std::string output;   ///< A fresh output folder.
    ScriptedUiHost host;

private:
    Encoding m_encoding;
    CodePageScope m_codePage;
    class SinkScope;
    std::unique_ptr<SinkScope> m_sink;
    std::unique_ptr<CMakeGuide> m_guide;
};

} // namespace wizard_test
