// The controls and the menu of the main window.
#include "app/MainDlg.h"

#include "app/ProgramIcon.h"
#include "platform/ui/ClickableLabel.h"
#include "platform/ui/ControlNames.h"

#include <QAction>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// The label is named by its numeric id and shows plain text, so summary text is never taken as
// rich text.
QLabel* SummaryLabel(int id, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(id));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // 338 dialog units wide and at least three lines high.
    const QFontMetrics metrics(label->font());
    // The width is 42 advances of a full-width character; 14-pixel glyphs, for example, give 588
    // pixels.
    label->setMinimumWidth(metrics.horizontalAdvance(Utf8("中")) * 42);
    label->setMinimumHeight(metrics.lineSpacing() * 3);
    return label;
}

// A clickable label whose click runs `action` like a posted command: the click finishes
// before the window that the action opens.
ClickableLabel* Clickable(int id, const char* text, QDialog* owner, std::function<void()> action) {
    auto* label = new ClickableLabel(Utf8(text), owner);
    label->setObjectName(QString::number(id));
    // Because `owner` is the context object, the connection ends when the owner is destroyed.
    QObject::connect(label, &ClickableLabel::clicked, owner, std::move(action),
                     Qt::QueuedConnection);
    return label;
}

} // namespace

// Lays out the window from top to bottom: the menu bar, the two folder rows, the group of
// summaries with Save and Load, and then the status cell beside Generate. It also sets the member
// widget pointers that every handler uses, so it must run before OnInitDialog.
void CMainDlg::BuildControls() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(14, 10, 14, 12);
    root->setSpacing(12);
    root->setMenuBar(BuildMenu());

    auto* folders = new QGridLayout;
    folders->setHorizontalSpacing(8);
    folders->setVerticalSpacing(8);
    m_input = new QLineEdit(this);
    m_input->setObjectName("1001");
    m_output = new QLineEdit(this);
    m_output->setObjectName("1002");
    auto* browseInput = new QPushButton(Utf8("浏    览"), this);
    browseInput->setObjectName("1003");
    auto* browseOutput = new QPushButton(Utf8("浏    览"), this);
    browseOutput->setObjectName("1004");
    // The browse buttons never become the default when focused, so Enter keeps pressing Generate.
    for (QPushButton* button : {browseInput, browseOutput})
        button->setAutoDefault(false);
    folders->addWidget(new QLabel(Utf8("输入文件夹:"), this), 0, 0);
    folders->addWidget(m_input, 0, 1);
    folders->addWidget(browseInput, 0, 2);
    folders->addWidget(new QLabel(Utf8("输出文件夹:"), this), 1, 0);
    folders->addWidget(m_output, 1, 1);
    folders->addWidget(browseOutput, 1, 2);
    // Only the field column grows when the window widens.
    folders->setColumnStretch(1, 1);
    root->addLayout(folders);
    // Both buttons share OnBrowse, which writes into the field passed here.
    connect(browseInput, &QPushButton::clicked, this, [this] { OnBrowse(m_input); });
    connect(browseOutput, &QPushButton::clicked, this, [this] { OnBrowse(m_output); });

    auto* current = new QGroupBox(Utf8("当前设置:"), this);
    auto* summaries = new QGridLayout(current);
    summaries->setHorizontalSpacing(14);
    summaries->setVerticalSpacing(10);
    summaries->setContentsMargins(12, 12, 12, 10);
    // The labels are created with the dialog as parent. Adding them to the group's layout below
    // reparents them into the group box.
    m_styleSummary = SummaryLabel(1034, this);
    m_cutSummary = SummaryLabel(1035, this);
    m_indexSummary = SummaryLabel(1036, this);
    m_otherSummary = SummaryLabel(1037, this);
    // Each row pairs a clickable caption with the command that opens its settings page and with
    // the summary that the command refreshes. The ids match the menu's, so both routes go through
    // OnCommand.
    const struct {
        int id;
        const char* text;
        int command;
        QLabel* summary;
    } rows[] = {{1010, "风格设置:", 143, m_styleSummary},
                {1015, "文件分割:", 150, m_cutSummary},
                {1016, "索引文件:", 151, m_indexSummary},
                {1017, "其它设置:", 152, m_otherSummary}};
    int row = 0;
    for (const auto& entry : rows) {
        // The command is copied out so that the lambda holds an int rather than a reference into
        // this local table.
        const int command = entry.command;
        summaries->addWidget(
            Clickable(entry.id, entry.text, this, [this, command] { OnCommand(command); }), row, 0,
            Qt::AlignTop);
        summaries->addWidget(entry.summary, row, 1);
        ++row;
    }
    summaries->setColumnStretch(1, 1);
    auto* saveLoad = new QHBoxLayout;
    saveLoad->setSpacing(18);
    saveLoad->addStretch(1);
    saveLoad->addWidget(Clickable(1007, "保  存", this, [this] { OnSave(); }));
    saveLoad->addWidget(Clickable(1009, "载  入", this, [this] { OnLoad(); }));
    // Save and Load take the row after the four summaries and span both columns.
    summaries->addLayout(saveLoad, row, 0, 1, 2);
    root->addWidget(current, 1);

    // The progress bar lies over the status line.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    auto* statusCell = new QGridLayout;
    m_status = new QLabel(Utf8("就绪"), this);
    m_status->setObjectName("1008");
    m_status->setTextFormat(Qt::PlainText);
    m_status->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A long file name in the status must not widen the window while a run goes.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_status->setMinimumWidth(QFontMetrics(m_status->font()).horizontalAdvance(Utf8("中")) * 24);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName("1014");
    statusCell->addWidget(m_status, 0, 0);
    // The bar shares cell (0,0) with the status label and covers it. OnInitDialog hides the bar,
    // which uncovers the label.
    statusCell->addWidget(m_progress, 0, 0);
    bottom->addLayout(statusCell, 1);
    m_generate = new QPushButton(Utf8("生      成"), this);
    m_generate->setObjectName("1005");
    m_generate->setDefault(true);
    // The button is 40 pixels wider and 8 pixels taller than its caption needs.
    m_generate->setMinimumWidth(m_generate->sizeHint().width() + 40);
    m_generate->setMinimumHeight(m_generate->sizeHint().height() + 8);
    QFont bold = m_generate->font();
    bold.setBold(true);
    m_generate->setFont(bold);
    // The status panel matches the button's height, so the bottom row lines up.
    m_status->setMinimumHeight(m_generate->minimumHeight());
    bottom->addWidget(m_generate);
    root->addLayout(bottom);
    connect(m_generate, &QPushButton::clicked, this, [this] { OnGenerate(); });

    setWindowIcon(ProgramIcon());
}

// Builds the three popups from a table in which id 0 marks a separator. Every other entry becomes
// an action, named by its id, that sends that id to OnCommand.
QMenuBar* CMainDlg::BuildMenu() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("129");
    const struct {
        const char* popup;
        std::initializer_list<std::pair<int, const char*>> items;
    } popups[] = {
        {"文件(&F)", {{130, "生成向导(&D)"}, {0, nullptr}, {131, "退出(&X)"}}},
        {"设置(&S)",
         {{144, "设置索引(&D)"},
          {0, nullptr},
          {143, "风格设置(&T)"},
          {150, "分割设置(&F)"},
          {151, "索引设置(&N)"},
          {152, "其他设置(&O)"}}},
        {"帮助(&H)",
         {{147, "关于(&A)"}, {0, nullptr}, {170, "帮助主题(&O)"}, {171, "软件主页(&W)"}}},
    };
    for (const auto& popup : popups) {
        QMenu* menu = bar->addMenu(Utf8(popup.popup));
        for (const auto& [id, text] : popup.items) {
            if (id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(Utf8(text));
            action->setObjectName(QString::number(id));
            // `id = id` copies the structured binding into the lambda, because before C++20 a
            // structured binding cannot be captured directly.
            connect(action, &QAction::triggered, this, [this, id = id] { OnCommand(id); });
        }
    }
    return bar;
}
