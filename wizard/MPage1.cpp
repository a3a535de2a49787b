// Step 1 of the wizard: where the texts come from.
#include "wizard/MPage1.h"

#include "platform/ui/PropertySheet.h"
#include "wizard/MakeGuide.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

// The radio ids run from 1024 to 1026, so id − 1024 is the sourceKind: 0 for folder, 1 for chosen
// files, 2 for typed text.
CMPage1::CMPage1() : CGuidePage(153, Utf8("第一步:选择文本来源")) {
    AddHeading(Utf8("第一步:你希望将什么形式的文本转换为 HTML/XML 文件?"));
    Body()->addSpacing(16);
    m_source = new QButtonGroup(this);
    const char* texts[] = {"扫描文件夹中的文件", "使用选定的文件", "使用特定的文本"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(Utf8(texts[i]), this);
        radio->setObjectName(QString::number(1024 + i));
        m_source->addButton(radio, 1024 + i);
        Body()->addWidget(radio);
        Body()->addSpacing(10);
    }
    Body()->addStretch(1);
}

// A sourceKind outside 0–2 has no button, and no radio is checked then.
void CMPage1::OnSetActive() {
    Sheet()->SetWizardButtons(PropertySheet::kBack | PropertySheet::kNext);
    if (QAbstractButton* radio = m_source->button(1024 + State().sourceKind))
        radio->setChecked(true);
}

// With no radio checked, checkedId is −1 and sourceKind becomes −1025. That value falls to the
// default case below.
void CMPage1::StoreSource() {
    State().sourceKind = m_source->checkedId() - 1024;
}

// Kinds 1 and 2 go to their own step-2 pages. Any other value goes to the folder page.
int CMPage1::OnWizardNext() {
    StoreSource();
    switch (State().sourceKind) {
    case 1:
        return NextTo(kMPage2_1);
    case 2:
        return NextTo(kMPage2_2);
    default:
        return NextTo(kMPage2_0);
    }
}

// The choice is stored on Back as well, so it is still selected when the page is shown again.
int CMPage1::OnWizardBack() {
    StoreSource();
    return BackTo(kMPage0);
}
