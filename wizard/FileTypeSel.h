// Dialog that adds or edits one file type for the folder scan.
#pragma once

#include <QDialog>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class CFileTypeSel : public QDialog {
    Q_OBJECT

public:
    /// Preset with a description and an extension (without "*.").
    explicit CFileTypeSel(QWidget* parent = nullptr, const QString& description = QString(),
                          const QString& extension = QString());

    QString Description() const;
    QString Extension() const;

    /// OK: refuses an empty extension with a message and stays open.
    void OnOK();

private:
    void FillFromTypeList();
    void RowClicked(QTreeWidgetItem* item);

    QTreeWidget* m_list;
    QLineEdit* m_description;
    QLineEdit* m_extension;
};
