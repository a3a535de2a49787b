/*
 * Writes batch status, progress and messages to one stream as UTF-8. It tracks whether a progress
 * line is open, so that messages and the end of output begin on a fresh line.
 */
#include "cli/TerminalReporter.h"

#include "platform/CodePage.h"

std::string ForTerminal(const std::string& text) {
    return CodePage::ToUtf8Shown(text, "?");
}

TerminalReporter::TerminalReporter(std::FILE* stream, bool quiet, bool terminal)
    : m_stream(stream), m_quiet(quiet), m_terminal(terminal) {}

// The newline is written only while a progress line is open, so repeated calls add nothing.
void TerminalReporter::EndProgressLine() {
    if (m_progressShown) {
        std::fputc('\n', m_stream);
        m_progressShown = false;
    }
}

void TerminalReporter::Status(const std::string& text) {
    if (m_quiet)
        return;
    // On a terminal the progress line stands for the per-file status texts.
    if (m_terminal && m_progressShown)
        return;
    std::fprintf(m_stream, "%s\n", ForTerminal(text).c_str());
    std::fflush(m_stream);
}

// The line is redrawn in place with a carriage return and closed once done reaches total, so 5/5
// ends the line.
void TerminalReporter::Progress(int done, int total) {
    if (m_quiet || !m_terminal)
        return;
    std::fprintf(m_stream, "\r%s %d/%d", ForTerminal(CodePage::Text("正在生成文件:")).c_str(), done,
                 total);
    std::fflush(m_stream);
    m_progressShown = true;
    if (done >= total)
        EndProgressLine();
}

// Every message is counted and printed, even in quiet mode.
void TerminalReporter::Show(const std::string& text, const std::string& caption, MessageKind) {
    ++m_messages;
    EndProgressLine();
    std::fprintf(m_stream, "%s: %s\n", ForTerminal(caption).c_str(), ForTerminal(text).c_str());
    std::fflush(m_stream);
}

void TerminalReporter::Finish() {
    EndProgressLine();
}
