// Telling the user that a file they saved was not written.
#include "settings/options/WriteFailure.h"

#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"

void ReportWriteFailure(QWidget* parent, const std::string& path) {
    UiHost::Current().ShowMessage(parent, QString::fromUtf8("无法写入文件: ") + ToQt(path),
                                  QString::fromUtf8("出错"), UiHost::Icon::Error);
}
