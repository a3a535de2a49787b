// List views in report style (columns, whole-row selection) as the wizard's pages use them.
#pragma once

#include <QList>
#include <QStringList>

class QTreeWidget;
class QWidget;

/// A list with the given column titles and widths; `id` becomes its object name.
QTreeWidget* NewReportList(QWidget* parent, int id, const QStringList& columns,
                           const QList<int>& widths, bool singleSelection);

/// Appends a row of texts.
void AddReportRow(QTreeWidget* list, const QStringList& texts);

/// The row that holds the selection mark: the current row when it is selected, else the
/// first selected row; -1 when no row is selected.
int SelectionMark(const QTreeWidget* list);

/// Number of selected rows.
int SelectedCount(const QTreeWidget* list);
