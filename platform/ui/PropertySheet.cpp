/*
 * Hosts pages in a stacked widget that a tab bar drives or, in wizard mode, the Back, Next and
 * Finish buttons. Start activates the start page lazily, on show or on the first button or tab
 * use. SetActivePage initialises each page once and then notifies it. Leaving a page asks
 * OnKillActive, while OK and Apply call OnApply on each initialised page and stop at the first
 * refusal.
 */
#include "platform/ui/PropertySheet.h"

#include "platform/ui/PropertyPage.h"
#include "platform/ui/UiHost.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// The help file is shared by every sheet in the process, so SetHelpFile affects all later Help
// presses.
QString g_helpFile = "MERLAX.html";
} // namespace

void PropertySheet::SetHelpFile(const QString& path) {
    g_helpFile = path;
}

PropertySheet::PropertySheet(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabBar(this);
    m_tabs->setExpanding(false);
    m_wizardTitle = new QLabel(this);
    m_wizardTitle->setObjectName("wizardTitle");
    QFont titleFont = m_wizardTitle->font();
    titleFont.setBold(true);
    m_wizardTitle->setFont(titleFont);
    m_wizardTitle->hide();
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_wizardTitle);
    layout->addWidget(m_stack, 1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // All seven buttons are created up front; wizard mode and tab mode only show or hide them.
    m_back = AddButton(QString::fromUtf8("< 上一步(&B)"), kBackId);
    m_next = AddButton(QString::fromUtf8("下一步(&N) >"), kNextId);
    m_finish = AddButton(QString::fromUtf8("完成"), kFinishId);
    m_ok = AddButton(QString::fromUtf8("确定"), kOkId);
    m_cancel = AddButton(QString::fromUtf8("取消"), kCancelId);
    m_apply = AddButton(QString::fromUtf8("应用(&A)"), kApplyId);
    m_help = AddButton(QString::fromUtf8("帮助"), kHelpId);
    for (QPushButton* button : {m_back, m_next, m_finish, m_ok, m_cancel, m_apply, m_help})
        buttons->addWidget(button);
    m_back->hide();
    m_next->hide();
    m_finish->hide();
    // Apply starts disabled and afterwards follows the pages' modified flags through
    // UpdateApplyButton.
    m_apply->setEnabled(false);
    m_ok->setDefault(true);

    // When the current page refuses a tab change, the tab bar moves back; signals are blocked
    // during that move so this handler does not run again.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index == m_active)
            return;
        if (!SelectTab(index)) {
            const QSignalBlocker block(m_tabs);
            m_tabs->setCurrentIndex(m_active);
        }
    });
    connect(m_ok, &QPushButton::clicked, this, [this] { PressOk(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { PressCancel(); });
    connect(m_apply, &QPushButton::clicked, this, [this] { PressApply(); });
    connect(m_help, &QPushButton::clicked, this, [this] { PressHelp(); });
    connect(m_back, &QPushButton::clicked, this, [this] { PressBack(); });
    connect(m_next, &QPushButton::clicked, this, [this] { PressNext(); });
    connect(m_finish, &QPushButton::clicked, this, [this] { PressFinish(); });
}

PropertySheet::~PropertySheet() = default;

QPushButton* PropertySheet::AddButton(const QString& text, ButtonId id) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

void PropertySheet::AddPage(PropertyPage* page) {
    page->m_sheet = this;
    page->setParent(m_stack);
    m_pages.push_back(page);
    m_stack->addWidget(page);
    // Signals are blocked because adding the first tab makes it current, which would otherwise
    // activate a page through the tab handler.
    const QSignalBlocker block(m_tabs);
    m_tabs->addTab(page->Caption());
}

void PropertySheet::SetWizardMode() {
    m_wizard = true;
    m_tabs->hide();
    m_wizardTitle->show();
    m_ok->hide();
    m_apply->hide();
    m_help->hide();
    m_back->show();
    m_next->show();
    m_next->setDefault(true);
    // Reapplies the stored wizard button flags now that the wizard buttons are visible, since
    // flags set before this call were only stored.
    SetWizardButtons(m_wizardButtons);
}

PropertyPage* PropertySheet::Page(int index) const {
    if (index < 0 || index >= PageCount())
        return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

int PropertySheet::IndexOf(const PropertyPage* page) const {
    for (int i = 0; i < PageCount(); ++i) {
        if (m_pages[static_cast<size_t>(i)] == page)
            return i;
    }
    return -1;
}

bool PropertySheet::SetActivePage(int index) {
    PropertyPage* page = Page(index);
    if (!page)
        return false;
    // m_active is set before OnInitDialog and OnSetActive run, so both handlers already see this
    // page as the active one.
    m_active = index;
    m_stack->setCurrentWidget(page);
    {
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    m_wizardTitle->setText(page->Caption());
    // OnInitDialog runs once per page, on its first activation, and always before that page's
    // first OnSetActive.
    if (!page->m_initialised) {
        page->m_initialised = true;
        page->OnInitDialog();
    }
    page->OnSetActive();
    return true;
}

void PropertySheet::PageCaptionChanged(PropertyPage* page) {
    const int index = IndexOf(page);
    if (index < 0)
        return;
    m_tabs->setTabText(index, page->Caption());
    if (index == m_active)
        m_wizardTitle->setText(page->Caption());
}

void PropertySheet::SetWizardButtons(int buttons) {
    m_wizardButtons = buttons;
    if (!m_wizard)
        return;
    m_back->setEnabled((buttons & kBack) != 0);
    const bool finish = (buttons & kFinish) != 0;
    // Finish replaces Next: for example, the flags kBack and kFinish show an enabled Back button
    // and Finish, with Next hidden.
    m_next->setVisible(!finish);
    m_next->setEnabled((buttons & kNext) != 0);
    m_finish->setVisible(finish);
    (finish ? m_finish : m_next)->setDefault(true);
}

void PropertySheet::Start() {
    // Start acts only while no page is active; a start index past the last page falls back to the
    // first page.
    if (m_active < 0 && PageCount() > 0)
        SetActivePage(m_startIndex < PageCount() ? m_startIndex : 0);
}

void PropertySheet::showEvent(QShowEvent* event) {
    Start();
    QDialog::showEvent(event);
}

bool PropertySheet::SelectTab(int index) {
    Start();
    // Selecting the page that is already active succeeds without calling OnKillActive.
    if (index == m_active)
        return true;
    if (!Page(index))
        return false;
    if (PropertyPage* current = ActivePage(); current && !current->OnKillActive())
        return false;
    return SetActivePage(index);
}

bool PropertySheet::ApplyAll() {
    Start();
    if (PropertyPage* current = ActivePage(); current && !current->OnKillActive())
        return false;
    // Pages that were never shown are skipped, since their controls were never filled. On a
    // refusal, earlier pages stay applied and later ones are not applied.
    for (PropertyPage* page : m_pages) {
        if (!page->m_initialised)
            continue;
        if (!page->OnApply()) {
            SetActivePage(page);
            return false;
        }
        // Only a page that applied successfully loses its modified mark.
        page->m_modified = false;
    }
    UpdateApplyButton();
    return true;
}

bool PropertySheet::PressOk() {
    if (!ApplyAll())
        return false;
    // The dialog closes only after every initialised page has applied.
    done(QDialog::Accepted);
    return true;
}

bool PropertySheet::PressApply() {
    return ApplyAll();
}

void PropertySheet::PressCancel() {
    done(QDialog::Rejected);
}

void PropertySheet::reject() {
    // The close box and Escape cancel like the Cancel button.
    QDialog::reject();
}

void PropertySheet::PressHelp() {
    UiHost::Current().OpenWithShell(g_helpFile);
}

bool PropertySheet::PressNext() {
    Start();
    PropertyPage* page = ActivePage();
    // A disabled Next also blocks calls made from code, and OnKillActive runs before OnWizardNext.
    if (!page || !m_next->isEnabled() || !page->OnKillActive())
        return false;
    // m_active is read after the handler, so a handler that activates page 3 sends Next on to page
    // 4.
    if (page->OnWizardNext() == -1)
        return false;
    // Past the last page, SetActivePage returns false and the sheet stays where it is.
    return SetActivePage(m_active + 1);
}

bool PropertySheet::PressBack() {
    Start();
    PropertyPage* page = ActivePage();
    // Back skips OnKillActive, so stepping back never runs a page's validation.
    if (!page || !m_back->isEnabled())
        return false;
    if (page->OnWizardBack() == -1)
        return false;
    return SetActivePage(m_active - 1);
}

bool PropertySheet::PressFinish() {
    Start();
    PropertyPage* page = ActivePage();
    // Finish calls neither OnKillActive nor OnApply; OnWizardFinish alone decides whether the
    // wizard closes.
    if (!page || !page->OnWizardFinish())
        return false;
    done(QDialog::Accepted);
    return true;
}

QPushButton* PropertySheet::Button(ButtonId id) const {
    return findChild<QPushButton*>(QString::number(id));
}

void PropertySheet::UpdateApplyButton() {
    // Apply stays enabled while at least one page is marked modified.
    bool modified = false;
    for (const PropertyPage* page : m_pages)
        modified = modified || page->m_modified;
    m_apply->setEnabled(modified);
}
