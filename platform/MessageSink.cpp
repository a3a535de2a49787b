/*
 * Routes every message through one global sink pointer, which starts at a file-local sink that
 * writes to stderr. Install swaps the pointer, and Current and ShowMessage read it, so a message
 * only reaches a front end's own sink after that sink has been installed.
 */
#include "platform/MessageSink.h"

#include "platform/CodePage.h"

#include <cstdio>

namespace {

class StderrSink final : public MessageSink {
public:
    void Show(const std::string& text, const std::string& caption, MessageKind) override {
        std::fprintf(stderr, "%s: %s\n", CodePage::ToUtf8Shown(caption, "?").c_str(),
                     CodePage::ToUtf8Shown(text, "?").c_str());
    }
};

StderrSink g_stderrSink;
MessageSink* g_sink = &g_stderrSink;

} // namespace

MessageSink& MessageSink::Current() {
    return *g_sink;
}

void MessageSink::Install(MessageSink* sink) {
    // A null sink falls back to the stderr sink, so Current never hands out a null reference.
    g_sink = sink ? sink : &g_stderrSink;
}

void ShowMessage(const std::string& text, const std::string& caption, MessageKind kind) {
    MessageSink::Current().Show(text, caption, kind);
}
