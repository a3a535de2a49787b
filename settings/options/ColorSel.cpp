// The choose button of a colour option.
#include "settings/options/ColorSel.h"

#include "config/OptionText.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"

#include <QLineEdit>

CColorSel::CColorSel(QLineEdit* edit, QWidget* parent)
    : QPushButton(QString::fromUtf8("选  择"), parent), m_edit(edit) {
    // Not auto-default, so pressing Enter in the surrounding dialog does not open the chooser.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CColorSel::Choose);
}

void CColorSel::Choose() {
    // A cancelled chooser returns here and leaves the edit box unchanged.
    const std::optional<QColor> color = UiHost::Current().ChooseColor(nullptr);
    if (!color)
        return;
    // QColor channels are 0 to 255, so each fits uint8_t unchanged.
    m_edit->setText(ToQt(config::ColorText(static_cast<uint8_t>(color->red()),
                                           static_cast<uint8_t>(color->green()),
                                           static_cast<uint8_t>(color->blue()))));
}
