#include "platform/MessageSink.h"

#include "platform/CodePage.h"

#include <cstdio>

namespace {

class StderrSink final : public MessageSink {
public:
    void Show(const std::string& text, const std::string& caption, MessageKind) override {
        std::string utf8Caption, utf8Text;
        if (!CodePage::ToUtf8(caption, utf8Caption))
            utf8Caption = caption;
        if (!CodePage::ToUtf8(text, utf8Text))
            utf8Text = text;
        std::fprintf(stderr, "%s: %s\n", utf8Caption.c_str(), utf8Text.c_str());
    }
};

StderrSink g_stderrSink;
MessageSink* g_sink = &g_stderrSink;

} // namespace

MessageSink& MessageSink::Current() {
    return *g_sink;
}

void MessageSink::Install(MessageSink* sink) {
    g_sink = sink ? sink : &g_stderrSink;
}

void ShowMessage(const std::string& text, const std::string& caption, MessageKind kind) {
    MessageSink::Current().Show(text, caption, kind);
}
