/*
 * Maps a message kind to a host icon, converts both texts from the code page, and passes them to
 * the current host.
 */
#include "platform/ui/UiMessageSink.h"

#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"

void UiMessageSink::Show(const std::string& text, const std::string& caption, MessageKind kind) {
    UiHost::Icon icon = UiHost::Icon::Error;
    // Any kind other than Warning or Information shows the error icon.
    if (kind == MessageKind::Warning)
        icon = UiHost::Icon::Warning;
    else if (kind == MessageKind::Information)
        icon = UiHost::Icon::Information;
    UiHost::Current().ShowMessage(m_parent, ToQt(text), ToQt(caption), icon);
}
