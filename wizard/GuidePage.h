// Base of the wizard's pages: the picture down the left side, the shared state and the
// steps between pages.
#pragma once

#include "platform/ui/ControlNames.h"
#include "platform/ui/PropertyPage.h"

class CMakeGuide;
class QLabel;
class QPushButton;
class QVBoxLayout;
struct WizardState;

class CGuidePage : public PropertyPage {
    Q_OBJECT

public:
    CGuidePage(int dialogId, const QString& caption);

protected:
    CMakeGuide& Guide() const;
    WizardState& State() const;

    /// The column right of the picture that holds the page's controls.
    QVBoxLayout* Body() const { return m_body; }
    /// A bold heading line at the top of the body.
    QLabel* AddHeading(const QString& text, int id = 0);
    /// A word-wrapped summary label `id` that takes the body's free height.
    QLabel* AddSummary(int id, const QString& text = {});
    /// The "改  变" button (1003) on its own row at the bottom right of the body.
    QPushButton* AddChangeButton();

    /// Next handler result that lands on `target`: the page before it is made current first
    /// (with its first display and activation) unless the default step gets there anyway.
    int NextTo(int target);
    /// Back handler result that lands on `target`, likewise through the page after it.
    int BackTo(int target);
    /// Makes `target` current at once and refuses the default step.
    int JumpTo(int target);

    /// A message box; without a caption the program's name stands as the caption.
    void Message(const char* text, const char* caption = nullptr);

private:
    QVBoxLayout* m_body;
};
