// Integer edit boxes as the platform validates them, and the up-down control bound to one.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

/// Reads an integer from `edit` (optional blanks and sign, then digits, nothing else). On
/// failure shows "Please enter an integer." or "Please enter an integer between %1 and %2."
/// through the UI host, puts the focus into the edit box and returns false.
bool CheckInteger(QWidget* parent, QLineEdit* edit, int minimum, int maximum, int& value);

/// Parses the text as CheckInteger() does, without messages.
bool ParseInteger(const QString& text, int& value);

/// Two arrow buttons that step the decimal number of the edit box they are bound to, within
/// a range; the arrow keys in the edit box step it too.
class UpDownControl : public QWidget {
    Q_OBJECT

public:
    UpDownControl(QLineEdit* buddy, QWidget* parent = nullptr);
    void SetRange(int minimum, int maximum);
    /// Sets the position and writes it into the edit box.
    void SetPos(int position);
    int Pos() const;

signals:
    void Stepped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Step(int delta);

    QLineEdit* m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum = 0;
    int m_maximum = 100;
};
