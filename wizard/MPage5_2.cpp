// The naming step on the typed-text route: one output file and one title.
#include "wizard/MPage5_2.h"

#include "platform/FileSystem.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "wizard/MakeGuide.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CMPage5_2::CMPage5_2() : CGuidePage(159, Utf8("第四步:文件名和标题的设置")) {
    AddHeading(Utf8("第四步:文件名和标题的设置"));
    Body()->addSpacing(12);
    Body()->addWidget(new QLabel(Utf8("请输入输出的文件名："), this));
    auto* row = new QHBoxLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName("1019");
    row->addWidget(m_name, 1);
    auto* browse = new QPushButton(Utf8("浏  览"), this);
    browse->setObjectName("1003");
    row->addWidget(browse);
    Body()->addLayout(row);
    Body()->addSpacing(12);
    Body()->addWidget(new QLabel(Utf8("请输入标题名："), this));
    m_title = new QLineEdit(this);
    m_title->setObjectName("1001");
    Body()->addWidget(m_title);
    Body()->addStretch(1);
    connect(browse, &QPushButton::clicked, this, &CMPage5_2::Browse);
}

void CMPage5_2::Browse() {
    // Configuration files are opened relative to the current directory.
    const std::string current = FileSystem::CurrentDirectory();
    const QString chosen = UiHost::Current().OpenFileName(
        this, Utf8("Web 文件(*.htm)|*.htm|所有文件(*.*)|*.*|"), ".html", QString());
    FileSystem::SetCurrentDirectory(current);
    if (!chosen.isEmpty())
        m_name->setText(chosen);
}

int CMPage5_2::OnWizardNext() {
    std::string name, title;
    if (!FromQtChecked(this, m_name->text(), name) || !FromQtChecked(this, m_title->text(), title))
        return -1;
    if (name.empty() || title.empty()) {
        Message("你必须输入文件名和标题");
        return -1;
    }
    WizardState& state = State();
    state.outputName = name;
    state.outputTitle = title;
    if (state.sourceKind != 2)
        return NextTo(kMPage6);
    // The plan page is only passed on this route, so a plan made from other input must go
    // for the plan page to build it again.
    if (state.plan && state.planSource != state.CurrentPlanSource())
        state.DiscardPlan();
    return NextTo(kMPage7);
}

int CMPage5_2::OnWizardBack() {
    // Straight to step 3: passing the splitting page would reset the splitting settings.
    if (State().sourceKind == 2)
        return JumpTo(kMPage3);
    return BackTo(kMPage5_1);
}
