// A property sheet in tab mode (OK, Cancel, Apply, Help) or wizard mode (Back, Next,
// Finish, Cancel), with the page operations the settings sheet and the wizard use.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class PropertyPage;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

class PropertySheet : public QDialog {
    Q_OBJECT

public:
    enum WizardButtons { kBack = 1, kNext = 2, kFinish = 4 };
    /// Object names of the buttons, as the platform numbers them.
    enum ButtonId {
        kOkId = 1,
        kCancelId = 2,
        kApplyId = 12321,
        kHelpId = 9,
        kBackId = 12323,
        kNextId = 12324,
        kFinishId = 12325,
    };

    PropertySheet(const QString& caption, QWidget* parent = nullptr);
    ~PropertySheet() override;

    /// Takes ownership; pages keep the order in which they are added.
    void AddPage(PropertyPage* page);
    void SetWizardMode();
    bool IsWizardMode() const { return m_wizard; }
    /// The page shown first (default 0).
    void SetStartPage(int index) { m_startIndex = index; }

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    PropertyPage* Page(int index) const;
    int IndexOf(const PropertyPage* page) const;
    int ActiveIndex() const { return m_active; }
    PropertyPage* ActivePage() const { return Page(m_active); }

    /// Makes a page current: its first display runs first, then its activation. No
    /// validation of the page left. False for a page that is not in the sheet.
    bool SetActivePage(int index);
    bool SetActivePage(PropertyPage* page) { return SetActivePage(IndexOf(page)); }

    /// Wizard mode: which of Back, Next and Finish are offered.
    void SetWizardButtons(int buttons);
    int WizardButtonsShown() const { return m_wizardButtons; }

    /// Shows the start page if none is current yet; showing the sheet does it too.
    void Start();

    // The buttons, as the user presses them; each returns whether the step happened.
    bool SelectTab(int index);
    bool PressOk();
    bool PressApply();
    void PressCancel();
    void PressHelp();
    bool PressNext();
    bool PressBack();
    bool PressFinish();

    QPushButton* Button(ButtonId id) const;

    /// The help file that Help opens.
    static void SetHelpFile(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    friend class PropertyPage;
    void UpdateApplyButton();
    void PageCaptionChanged(PropertyPage* page);
    bool ApplyAll();
    QPushButton* AddButton(const QString& text, ButtonId id);

    std::vector<PropertyPage*> m_pages;
    int m_active = -1;
    int m_startIndex = 0;
    bool m_wizard = false;
    int m_wizardButtons = kBack | kNext;
    QTabBar* m_tabs;
    QLabel* m_wizardTitle;
    QStackedWidget* m_stack;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_apply;
    QPushButton* m_help;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finish;
};
