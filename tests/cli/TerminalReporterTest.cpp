// What merlax-batch prints of a run: status lines, the progress line, messages.
#include "cli/TerminalReporter.h"

#include "support/TestSupport.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Printed drives one reporter through a fixed run (statuses, a progress count of two, one error
// message, a GBK final status) and returns the stream's bytes, so each call differs only in the
// quiet and terminal flags.
std::string Printed(bool quiet, bool terminal) {
    std::FILE* stream = std::tmpfile();
    TerminalReporter reporter(stream, quiet, terminal);
    const std::string gbkStatus = "\xcd\xea\xb3\xc9"; // 完成
    reporter.Status("scan");
    reporter.Progress(0, 2);
    reporter.Status("page a");
    reporter.Progress(1, 2);
    reporter.Show("\xb3\xf6\xb4\xed", "cap", MessageKind::Error); // 出错
    reporter.Status("page b");
    reporter.Progress(2, 2);
    reporter.Status(gbkStatus);
    reporter.Finish();
    // Only the Show call counts as a message; status and progress lines do not.
    EXPECT_EQ(reporter.MessageCount(), 1);
    // Writing and then reading the same stream needs a flush and a reposition in between, so
    // rewind comes before the fgetc loop.
    std::fflush(stream);
    std::rewind(stream);
    std::string text;
    for (int c; (c = std::fgetc(stream)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(stream);
    return text;
}

TEST(TerminalReporter, PrintsWhatEachKindOfOutputNeeds) {
    CodePageScope gbk(Encoding::Gbk);
    EXPECT_EQ(Printed(false, false), "scan\npage a\ncap: 出错\npage b\n完成\n");
    EXPECT_EQ(Printed(true, false), "cap: 出错\n");
    // With a terminal, progress rewrites one line after "\r", and "page a", given while that line
    // is open, is not printed at all.
    EXPECT_EQ(Printed(false, true), "scan\n\r正在生成文件: 0/2\r正在生成文件: 1/2\ncap: 出错\n"
                                    "page b\n\r正在生成文件: 2/2\n完成\n");
}

TEST(TerminalReporter, KeepsWhatDoesNotConvert) {
    CodePageScope gbk(Encoding::Gbk);
    EXPECT_EQ(ForTerminal("a\xb3\xf6\xff"), "a出?");
}

} // namespace
