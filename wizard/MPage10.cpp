// Finish page of the wizard.
#include "wizard/MPage10.h"

#include "platform/ui/PropertySheet.h"
#include "wizard/MakeGuide.h"

#include <QLabel>
#include <QVBoxLayout>

CMPage10::CMPage10() : CGuidePage(166, Utf8("第十步:完成")) {
    Body()->addSpacing(40);
    auto* text = new QLabel(
        Utf8("    恭喜！你已经完成了所有的步骤，你可以在输出目录中找到所生成的 Web 文件了！"),
        this);
    text->setWordWrap(true);
    Body()->addWidget(text);
    Body()->addStretch(1);
}

void CMPage10::OnSetActive() {
    Sheet()->SetWizardButtons(PropertySheet::kBack | PropertySheet::kFinish);
}

int CMPage10::OnWizardBack() {
    if (State().fileCount < 2)
        return JumpTo(kMPage7);
    if (!State().makeIndex)
        return JumpTo(kMPage8);
    return BackTo(kMPage9);
}

bool CMPage10::OnWizardFinish() {
    State().DiscardPlan();
    return true;
}
