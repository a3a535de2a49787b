// List views in report style (columns, whole-row selection) as the wizard's pages use them.
#include "wizard/ReportList.h"

#include <QTreeWidget>

// A flat list with no root decoration and no expanding, so every row is a top-level item; this is
// what SelectionMark relies on.
QTreeWidget* NewReportList(QWidget* parent, int id, const QStringList& columns,
                           const QList<int>& widths, bool singleSelection) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::number(id));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    // Single selection allows one row at a time; otherwise Ctrl and Shift extend the selection.
    list->setSelectionMode(singleSelection ? QAbstractItemView::SingleSelection
                                           : QAbstractItemView::ExtendedSelection);
    list->setHeaderLabels(columns);
    // Paths keep both ends in sight.
    list->setTextElideMode(Qt::ElideMiddle);
    // Columns beyond the end of widths keep their default width.
    for (int i = 0; i < widths.size(); ++i)
        list->setColumnWidth(i, widths[i]);
    return list;
}

void AddReportRow(QTreeWidget* list, const QStringList& texts) {
    auto* item = new QTreeWidgetItem(texts);
    for (int i = 0; i < texts.size(); ++i)
        item->setToolTip(i, texts[i]);
    list->addTopLevelItem(item);
}

int SelectionMark(const QTreeWidget* list) {
    const QTreeWidgetItem* current = list->currentItem();
    if (current && current->isSelected())
        return list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(current));
    // Without a selected current row, the first selected row in list order is used.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->isSelected())
            return i;
    }
    return -1;
}

int SelectedCount(const QTreeWidget* list) {
    // The count of selected rows is narrowed from Qt's size type to int.
    return static_cast<int>(list->selectedItems().size());
}
