// The change button of a font option: the font chooser's answer into the option's record and
// its description label.
#pragma once

#include "config/OptionStore.h"

#include <QPushButton>

class QLabel;

class CFontSel : public QPushButton {
    Q_OBJECT

public:
    /// `value` (not owned) is the option's record, `title` the label text before the
    /// description.
    CFontSel(QLabel* label, config::FontValue* value, const QString& title, QWidget* parent);

private:
    void Choose();

    QLabel* m_label;
    config::FontValue* m_value;
    QString m_title;
};
