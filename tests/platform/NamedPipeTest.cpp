// Named pipes where files are expected: opening never waits for the other end.
#include "platform/InputFile.h"
#include "platform/OutputFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testing_support;

namespace {

TEST(NamedPipe, ReadingOneWithoutAWriterGivesAnEmptyText) {
    ScratchFolder scratch;
    ASSERT_EQ(mkfifo("pipe.txt", 0644), 0);
    InputFile in;
    ASSERT_TRUE(in.Open("pipe.txt"));
    std::string line;
    EXPECT_FALSE(in.ReadLine(line));
    EXPECT_FALSE(in.Failed());
}

TEST(NamedPipe, WritingOneWithoutAReaderFailsAtOnce) {
    ScratchFolder scratch;
    ASSERT_EQ(mkfifo("page.html", 0644), 0);
    OutputFile out;
    EXPECT_FALSE(out.Create("page.html"));
}

} // namespace
