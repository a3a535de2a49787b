#include "platform/ui/TextCodec.h"

#include "platform/CodePage.h"
#include "platform/ui/UiHost.h"

QString ToQt(const std::string& native) {
    std::string utf8;
    if (CodePage::ToUtf8(native, utf8))
        return QString::fromStdString(utf8);
    QString text;
    for (size_t pos = 0; pos < native.size();) {
        const size_t length = CodePage::CharLength(native, pos);
        if (CodePage::ToUtf8(native.substr(pos, length), utf8))
            text += QString::fromStdString(utf8);
        else
            text += QChar(QChar::ReplacementCharacter);
        pos += length;
    }
    return text;
}

bool FromQt(const QString& text, std::string& native) {
    return CodePage::FromUtf8(text.toStdString(), native);
}

bool FromQtChecked(QWidget* parent, const QString& text, std::string& native) {
    if (FromQt(text, native))
        return true;
    UiHost::Current().ShowMessage(parent, QString::fromUtf8("文本不能用当前代码页表示: ") + text,
                                  QString::fromUtf8("出错"), UiHost::Icon::Error);
    return false;
}
