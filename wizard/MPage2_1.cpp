// Step 2 on the chosen-files route: pairs of source file and page file.
#include "wizard/MPage2_1.h"

#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "wizard/FileSel.h"
#include "wizard/MakeGuide.h"
#include "wizard/ReportList.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The Add, Edit and Delete buttons get ids 1003 to 1005. Activating a row, for example by
// double-clicking it, also opens it for editing.
CMPage2_1::CMPage2_1() : CGuidePage(155, Utf8("第二步:选择输入和输出文件")) {
    AddHeading(Utf8("第二步:请选择输入文件和输出文件"));
    auto* grid = new QGridLayout;
    m_list = NewReportList(this, 1055, {Utf8("源文件"), Utf8("目标文件")}, {136, 136}, false);
    grid->addWidget(m_list, 0, 0, 4, 1);
    const char* texts[] = {"添  加", "编  辑", "删  除"};
    QPushButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(Utf8(texts[i]), this);
        buttons[i]->setObjectName(QString::number(1003 + i));
        grid->addWidget(buttons[i], i, 1);
    }
    grid->setRowStretch(3, 1);
    Body()->addLayout(grid, 1);

    connect(buttons[0], &QPushButton::clicked, this, &CMPage2_1::AddRow);
    connect(buttons[1], &QPushButton::clicked, this, &CMPage2_1::EditRow);
    connect(buttons[2], &QPushButton::clicked, this, &CMPage2_1::DeleteRow);
    connect(m_list, &QTreeWidget::itemActivated, this, &CMPage2_1::EditRow);
}

// m_rows and the list both append at the end, so a list row index is also an index into m_rows.
void CMPage2_1::AddRow() {
    CFileSel dialog(this);
    if (UiHost::Current().RunModal(dialog) != QDialog::Accepted)
        return;
    m_rows.emplace_back(dialog.Source(), dialog.Target());
    AddReportRow(m_list, {ToQt(dialog.Source()), ToQt(dialog.Target())});
}

// The pair and the row's text and tooltips are replaced only when the dialog is accepted.
void CMPage2_1::EditRow() {
    const int row = SelectionMark(m_list);
    if (row < 0) {
        Message("你必须先选择一项!");
        return;
    }
    auto& pair = m_rows[static_cast<size_t>(row)];
    CFileSel dialog(this, ToQt(pair.first), ToQt(pair.second));
    if (UiHost::Current().RunModal(dialog) != QDialog::Accepted)
        return;
    pair = {dialog.Source(), dialog.Target()};
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    item->setText(0, ToQt(pair.first));
    item->setText(1, ToQt(pair.second));
    item->setToolTip(0, item->text(0));
    item->setToolTip(1, item->text(1));
}

// Both containers lose the same index, which keeps them aligned.
void CMPage2_1::DeleteRow() {
    const int row = SelectionMark(m_list);
    if (row < 0)
        return;
    m_rows.erase(m_rows.begin() + row);
    delete m_list->takeTopLevelItem(row);
}

// WizardState is not touched here. The pairs stay in m_rows, exposed through Rows().
int CMPage2_1::OnWizardNext() {
    return NextTo(kMPage3);
}

int CMPage2_1::OnWizardBack() {
    return BackTo(kMPage1);
}
