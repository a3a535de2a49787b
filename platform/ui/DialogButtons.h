// The closing row of a small dialog: the confirming button and Cancel, right-aligned.
#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

/// Appends the row to `layout`: the confirming button (id 1, the default button) labelled
/// `okText`, and Cancel (id 2), which rejects `dialog`. Returns the confirming button.
QPushButton* AddOkCancelRow(QDialog* dialog, QBoxLayout* layout, const QString& okText);
