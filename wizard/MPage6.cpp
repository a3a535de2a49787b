// Step 6: builds the output plan and lets the user confirm and change names and titles.
#include "wizard/MPage6.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "engine/FileNode.h"
#include "engine/FileSplitter.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "wizard/FileChange.h"
#include "wizard/MakeGuide.h"
#include "wizard/ReportList.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

CMPage6::CMPage6() : CGuidePage(162, Utf8("第六步:文件名和标题的确认")) {
    AddHeading(Utf8("第六步:输入输出文件名和标题的确认"));
    auto* grid = new QGridLayout;
    m_list = NewReportList(this, 1055, {}, {}, true);
    grid->addWidget(m_list, 0, 0, 3, 1);
    auto* modify = new QPushButton(Utf8("修  改"), this);
    modify->setObjectName("1003");
    auto* remove = new QPushButton(Utf8("删  除"), this);
    remove->setObjectName("1004");
    grid->addWidget(modify, 0, 1);
    grid->addWidget(remove, 1, 1);
    grid->setRowStretch(2, 1);
    Body()->addLayout(grid, 1);
    connect(modify, &QPushButton::clicked, this, &CMPage6::Modify);
    connect(remove, &QPushButton::clicked, this, &CMPage6::Delete);
    // Activating a row does the same as the modify button.
    connect(m_list, &QTreeWidget::itemActivated, this, &CMPage6::Modify);
}

std::string CMPage6::ReadPageExtension() const {
    CIniFile settings;
    settings.Load(State().settingsFile);
    // Only a [STYLE] type equal to kTypeHtml gives ".html". Any other or missing value gives
    // ".xml".
    const bool html = settings.GetValue(config::kStyle, config::kType) == config::kTypeHtml;
    settings.Close();
    return html ? ".html" : ".xml";
}

void CMPage6::OnInitDialog() {
    m_list->setHeaderLabels({Utf8("输入文件名"), Utf8("输出文件名"), Utf8("标题")});
    for (int i = 0; i < 3; ++i)
        m_list->setColumnWidth(i, 123);
    m_pageExtension = ReadPageExtension();
    // No separator is added, so tmpDir must end with one. For example, "/tmp/w/" gives
    // "/tmp/w/cut_files". Delete compares record folders to this plus "/".
    m_cutFolder = State().otherSettings.tmpDir + "cut_files";
}

void CMPage6::OnSetActive() {
    Sheet()->SetWizardButtons(PropertySheet::kBack | PropertySheet::kNext);
    // This is read again on each visit, since the style file may have changed since OnInitDialog.
    m_pageExtension = ReadPageExtension();
    // A plan built for a different source kind is dropped here, so it cannot be shown for this
    // route.
    if (State().plan && State().planSource.sourceKind != State().sourceKind)
        State().DiscardPlan(); // left over from the typed-text route
    // An existing plan is kept, so renames and deletions made here survive a return from step 7.
    // Only OnWizardBack throws it away.
    if (State().plan)
        return;
    State().fileCount = 0;
    BuildPlan();
    FillList();
}

void CMPage6::BuildPlan() {
    WizardState& state = State();
    m_cutFolder = state.otherSettings.tmpDir + "cut_files";
    PlanRequest request;
    request.sourceKind = state.sourceKind;
    request.inputFolder = state.inputFolder;
    request.scanSubfolders = state.scanSubfolders;
    request.mirrorSubfolders = state.mirrorSubfolders;
    // Only the first fileTypeCount entries of fileTypes are in use.
    request.fileTypes.assign(state.fileTypes.begin(),
                             state.fileTypes.begin() + state.fileTypeCount);
    if (state.sourceKind == 1)
        request.chosenFiles = Guide().ChosenFiles();
    request.typedText = state.typedText;
    request.outputName = state.outputName;
    request.outputTitle = state.outputTitle;
    request.styleType = state.styleSettings.type;
    request.cut = state.cutSettings;
    request.other = state.otherSettings;
    request.titleNameType = state.titleNameType;
    request.titleLines = state.titleLines;
    request.settingsFile = state.settingsFile;
    request.pageExtension = m_pageExtension;

    // Any older plan is replaced. planSource records the inputs it came from, which the typed-text
    // naming page compares to decide whether to discard it.
    state.plan = std::make_unique<FileList>();
    state.fileCount = m_planner.Build(request, *state.plan);
    state.planSource = state.CurrentPlanSource();
    // Plan records carry absolute source folders; the generation step puts the input folder
    // in front of every one of them.
    state.inputFolder.clear();
}

// Only page nodes are counted, in list order, the same order FillList adds rows, so row n maps to
// PageRecord(n). n is compared before it is decremented, so n == 0 returns the first page node.
FileNode* CMPage6::PageRecord(int n) const {
    if (!State().plan)
        return nullptr;
    for (FileNode* node = State().plan->Head(); node; node = node->next) {
        if (node->kind == kNodePage && n-- == 0)
            return node;
    }
    return nullptr;
}

// One row per page node in plan order. Folder and other nodes get no row, which keeps row numbers
// aligned with PageRecord.
void CMPage6::FillList() {
    m_list->clear();
    if (!State().plan)
        return;
    for (const FileNode* node = State().plan->Head(); node; node = node->next) {
        if (node->kind == kNodePage)
            AddReportRow(m_list, {ToQt(node->srcName), ToQt(node->dstName), ToQt(node->title)});
    }
}

void CMPage6::Modify() {
    const WizardState& state = State();
    // With no selection the mark is negative, and max turns it into row 0, so the first page is
    // edited.
    FileNode* record = PageRecord(std::max(SelectionMark(m_list), 0));
    if (!record)
        return;
    // Only the folder route puts the output folder in front. On the other routes dstDir is taken
    // as a full folder.
    const std::string root = state.sourceKind == 0 ? state.outputFolder : std::string();
    const std::string folder = root + record->dstDir;
    // inputFolder was cleared by BuildPlan, so the source path comes from the record's own
    // absolute folder.
    CFileChange dialog(this, state.inputFolder + record->srcDir + record->srcName, folder,
                       folder + record->dstName, record->title);
    if (UiHost::Current().RunModal(dialog) != QDialog::Accepted)
        return;
    // The record is changed in place in the plan that generation will use, then the list is
    // rebuilt to show it.
    record->dstName = dialog.NewName();
    record->title = dialog.NewTitle();
    FillList();
}

namespace {

// The piece number of a piece's file name and the name of the text it was cut from; false
// for a name that no piece of a text with a "." in its name has.
bool PieceOf(const std::string& name, int& number, std::string& textName) {
    // The name must have a "." with "]" just before it, at index 3 or later. For example,
    // "a[3].txt" has its dot at 4 and "]" at 3.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot < 3 || name[dot - 1] != ']')
        return false;
    const size_t open = name.rfind('[', dot - 1);
    // There must be at least one character between "[" and "]".
    if (open == std::string::npos || open + 2 > dot - 1)
        return false;
    const std::string digits = name.substr(open + 1, dot - 1 - open - 1);
    // At most 9 digits keeps std::stoi within int range. Any non-digit rejects the name.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    number = std::stoi(digits);
    const std::string marker = "[" + digits + "].";
    textName.clear();
    // Each "[digits]." is turned back into ".". For example, "a[3].txt" gives number 3 and
    // textName "a.txt".
    for (size_t pos = 0; pos < name.size();) {
        if (name.compare(pos, marker.size(), marker) == 0) {
            textName += '.';
            pos += marker.size();
        } else {
            textName += name[pos++];
        }
    }
    // The name only passes if the splitter would name piece number of textName exactly this way,
    // so names that merely look similar are rejected.
    return FileSplitter::PieceName(textName, number) == name;
}

// Whether `node` is piece `number` of the text `textName` in the folder `folder`.
bool IsPiece(const FileNode* node, const std::string& folder, int number,
             const std::string& textName) {
    // A null neighbour fails here, which is what stops the scans in Delete at either end of the
    // plan.
    int nodeNumber = 0;
    std::string nodeText;
    return node && node->kind == kNodePage && node->srcDir == folder &&
           PieceOf(node->srcName, nodeNumber, nodeText) && nodeNumber == number &&
           nodeText == textName;
}

} // namespace

void CMPage6::Delete() {
    const int row = SelectionMark(m_list);
    FileNode* record = row < 0 ? nullptr : PageRecord(row);
    if (!record)
        return;
    // A piece goes with all the other pieces of its text: the text leaves the plan whole.
    FileNode* first = record;
    FileNode* last = record;
    int number = 0;
    std::string textName;
    // Only records in the cut folder can be pieces. Any other record is deleted alone.
    if (record->srcDir == m_cutFolder + "/" && PieceOf(record->srcName, number, textName)) {
        // The scan widens first and last over pieces that sit next to each other in the same
        // folder and text. For example, deleting piece 2 of pieces 0..4 removes all five. The scan
        // looks no lower than piece 0.
        for (int k = number; k > 0 && IsPiece(first->prev, record->srcDir, k - 1, textName); --k)
            first = first->prev;
        for (int k = number; IsPiece(last->next, record->srcDir, k + 1, textName); ++k)
            last = last->next;
    }
    FileList& plan = *State().plan;
    // next is saved before Unlink, because the node leaves the list. The loop relies on
    // first..last being a run of adjacent nodes, which the scans ensure, and each removed node
    // lowers fileCount by one.
    for (FileNode* node = first;;) {
        FileNode* next = node->next;
        const bool done = node == last;
        plan.Unlink(node);
        --State().fileCount;
        if (done)
            break;
        node = next;
    }
    FillList();
}

int CMPage6::OnWizardNext() {
    return NextTo(kMPage7);
}

int CMPage6::OnWizardBack() {
    WizardState& state = State();
    // The plan is dropped, so settings changed on earlier pages produce a new plan on return. The
    // previous page is then chosen by route.
    state.DiscardPlan();
    switch (state.sourceKind) {
    case 0:
        return BackTo(kMPage5_0);
    case 1:
        return BackTo(kMPage5_1);
    default:
        return BackTo(kMPage5_2);
    }
}
