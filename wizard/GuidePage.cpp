// Base of the wizard's pages: the picture, the shared state and the steps between pages.
#include "wizard/GuidePage.h"

#include "platform/ui/UiHost.h"
#include "wizard/GuidePicture.h"
#include "wizard/MakeGuide.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The picture is aligned to the top at the left. The body column at the right takes all the spare
// width through stretch 1, and every Add… helper appends to it.
CGuidePage::CGuidePage(int dialogId, const QString& caption) : PropertyPage(dialogId, caption) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new GuidePicture(this), 0, Qt::AlignTop);
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 4, 4, 4);
    layout->addLayout(m_body, 1);
    setMinimumSize(640, 340);
}

// The static_cast requires that every page is added to a CMakeGuide sheet.
CMakeGuide& CGuidePage::Guide() const {
    return *static_cast<CMakeGuide*>(Sheet());
}

WizardState& CGuidePage::State() const {
    return Guide().State();
}

// An id of 0 leaves the label without an object name.
QLabel* CGuidePage::AddHeading(const QString& text, int id) {
    auto* heading = new QLabel(text, this);
    if (id != 0)
        heading->setObjectName(QString::number(id));
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    heading->setWordWrap(true);
    m_body->addWidget(heading);
    m_body->addSpacing(6);
    return heading;
}

QLabel* CGuidePage::AddSummary(int id, const QString& text) {
    auto* summary = Named(new QLabel(text, this), id);
    summary->setWordWrap(true);
    summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_body->addWidget(summary, 1);
    return summary;
}

QPushButton* CGuidePage::AddChangeButton() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* change = Named(new QPushButton(Utf8("改  变"), this), 1003);
    row->addWidget(change);
    m_body->addLayout(row);
    return change;
}

// Returning 0 lets the default step go ahead, so the page before the target is made current first.
// For example, with page 1 active and target 5, page 4 becomes current and the step lands on 5.
// With target 2, nothing is moved.
int CGuidePage::NextTo(int target) {
    if (Sheet()->ActiveIndex() + 1 != target)
        Sheet()->SetActivePage(target - 1);
    return 0;
}

// This mirrors NextTo. With page 6 active and target 3, page 4 becomes current, so the back step
// lands on 3.
int CGuidePage::BackTo(int target) {
    if (Sheet()->ActiveIndex() - 1 != target)
        Sheet()->SetActivePage(target + 1);
    return 0;
}

// The target is made current directly, and -1 stops the sheet from also taking its own step.
int CGuidePage::JumpTo(int target) {
    Sheet()->SetActivePage(target);
    return -1;
}

void CGuidePage::Message(const char* text, const char* caption) {
    UiHost::Current().ShowMessage(this, Utf8(text), Utf8(caption ? caption : "MERLAX"),
                                  UiHost::Icon::Warning);
}
