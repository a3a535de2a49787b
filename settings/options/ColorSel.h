// The choose button of a colour option: the colour chooser's answer as six hex digits.
#pragma once

#include <QPushButton>

class QLineEdit;

class CColorSel : public QPushButton {
    Q_OBJECT

public:
    /// Writes the chosen colour into `edit`; a cancelled chooser changes nothing.
    CColorSel(QLineEdit* edit, QWidget* parent);

private:
    void Choose();

    QLineEdit* m_edit;
};
