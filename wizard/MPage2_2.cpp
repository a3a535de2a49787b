// Step 2 on the typed-text route: the text itself.
#include "wizard/MPage2_2.h"

#include "platform/ui/TextCodec.h"
#include "wizard/MakeGuide.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The four buttons get ids 1003 to 1006. They connect straight to the editor's paste, cut, copy
// and clear slots, so the page needs no handlers for them.
CMPage2_2::CMPage2_2() : CGuidePage(156, Utf8("第二步:编辑输入文本")) {
    AddHeading(Utf8("第二步:编辑输入文本"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName("1019");
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Body()->addWidget(m_text, 1);
    auto* row = new QHBoxLayout;
    const char* texts[] = {"粘  贴", "剪  切", "拷  贝", "清  空"};
    QPushButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QPushButton(Utf8(texts[i]), this);
        buttons[i]->setObjectName(QString::number(1003 + i));
        row->addWidget(buttons[i]);
    }
    Body()->addLayout(row);
    connect(buttons[0], &QPushButton::clicked, m_text, &QPlainTextEdit::paste);
    connect(buttons[1], &QPushButton::clicked, m_text, &QPlainTextEdit::cut);
    connect(buttons[2], &QPushButton::clicked, m_text, &QPlainTextEdit::copy);
    connect(buttons[3], &QPushButton::clicked, m_text, &QPlainTextEdit::clear);
}

int CMPage2_2::OnWizardNext() {
    // The edit box of the original platform holds CR LF line ends, which the text keeps.
    QString text = m_text->toPlainText();
    // For example, "a\nb" becomes "a\r\nb" before conversion.
    text.replace('\n', "\r\n");
    std::string native;
    // If conversion fails, the page stays put and typedText keeps its previous value.
    if (!FromQtChecked(this, text, native))
        return -1;
    State().typedText = native;
    return NextTo(kMPage3);
}

// The typed text is not stored on Back. It stays only in the edit box until Next.
int CMPage2_2::OnWizardBack() {
    return BackTo(kMPage1);
}
