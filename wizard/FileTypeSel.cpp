// Dialog that adds or edits one file type for the folder scan.
#include "wizard/FileTypeSel.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "config/IniValues.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "wizard/GuidePage.h"
#include "wizard/ReportList.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Preset text from the caller fills the two fields. The list below them is filled from the
// configured type list. Clicking a row copies it into the fields, and double-clicking also closes
// the dialog with accept().
CFileTypeSel::CFileTypeSel(QWidget* parent, const QString& description, const QString& extension)
    : QDialog(parent) {
    setObjectName("150");
    setWindowTitle(Utf8("添加扫描文件类型"));
    auto* layout = new QVBoxLayout(this);
    m_list = NewReportList(this, 1055, {Utf8("文件类型"), Utf8("扩展名")}, {150, 60}, true);
    m_list->setMinimumSize(240, 150);
    layout->addWidget(m_list, 1);

    auto* form = new QGridLayout;
    m_description = new QLineEdit(description, this);
    m_description->setObjectName("1019");
    m_extension = new QLineEdit(extension, this);
    m_extension->setObjectName("1001");
    form->addWidget(new QLabel(Utf8("文件类型描述:"), this), 0, 0);
    form->addWidget(m_description, 0, 1, 1, 2);
    form->addWidget(new QLabel(Utf8("文件扩展名:"), this), 1, 0);
    form->addWidget(m_extension, 1, 1);
    form->addWidget(new QLabel(Utf8("(不需加 \".\" 号)"), this), 1, 2);
    layout->addLayout(form);

    QPushButton* ok = AddOkCancelRow(this, layout, Utf8("确定"));

    connect(ok, &QPushButton::clicked, this, &CFileTypeSel::OnOK);
    connect(m_list, &QTreeWidget::itemClicked, this, &CFileTypeSel::RowClicked);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        RowClicked(item);
        accept();
    });
    FillFromTypeList();
}

// The path of the type list is itself a value in setup, so two files are read in turn. The list
// file must load with result 1 and hold an integer count, or the list stays empty.
void CFileTypeSel::FillFromTypeList() {
    CIniFile setup;
    setup.Load(config::kSetupFile);
    const std::string typeList = setup.GetValue(config::kMGuide, config::kFileType);
    setup.Close();
    CIniFile types;
    if (types.Load(typeList) != 1)
        return;
    int count = 0;
    if (!config::ScanInteger(types.GetKeyValue(config::kCount), count))
        return;
    // Keys are numbered from 1, not 0. For example, a count of 3 reads the description and
    // extension keys for n = 1, 2 and 3, one row each.
    for (int n = 1; n <= count; ++n) {
        AddReportRow(m_list, {ToQt(types.GetKeyValue(config::NumberedKey(config::kDesKey, n))),
                              ToQt(types.GetKeyValue(config::NumberedKey(config::kExnKey, n)))});
    }
    types.Close();
}

// The itemClicked signal can carry a null item, so it is ignored.
void CFileTypeSel::RowClicked(QTreeWidgetItem* item) {
    if (!item)
        return;
    m_description->setText(item->text(0));
    m_extension->setText(item->text(1));
}

QString CFileTypeSel::Description() const {
    return m_description->text();
}

QString CFileTypeSel::Extension() const {
    return m_extension->text();
}

// Only the extension is checked. An empty description is accepted.
void CFileTypeSel::OnOK() {
    if (m_extension->text().isEmpty()) {
        UiHost::Current().ShowMessage(this, Utf8("文件扩展名不能为空"), Utf8("MERLAX"),
                                      UiHost::Icon::Warning);
        return;
    }
    accept();
}
