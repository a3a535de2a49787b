// Step 7: generates the pages of the plan, with a status line and two progress bars.
#include "wizard/MPage7.h"

#include "config/ConfigNames.h"
#include "engine/FileNode.h"
#include "engine/PageMaker.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "settings/SetReader.h"
#include "wizard/GuideSettings.h"
#include "wizard/MakeGuide.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// This string is passed to MakePage as the separator for every page written.
const char kLineSeparator[] = "<BR/>\r\n";

QProgressBar* NewBar(QWidget* parent, int id) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::number(id));
    // Both bars count percent from 0 to 100. Text is hidden, and the bars start empty until
    // Generate runs.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

} // namespace

CMPage7::CMPage7() : CGuidePage(163, Utf8("第七步:生成web文件")) {
    m_heading = AddHeading(Utf8("第七步:生成文件"), 1044);
    Body()->addSpacing(12);
    auto* grid = new QGridLayout;
    m_status = new QLabel(Utf8("准备就绪..."), this);
    m_status->setObjectName("1060");
    // A long page path must not widen the wizard.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_current = NewBar(this, 1014);
    m_overall = NewBar(this, 1015);
    grid->addWidget(new QLabel(Utf8("当前状态:"), this), 0, 0);
    grid->addWidget(m_status, 0, 1);
    grid->addWidget(new QLabel(Utf8("当前进度:"), this), 1, 0);
    grid->addWidget(m_current, 1, 1);
    grid->addWidget(new QLabel(Utf8("总体进度:"), this), 2, 0);
    grid->addWidget(m_overall, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(14);
    Body()->addLayout(grid);
    Body()->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_start = new QPushButton(Utf8("开始生成"), this);
    m_start->setObjectName("1003");
    m_open = new QPushButton(Utf8("打开输出目录"), this);
    m_open->setObjectName("1004");
    for (QPushButton* button : {m_start, m_open}) {
        button->setMinimumWidth(button->sizeHint().width() + 20);
        row->addWidget(button);
    }
    Body()->addLayout(row);
    Body()->addSpacing(8);
    connect(m_start, &QPushButton::clicked, this, &CMPage7::Generate);
    connect(m_open, &QPushButton::clicked, this, &CMPage7::OpenOutputFolder);
}

void CMPage7::OnInitDialog() {
    // Each init starts ungenerated, so Start is enabled and only Back is offered.
    m_generated = false;
}

void CMPage7::OnSetActive() {
    const bool typed = State().sourceKind == 2;
    // The typed-text route skips the confirm step, so its caption and heading number this step
    // five.
    SetCaption(Utf8(typed ? "第五步:生成web文件" : "第七步:生成web文件"));
    m_heading->setText(Utf8(typed ? "第五步:生成文件" : "第七步:生成文件"));
    ShowButtons();
}

void CMPage7::ShowButtons() {
    m_open->setEnabled(m_generated);
    m_start->setEnabled(!m_generated);
    // Before a run only Back is offered. Afterwards only Next is offered, so the wizard cannot go
    // back past pages already written.
    Sheet()->SetWizardButtons(m_generated ? PropertySheet::kNext : PropertySheet::kBack);
}

void CMPage7::SetStatus(const std::string& text) {
    m_status->setText(ToQt(text));
    // The run holds the event loop, so the text is drawn now or not at all.
    m_status->repaint();
}

void CMPage7::SetProgress(QProgressBar* bar, int value) {
    bar->setValue(value);
    // Same reason as SetStatus: the bar must be drawn while Generate still holds the event loop.
    bar->repaint();
}

void CMPage7::Generate() {
    const WizardState& state = State();
    CPageMaker maker;
    SetProgress(m_overall, 0);
    SetStatus(CodePage::Text("正在获取设置..."));
    SetProgress(m_current, 0);
    const bool folderRoute = state.sourceKind == 0;
    // Only the folder route passes folders. On the other routes both are empty and each record's
    // dstDir is used as it stands.
    const std::string sourceFolder = folderRoute ? state.inputFolder : std::string();
    const std::string outputFolder = folderRoute ? state.outputFolder : std::string();
    const std::string styleIndex = SetupValue(config::kGlobe, config::kStyleIndex);
    const StyleSettings style = CSetReader(state.settingsFile).ReadStyle(styleIndex);
    SetProgress(m_current, 100);
    // The two setup phases take overall steps 1 and 2. The pages share the remaining 98.
    SetProgress(m_overall, 1);

    SetStatus(CodePage::Text("正在应用设置..."));
    SetProgress(m_current, 0);
    maker.ApplyOptions(style.styleSetupFile);
    const FileNode* head = state.plan ? state.plan->Head() : nullptr;
    if (folderRoute) {
        maker.CopyStyleFiles(style.styleSetupFile, outputFolder);
        // Subfolders are made only when they were both scanned and mirrored, and each folder-begin
        // node gets its own copy of the style files.
        if (state.scanSubfolders && state.mirrorSubfolders) {
            for (const FileNode* node = head; node; node = node->next) {
                if (node->kind != kNodeFolderBegin)
                    continue;
                FileSystem::CreateFolder(outputFolder + node->dstDir);
                maker.CopyStyleFiles(style.styleSetupFile, outputFolder + node->dstDir);
            }
        }
    } else {
        // These routes have no common output folder, so style files are copied next to each page,
        // once per page, even when pages share a folder.
        for (const FileNode* node = head; node; node = node->next) {
            if (node->kind == kNodePage)
                maker.CopyStyleFiles(style.styleSetupFile, node->dstDir);
        }
    }
    SetProgress(m_current, 100);
    SetProgress(m_overall, 2);

    int done = 0;
    for (const FileNode* node = head; node; node = node->next) {
        if (node->kind != kNodePage)
            continue;
        ++done;
        SetStatus(CodePage::Text("正在生成文件:") + node->dstDir + node->dstName);
        SetProgress(m_current, 0);
        // The current bar goes to full before MakePage runs, so it does not follow a single page's
        // progress.
        SetProgress(m_current, 100);
        maker.MakePage(style.pageTemplate, *node, sourceFolder, outputFolder, kLineSeparator);
        // For example, with fileCount 4, after the second page the bar shows 2 + 196/4 = 51. max
        // keeps the division safe when fileCount is 0.
        SetProgress(m_overall, 2 + (98 * done) / std::max(state.fileCount, 1));
    }
    // Both bars end at 100 however many pages were found.
    SetProgress(m_overall, 100);
    SetProgress(m_current, 100);
    SetStatus(CodePage::Text("完成."));
    m_generated = true;
    ShowButtons();
}

void CMPage7::OpenOutputFolder() {
    const WizardState& state = State();
    std::string folder = state.outputFolder;
    if (state.sourceKind != 0) {
        // The pages of these routes lie where their targets say: show the first one's folder.
        folder.clear();
        // The pages of these routes lie wherever their records point, so the first page's folder
        // is opened.
        for (const FileNode* node = state.plan ? state.plan->Head() : nullptr; node;
             node = node->next) {
            if (node->kind == kNodePage) {
                folder = node->dstDir;
                break;
            }
        }
        if (folder.empty())
            folder = FileSystem::CurrentDirectory() + "/";
    }
    UiHost::Current().OpenWithShell(ToQt(folder));
}

int CMPage7::OnWizardNext() {
    // An index is only offered for more than one file. A single page skips straight to step 10.
    return State().fileCount > 1 ? NextTo(kMPage8) : JumpTo(kMPage10);
}

int CMPage7::OnWizardBack() {
    // The typed-text route has no confirm page, so Back returns to its naming page.
    return State().sourceKind == 2 ? BackTo(kMPage5_2) : BackTo(kMPage6);
}
