#include "wizard/MPage0.h"

#include "platform/ui/PropertySheet.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

CMPage0::CMPage0(QWidget* parent)
    : PropertyPage(107, QString::fromUtf8("欢迎使用生成向导"), parent) {
    auto* heading = new QLabel(QString::fromUtf8("欢迎使用 MERLAX 生成向导!"), this);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    auto* text =
        new QLabel(QString::fromUtf8("    该向导将引导你将不同方式的文本转化为 HTML 或 XML\n"
                                     "\n"
                                     "文档,并对生成的文档使用不同的风格,以及文件分割,索引设\n"
                                     "\n"
                                     "置等."),
                   this);
    text->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(18);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addStretch(1);
    // Room for the longer pages that follow it in the wizard.
    const QFontMetrics metrics(font());
    setMinimumSize(metrics.horizontalAdvance(QString::fromUtf8("中")) * 40,
                   metrics.lineSpacing() * 16);
}

void CMPage0::OnSetActive() {
    Sheet()->SetWizardButtons(PropertySheet::kNext);
}
