// Step 9: the tree of index links, retitled or pruned by the user, and the index page.
#pragma once

#include "wizard/GuidePage.h"

struct FileNode;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CMPage9 : public CGuidePage {
    Q_OBJECT

public:
    CMPage9();

    /// The generate button: writes the index page of the plan (options and resources of a
    /// chosen index style first). Failures are the engine's.
    void GenerateIndex();

protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    void BuildTree();
    /// The first page or folder record shown by `item`, or null.
    FileNode* RecordOf(const QTreeWidgetItem* item) const;
    void EditEntry();
    void DeleteEntry();
    void ItemEdited(QTreeWidgetItem* item, int column);
    void OpenIndex();

    bool m_generated = false;
    bool m_building = false;
    int m_lastItemId = 0;
    QTreeWidget* m_tree;
    QPushButton* m_edit;
    QPushButton* m_delete;
    QPushButton* m_generate;
    QPushButton* m_open;
    QPushButton* m_arrows[4];
};
