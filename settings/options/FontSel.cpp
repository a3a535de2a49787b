// The change button of a font option.
#include "settings/options/FontSel.h"

#include "config/OptionText.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"

#include <QLabel>

CFontSel::CFontSel(QLabel* label, config::FontValue* value, const QString& title, QWidget* parent)
    : QPushButton(QString::fromUtf8("改  变"), parent), m_label(label), m_value(value),
      m_title(title) {
    // Not auto-default, so Enter in the dialog does not open the chooser.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CFontSel::Choose);
}

void CFontSel::Choose() {
    // Cancelling the font leaves the record and the label untouched.
    const std::optional<FontChoice> choice = UiHost::Current().ChooseFont(nullptr);
    if (!choice)
        return;
    // Conversion happens before any field is written, so a refused face leaves the whole record
    // and the label unchanged.
    std::string face;
    // A face name the code page cannot hold is refused rather than stored mangled.
    if (!FromQtChecked(window(), choice->face, face))
        return;
    m_value->face = face;
    // Size is kept in tenths of a point: 12 points is stored as 120.
    m_value->size = choice->pointSizeTenths;
    m_value->underline = choice->underline;
    m_value->italic = choice->italic;
    m_value->color = config::FontColorText(static_cast<uint8_t>(choice->color.red()),
                                           static_cast<uint8_t>(choice->color.green()),
                                           static_cast<uint8_t>(choice->color.blue()));
    // The description is built from the fields just stored, so the label always matches the
    // record.
    m_value->description = config::FontDescription(m_value->face, m_value->size, m_value->color,
                                                   m_value->underline, m_value->italic);
    // The label shows the fixed title followed by the new description converted from the code
    // page.
    m_label->setText(m_title + ToQt(m_value->description));
}
