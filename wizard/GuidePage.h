// Base of the wizard's pages: the picture down the left side, the shared state and the
// steps between pages.
#pragma once

#include "platform/ui/PropertyPage.h"

class CMakeGuide;
class QLabel;
class QVBoxLayout;
struct WizardState;

/// A fixed text of the system as a widget text.
inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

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
