/*
 * Validates integer text with one shared parser and binds a pair of arrow buttons to an edit box.
 * CheckInteger reports bad input through the UI host. UpDownControl clamps each stepped value to
 * its range, writes it back as text and emits Stepped.
 */
#include "platform/ui/IntegerField.h"

#include "platform/ui/UiHost.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

bool ParseInteger(const QString& text, int& value) {
    // The pattern admits only blanks, one sign and digits, so "12a" and "1.5" fail. toInt then
    // rejects values that do not fit an int, such as "99999999999".
    static const QRegularExpression pattern("^\\s*[+-]?\\d+\\s*$");
    if (!pattern.match(text).hasMatch())
        return false;
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    // The value is written only on success, so on failure the caller's variable keeps its earlier
    // content.
    value = parsed;
    return true;
}

bool CheckInteger(QWidget* parent, QLineEdit* edit, int minimum, int maximum, int& value) {
    int parsed = 0;
    QString message;
    if (!ParseInteger(edit->text(), parsed))
        message = "Please enter an integer.";
    else if (parsed < minimum || parsed > maximum)
        message = QString("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum);
    // Example: with range 1 to 10, the text "0" parses but gets the range message.
    if (message.isEmpty()) {
        value = parsed;
        return true;
    }
    UiHost::Current().ShowMessage(parent, message, "MERLAX", UiHost::Icon::Warning);
    edit->setFocus();
    edit->selectAll();
    return false;
}

UpDownControl::UpDownControl(QLineEdit* buddy, QWidget* parent) : QWidget(parent), m_buddy(buddy) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_down = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
    m_buddy->installEventFilter(this);
}

void UpDownControl::SetRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

void UpDownControl::SetPos(int position) {
    m_buddy->setText(QString::number(position));
}

int UpDownControl::Pos() const {
    // Text that does not parse reads as the minimum; a parsed value is returned as it is, without
    // clamping.
    int value = m_minimum;
    ParseInteger(m_buddy->text(), value);
    return value;
}

void UpDownControl::Step(int delta) {
    if (!isEnabled())
        return;
    // Text that does not parse starts from the minimum without the step, so "abc" and Up give the
    // minimum; "7" and Up with range 0 to 5 clamps to 5.
    int value = m_minimum;
    if (ParseInteger(m_buddy->text(), value))
        value += delta;
    // std::clamp needs the minimum to be no greater than the maximum, so SetRange must keep them
    // in that order.
    value = std::clamp(value, m_minimum, m_maximum);
    SetPos(value);
    emit Stepped();
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down keys in the edit box are consumed and step the value; other keys reach the edit
    // box.
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDownControl::changeEvent(QEvent* event) {
    // Keeps both arrow buttons enabled or disabled along with the control itself.
    if (event->type() == QEvent::EnabledChange) {
        m_up->setEnabled(isEnabled());
        m_down->setEnabled(isEnabled());
    }
    QWidget::changeEvent(event);
}
