// Step 2 on the folder route: folders to scan and to write into, sub-folders, file types.
#include "wizard/MPage2_0.h"

#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "wizard/FileTypeSel.h"
#include "wizard/MakeGuide.h"
#include "wizard/ReportList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The object name is the decimal form of the id, for example "1005".
QPushButton* NewButton(QWidget* parent, const char* text, int id) {
    auto* button = new QPushButton(Utf8(text), parent);
    button->setObjectName(QString::number(id));
    return button;
}

QLineEdit* NewEdit(QWidget* parent, int id) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

} // namespace

// The two sub-folder radios are indented 20 px under the check box. They are enabled only while it
// is checked.
CMPage2_0::CMPage2_0() : CGuidePage(154, Utf8("第二步:选择输入输出文件夹")) {
    AddHeading(Utf8("第二步:请选择要扫描的文件夹和输出文件夹"));
    auto* grid = new QGridLayout;
    m_input = NewEdit(this, 1019);
    QPushButton* browseInput = NewButton(this, "浏  览", 1003);
    grid->addWidget(new QLabel(Utf8("输入文件夹:"), this), 0, 0);
    grid->addWidget(m_input, 0, 1);
    grid->addWidget(browseInput, 0, 2);

    m_scanSub = new QCheckBox(Utf8("扫描该文件夹的子文件夹"), this);
    m_scanSub->setObjectName("1054");
    m_intoOutput = new QRadioButton(Utf8("将子文件夹中的文件生成到输出文件夹中"), this);
    m_intoOutput->setObjectName("1024");
    m_mirror = new QRadioButton(Utf8("在输出文件夹中建立对应的子文件夹"), this);
    m_mirror->setObjectName("1025");
    grid->addWidget(m_scanSub, 1, 1, 1, 2);
    auto* radios = new QVBoxLayout;
    radios->setContentsMargins(20, 0, 0, 0);
    radios->addWidget(m_intoOutput);
    radios->addWidget(m_mirror);
    grid->addLayout(radios, 2, 1, 1, 2);

    m_output = NewEdit(this, 1020);
    QPushButton* browseOutput = NewButton(this, "浏  览", 1004);
    grid->addWidget(new QLabel(Utf8("输出文件夹:"), this), 3, 0);
    grid->addWidget(m_output, 3, 1);
    grid->addWidget(browseOutput, 3, 2);
    grid->setColumnStretch(1, 1);
    Body()->addLayout(grid);

    Body()->addWidget(new QLabel(Utf8("待扫描的文件类型:"), this));
    auto* typeRow = new QGridLayout;
    m_types = NewReportList(this, 1055, {Utf8("文件类型描述"), Utf8("扩展名")}, {170, 60}, false);
    typeRow->addWidget(m_types, 0, 0, 4, 1);
    QPushButton* add = NewButton(this, "添  加", 1005);
    QPushButton* edit = NewButton(this, "编  辑", 1006);
    QPushButton* remove = NewButton(this, "删  除", 1007);
    typeRow->addWidget(add, 0, 1);
    typeRow->addWidget(edit, 1, 1);
    typeRow->addWidget(remove, 2, 1);
    typeRow->setRowStretch(3, 1);
    Body()->addLayout(typeRow, 1);

    connect(browseInput, &QPushButton::clicked, this, [this] { Browse(m_input); });
    connect(browseOutput, &QPushButton::clicked, this, [this] { Browse(m_output); });
    // clicked fires only on user clicks, not on setChecked. That is why OnInitDialog sets the
    // radios' enabled state itself.
    connect(m_scanSub, &QCheckBox::clicked, this, [this](bool checked) {
        m_intoOutput->setEnabled(checked);
        m_mirror->setEnabled(checked);
    });
    connect(add, &QPushButton::clicked, this, &CMPage2_0::AddType);
    connect(edit, &QPushButton::clicked, this, &CMPage2_0::EditType);
    connect(remove, &QPushButton::clicked, this, &CMPage2_0::DeleteType);
}

// This fills the list once from the state, in index order. List row i and fileTypes[i] must stay
// aligned, because EditType and DeleteType index both with the same row.
void CMPage2_0::OnInitDialog() {
    const WizardState& state = State();
    for (int i = 0; i < state.fileTypeCount; ++i) {
        const auto& [description, pattern] = state.fileTypes[static_cast<size_t>(i)];
        AddReportRow(m_types, {ToQt(description), ToQt(pattern)});
    }
    m_scanSub->setChecked(state.scanSubfolders);
    m_intoOutput->setEnabled(state.scanSubfolders);
    m_mirror->setEnabled(state.scanSubfolders);
    (state.mirrorSubfolders ? m_mirror : m_intoOutput)->setChecked(true);
}

// The fields are reloaded from the state on every activation.
void CMPage2_0::OnSetActive() {
    m_input->setText(ToQt(State().inputFolder));
    m_output->setText(ToQt(State().outputFolder));
}

// An empty result means the user cancelled, and the field is left alone. A chosen folder gets a
// trailing slash, so "C:/docs" becomes "C:/docs/".
void CMPage2_0::Browse(QLineEdit* edit) {
    QString folder = UiHost::Current().BrowseFolder(this, Utf8("请选择一个选择文件夹"));
    if (folder.isEmpty())
        return;
    if (!folder.endsWith('/'))
        folder += '/';
    edit->setText(folder);
}

// The && stops at the first failed conversion, so output is not converted if input fails.
bool CMPage2_0::ReadFolders(std::string& input, std::string& output) {
    return FromQtChecked(this, m_input->text(), input) &&
           FromQtChecked(this, m_output->text(), output);
}

// The folders are stored before the empty check, so a refused Next still keeps what was typed.
// After the check, both strings are non-empty, so back() always has a character to test.
int CMPage2_0::OnWizardNext() {
    std::string input, output;
    if (!ReadFolders(input, output))
        return -1;
    WizardState& state = State();
    state.inputFolder = input;
    state.outputFolder = output;
    if (input.empty() || output.empty()) {
        Message("输入和输出的文件夹不能为空!");
        return -1;
    }
    for (std::string* folder : {&state.inputFolder, &state.outputFolder}) {
        if (folder->back() != '/')
            *folder += '/';
    }
    // The mirror flag is saved even when sub-folders are off.
    state.scanSubfolders = m_scanSub->isChecked();
    state.mirrorSubfolders = m_mirror->isChecked();
    return NextTo(kMPage3);
}

// Back stores the folders only when both convert. It makes no empty check and adds no slash.
int CMPage2_0::OnWizardBack() {
    std::string input, output;
    if (ReadFolders(input, output)) {
        State().inputFolder = input;
        State().outputFolder = output;
    }
    return BackTo(kMPage1);
}

// Stored patterns carry the "*." prefix, so "txt" is compared as "*.txt". A skipRow of −1 compares
// every row. An extension of "*" alone or an empty one passes the wildcard test, while "t?t" or
// "h*" is refused.
bool CMPage2_0::AcceptableType(const std::string& extension, int skipRow, const char* caption) {
    const WizardState& state = State();
    const std::string pattern = "*." + extension;
    for (int i = 0; i < state.fileTypeCount; ++i) {
        if (i != skipRow && state.fileTypes[static_cast<size_t>(i)].second == pattern) {
            Message("列表中已经有该类型的文件了!", caption);
            return false;
        }
    }
    if (extension != "*" && !extension.empty() &&
        extension.find_first_of("*?") != std::string::npos) {
        Message("扩展名中不能含有通配符！", caption);
        return false;
    }
    return true;
}

// The steps run in a fixed order: convert, test for duplicates and wildcards, check capacity, then
// append. The state and the list both grow at the end, which keeps their indices aligned.
void CMPage2_0::AddType() {
    CFileTypeSel dialog(this);
    if (UiHost::Current().RunModal(dialog) != QDialog::Accepted)
        return;
    std::string description, extension;
    if (!FromQtChecked(this, dialog.Description(), description) ||
        !FromQtChecked(this, dialog.Extension(), extension))
        return;
    if (!AcceptableType(extension, -1, "添加失败"))
        return;
    WizardState& state = State();
    // The message gives 25 as the limit, while the test uses kFileTypeCapacity.
    if (state.fileTypeCount >= WizardState::kFileTypeCapacity) {
        Message("最多只能有 25 种文件类型!", "添加失败");
        return;
    }
    state.fileTypes[static_cast<size_t>(state.fileTypeCount)] = {description, "*." + extension};
    ++state.fileTypeCount;
    AddReportRow(m_types, {ToQt(description), ToQt("*." + extension)});
}

// Exactly one selected row is required. substr(2) drops the "*." prefix for the dialog, so "*.htm"
// is shown as "htm".
void CMPage2_0::EditType() {
    const int row = SelectionMark(m_types);
    if (SelectedCount(m_types) != 1 || row < 0) {
        Message("你没有选择列表中的项或是选择的不只一项!", "无法编辑");
        return;
    }
    WizardState& state = State();
    auto& type = state.fileTypes[static_cast<size_t>(row)];
    CFileTypeSel dialog(this, ToQt(type.first), ToQt(type.second.substr(2)));
    if (UiHost::Current().RunModal(dialog) != QDialog::Accepted)
        return;
    std::string description, extension;
    if (!FromQtChecked(this, dialog.Description(), description) ||
        !FromQtChecked(this, dialog.Extension(), extension))
        return;
    // The row's own old pattern is skipped, so an unchanged extension is not reported as a
    // duplicate.
    if (!AcceptableType(extension, row, "编辑失败"))
        return;
    type = {description, "*." + extension};
    QTreeWidgetItem* item = m_types->topLevelItem(row);
    item->setText(0, ToQt(type.first));
    item->setText(1, ToQt(type.second));
}

// Later entries shift down one place, and the freed last slot is cleared. For example, with a
// count of 4 and row 1 removed, entries 2 and 3 move to 1 and 2, and the count becomes 3 with slot
// 3 emptied. Only the row under the selection mark is removed.
void CMPage2_0::DeleteType() {
    const int row = SelectionMark(m_types);
    if (row < 0)
        return;
    WizardState& state = State();
    for (int i = row; i + 1 < state.fileTypeCount; ++i)
        state.fileTypes[static_cast<size_t>(i)] = state.fileTypes[static_cast<size_t>(i) + 1];
    --state.fileTypeCount;
    state.fileTypes[static_cast<size_t>(state.fileTypeCount)] = {};
    delete m_types->takeTopLevelItem(row);
}
