/*
 * Makes a label look like a link that the Tab key can reach, and emits clicked on a left-button
 * release inside it or on Space, Return or Enter.
 */
#include "platform/ui/ClickableLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setStyleSheet("QLabel { color: palette(link); text-decoration: underline; }");
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Checking the release point lets the user drag off the label before releasing, so that press
    // does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    // These keys are consumed here; every other key goes on to the label.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}
