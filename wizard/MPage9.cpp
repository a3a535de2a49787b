// Step 9: the tree of index links, retitled or pruned by the user, and the index page.
#include "wizard/MPage9.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "engine/FileNode.h"
#include "engine/PageMaker.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "wizard/MakeGuide.h"
#include "wizard/URLSHOW.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Records keep their tree item as an id (FileNode::treeItem) and the id of the item above
// it in FileNode::treeLevel; the item carries the same id.
constexpr int kItemIdRole = Qt::UserRole;

// Returns the id stored on the item, or 0 for a null item or one without an id, such as the
// invisible root; BuildTree hands out ids from 1 up, so 0 never names a real item and serves as
// the top-level parent id.
int ItemId(const QTreeWidgetItem* item) {
    return item ? item->data(0, kItemIdRole).toInt() : 0;
}

} // namespace

CMPage9::CMPage9() : CGuidePage(165, Utf8("第九步:生成索引文件")) {
    AddHeading(Utf8("第九步:生成索引文件"));
    Body()->addWidget(new QLabel(Utf8("索引文件中的连接："), this));
    auto* grid = new QGridLayout;
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName("1018");
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    // Titles are edited in place by clicking an already selected item or pressing the edit key;
    // double-click is taken by EditEntry, so expanding on double-click is turned off so that it
    // does not also fold the folder.
    m_tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    m_tree->setExpandsOnDoubleClick(false);
    grid->addWidget(m_tree, 0, 0, 5, 1);
    const char* arrows[] = {"∧", "∨", "<", ">"};
    for (int i = 0; i < 4; ++i) {
        m_arrows[i] = new QPushButton(Utf8(arrows[i]), this);
        m_arrows[i]->setObjectName(QString::number(1006 + i));
        m_arrows[i]->setFixedWidth(32);
        grid->addWidget(m_arrows[i], i, 1);
    }
    // The tree spans five grid rows and the four arrow buttons take rows 0 to 3; stretching the
    // empty row 4 keeps the arrows packed at the top.
    grid->setRowStretch(4, 1);
    Body()->addLayout(grid, 1);

    auto* row = new QHBoxLayout;
    m_edit = new QPushButton(Utf8("修  改"), this);
    m_edit->setObjectName("1003");
    m_delete = new QPushButton(Utf8("删  除"), this);
    m_delete->setObjectName("1004");
    m_generate = new QPushButton(Utf8("生  成"), this);
    m_generate->setObjectName("1005");
    m_open = new QPushButton(Utf8("打开索引文件"), this);
    m_open->setObjectName("1042");
    for (QPushButton* button : {m_edit, m_delete, m_generate, m_open}) {
        button->setMinimumWidth(button->sizeHint().width() + 20);
        row->addWidget(button);
    }
    row->addStretch(1);
    Body()->addLayout(row);

    connect(m_edit, &QPushButton::clicked, this, &CMPage9::EditEntry);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &CMPage9::EditEntry);
    connect(m_delete, &QPushButton::clicked, this, &CMPage9::DeleteEntry);
    connect(m_generate, &QPushButton::clicked, this, &CMPage9::GenerateIndex);
    connect(m_open, &QPushButton::clicked, this, &CMPage9::OpenIndex);
    // itemChanged also fires for every setText, setIcon or setData on an item already in the tree;
    // m_building is what keeps ItemEdited from treating those as user edits.
    connect(m_tree, &QTreeWidget::itemChanged, this, &CMPage9::ItemEdited);
}

void CMPage9::OnInitDialog() {
    BuildTree();
    // The open button waits for an index page to exist, and m_generated keeps Next unavailable
    // until GenerateIndex has run.
    m_open->setEnabled(false);
    m_generated = false;
}

void CMPage9::OnSetActive() {
    // Before generation only Back is offered, so the wizard cannot move past this page without
    // making the index.
    Sheet()->SetWizardButtons(m_generated ? PropertySheet::kNext : PropertySheet::kBack);
}

// Rebuilds the tree from the plan's linked list: a folder-begin record adds an item and becomes
// the parent, a folder-end record climbs one level, a page record adds a leaf, and other kinds are
// skipped. Ids keep counting across rebuilds, so a stale id from an earlier build never matches a
// new item. Example: folder A, page p, end, page q gives A id 1 level 0, p id 2 level 1, q id 3
// level 0.
void CMPage9::BuildTree() {
    // Items are created with their parent, so each setFlags, setIcon and setData below emits
    // itemChanged; the flag keeps ItemEdited out of it.
    m_building = true;
    m_tree->clear();
    QIcon folder;
    folder.addPixmap(style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(15), QIcon::Normal);
    folder.addPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(15), QIcon::Selected);
    const QIcon page = style()->standardIcon(QStyle::SP_FileIcon);
    QTreeWidgetItem* parent = m_tree->invisibleRootItem();
    for (FileNode* node = State().plan ? State().plan->Head() : nullptr; node; node = node->next) {
        if (node->kind == kNodeFolderEnd) {
            // A folder-end record with no open folder leaves the parent at the root rather than
            // climbing past it.
            if (parent->parent())
                parent = parent->parent();
            else
                parent = m_tree->invisibleRootItem();
            continue;
        }
        if (node->kind != kNodePage && node->kind != kNodeFolderBegin)
            continue;
        auto* item = new QTreeWidgetItem(parent, {ToQt(node->title)});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setIcon(0, node->kind == kNodePage ? page : folder);
        item->setData(0, kItemIdRole, ++m_lastItemId);
        node->treeItem = m_lastItemId;
        node->treeLevel = ItemId(parent);
        if (node->kind == kNodeFolderBegin)
            parent = item;
    }
    m_tree->expandAll();
    m_building = false;
}

// Linear search over the plan; because ids are unique within a build, the first match is the only
// one.
FileNode* CMPage9::RecordOf(const QTreeWidgetItem* item) const {
    const int id = ItemId(item);
    if (id == 0 || !State().plan)
        return nullptr;
    for (FileNode* node = State().plan->Head(); node; node = node->next) {
        if ((node->kind == kNodePage || node->kind == kNodeFolderBegin) && node->treeItem == id)
            return node;
    }
    return nullptr;
}

void CMPage9::EditEntry() {
    QTreeWidgetItem* item = m_tree->currentItem();
    // Acts only when the current item is also selected; otherwise the click does nothing.
    FileNode* record = item && item->isSelected() ? RecordOf(item) : nullptr;
    if (!record)
        return;
    CURLSHOW dialog(this, State().outputFolder, *record);
    if (UiHost::Current().RunModal(dialog) != QDialog::Accepted)
        return;
    // The dialog has already written the new title into the record; the guard stops ItemEdited
    // from converting the text a second time.
    m_building = true;
    item->setText(0, ToQt(record->title));
    m_building = false;
}

void CMPage9::ItemEdited(QTreeWidgetItem* item, int column) {
    if (m_building || column != 0)
        return;
    FileNode* record = RecordOf(item);
    if (!record)
        return;
    std::string title;
    // A title the code page cannot hold is not stored; instead the item is set back to the
    // record's current title under the guard, so the restore does not call this method again.
    if (FromQtChecked(this, item->text(0), title)) {
        record->title = title;
        return;
    }
    m_building = true;
    item->setText(0, ToQt(record->title));
    m_building = false;
}

void CMPage9::DeleteEntry() {
    QTreeWidgetItem* item = m_tree->currentItem();
    FileNode* record = item && item->isSelected() ? RecordOf(item) : nullptr;
    if (!record)
        return;
    // A folder is deletable only when the tree shows no children under it.
    if (record->kind == kNodeFolderBegin && item->childCount() > 0) {
        Message("目录非空,不能删除!");
        return;
    }
    if (!UiHost::Current().Ask(this, Utf8("你确定要在索引文件中删除该条目?"), Utf8("确认删除")))
        return;
    // Dereferencing is sound here because RecordOf returns null whenever there is no plan.
    FileList& plan = *State().plan;
    if (record->kind == kNodeFolderBegin) {
        // The folder's own end record: the first kind 3 not taken by a folder inside it.
        int depth = 0;
        // The walk runs from the folder record's successor and stops at the list's end record.
        // Example: F begin, G begin (depth 1), G end (depth 1 is not 0, so depth drops to 0), F
        // end (0, unlinked). The end record is removed while the folder record is still linked.
        for (FileNode* node = record->next; node && node->kind != kNodeEnd; node = node->next) {
            if (node->kind == kNodeFolderBegin) {
                ++depth;
            } else if (node->kind == kNodeFolderEnd && depth-- == 0) {
                plan.Unlink(node);
                break;
            }
        }
    }
    plan.Unlink(record);
    // Rebuilding gives every item a new id and rewrites treeItem and treeLevel in all records.
    BuildTree();
}

void CMPage9::GenerateIndex() {
    const WizardState& state = State();
    CPageMaker maker;
    // A folder is passed only for the scan-a-folder route; the other routes pass an empty string.
    const std::string folder = state.sourceKind == 0 ? state.outputFolder : std::string();
    std::string setupFile = state.styleSettings.styleSetupFile;
    // In mode 2 the chosen index style supplies its options, copies its files next to the index
    // file and provides the template; otherwise the template comes from the page style's setup
    // file.
    if (state.indexSettings.mode == 2) {
        maker.ApplyOptions(state.indexSettings.indexStyleFile);
        maker.CopyStyleFiles(state.indexSettings.indexStyleFile,
                             CPageMaker::FolderPart(state.indexFile));
        setupFile = state.indexSettings.indexStyleFile;
    }
    CIniFile setup;
    setup.Load(setupFile);
    const std::string indexTemplate = setup.GetValue(config::kFile, config::kIndexModFile);
    setup.Close();
    // Without a plan no page is written, but the page still locks itself below and offers Next.
    if (state.plan)
        maker.MakeIndex(state.plan->Head(), indexTemplate, folder, state.indexFile, 0);

    // After generation the tree, its buttons and the arrows are locked, so the plan can no longer
    // change under the page that was written.
    m_open->setEnabled(true);
    for (QWidget* control : {static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_delete),
                             static_cast<QWidget*>(m_generate), static_cast<QWidget*>(m_tree)})
        control->setEnabled(false);
    for (QPushButton* arrow : m_arrows)
        arrow->setEnabled(false);
    m_generated = true;
    Sheet()->SetWizardButtons(PropertySheet::kNext);
}

void CMPage9::OpenIndex() {
    // The index file is handed to the system shell, which opens it with its associated program.
    UiHost::Current().OpenWithShell(ToQt(State().indexFile));
}

int CMPage9::OnWizardNext() {
    return NextTo(kMPage10);
}

int CMPage9::OnWizardBack() {
    return BackTo(kMPage8);
}
