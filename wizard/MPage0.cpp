// Welcome page of the wizard.
#include "wizard/MPage0.h"

#include "platform/ui/PropertySheet.h"

#include <QLabel>
#include <QVBoxLayout>

// The heading keeps AddHeading's bold font at a size 3 points larger, so it stands out from the
// step pages' headings.
CMPage0::CMPage0() : CGuidePage(107, Utf8("欢迎使用生成向导")) {
    Body()->addSpacing(16);
    QLabel* heading = AddHeading(Utf8("欢迎使用 MERLAX 生成向导!"));
    QFont font = heading->font();
    font.setPointSize(font.pointSize() + 3);
    heading->setFont(font);
    Body()->addSpacing(10);
    auto* text =
        new QLabel(Utf8("    该向导将引导你将不同方式的文本转化为 HTML 或 XML\n\n文档,并对生成的"
                        "文档使用不同的风格,以及文件分割,索引设\n\n置等."),
                   this);
    Body()->addWidget(text);
    Body()->addStretch(1);
}

// Only Next is offered, because this is the first page.
void CMPage0::OnSetActive() {
    Sheet()->SetWizardButtons(PropertySheet::kNext);
}
