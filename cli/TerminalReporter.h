// Status, progress and messages of merlax-batch on stderr, in UTF-8.
#pragma once

#include "engine/BatchRun.h"
#include "platform/MessageSink.h"

#include <cstdio>

/// On a terminal a progress line (pages done of pages planned) replaces the per-file status
/// lines; elsewhere every status text is a line of its own. Counts the messages shown, which
/// decide the exit status.
class TerminalReporter : public BatchObserver, public MessageSink {
public:
    /// `terminal` says whether `stream` is a terminal.
    TerminalReporter(std::FILE* stream, bool quiet, bool terminal);

    void Status(const std::string& text) override;
    void Progress(int done, int total) override;
    void Show(const std::string& text, const std::string& caption, MessageKind kind) override;

    int MessageCount() const { return m_messages; }
    /// Ends a pending progress line.
    void Finish();

private:
    void EndProgressLine();

    std::FILE* m_stream;
    bool m_quiet;
    bool m_terminal;
    bool m_progressShown = false;
    int m_messages = 0;
};

/// A code-page text as UTF-8 for the terminal; bytes that do not convert are kept as they are.
std::string ForTerminal(const std::string& text);
