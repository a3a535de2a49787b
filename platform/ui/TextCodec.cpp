/*
 * Converts engine code-page strings to and from QString through UTF-8 by way of CodePage. The
 * checked variant also tells the user through the current UI host when text cannot be held.
 */
#include "platform/ui/TextCodec.h"

#include "platform/CodePage.h"
#include "platform/ui/UiHost.h"

QString ToQt(const std::string& native) {
    return QString::fromStdString(CodePage::ToUtf8Shown(native, "\xef\xbf\xbd")); // U+FFFD
}

bool FromQt(const QString& text, std::string& native) {
    return CodePage::FromUtf8(text.toStdString(), native);
}

bool FromQtChecked(QWidget* parent, const QString& text, std::string& native) {
    if (FromQt(text, native))
        return true;
    // The message is shown with the error icon and includes the rejected text.
    UiHost::Current().ShowMessage(parent, QString::fromUtf8("文本不能用当前代码页表示: ") + text,
                                  QString::fromUtf8("出错"), UiHost::Icon::Error);
    return false;
}
