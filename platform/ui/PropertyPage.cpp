/*
 * Holds a page's caption and modified flag and passes each change to the owning sheet, if there is
 * one, which updates the tab text and the Apply button. Controls are looked up by their numeric
 * object names.
 */
#include "platform/ui/PropertyPage.h"

#include "platform/ui/PropertySheet.h"

PropertyPage::PropertyPage(int dialogId, const QString& caption, QWidget* parent)
    : QWidget(parent), m_dialogId(dialogId), m_caption(caption) {
    setObjectName(QString::number(dialogId));
}

void PropertyPage::SetCaption(const QString& caption) {
    m_caption = caption;
    // Before the page is added to a sheet, only the stored caption changes; AddPage reads it later
    // for the tab.
    if (m_sheet)
        m_sheet->PageCaptionChanged(this);
}

void PropertyPage::SetModified(bool modified) {
    m_modified = modified;
    if (m_sheet)
        m_sheet->UpdateApplyButton();
}

QWidget* PropertyPage::Control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}
