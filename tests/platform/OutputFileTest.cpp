// Creating output files: links in the place of the file, pipes that have a reader, and the
// size an input file had when it was opened.
#include "platform/InputFile.h"
#include "platform/OutputFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace testing_support;

namespace {

TEST(OutputFile, LinksAreFollowedOnlyWhenAllowed) {
    ScratchFolder scratch;
    WriteBytes("target.txt", "kept");
    std::filesystem::create_symlink("target.txt", "link.txt");
    std::filesystem::create_symlink("nowhere.txt", "dangling.txt");

    OutputFile out;
    EXPECT_FALSE(out.Create("link.txt", /*followLink=*/false));
    EXPECT_FALSE(out.Create("dangling.txt", /*followLink=*/false));
    EXPECT_EQ(ReadBytes("target.txt"), "kept");
    EXPECT_FALSE(Exists("nowhere.txt"));

    ASSERT_TRUE(out.Create("plain.txt", /*followLink=*/false));
    out.Write("new");
    EXPECT_TRUE(out.Close());
    EXPECT_EQ(ReadBytes("plain.txt"), "new");

    ASSERT_TRUE(out.Create("link.txt"));
    out.Write("through");
    EXPECT_TRUE(out.Close());
    EXPECT_EQ(ReadBytes("target.txt"), "through");
}

// A pipe is opened without waiting; once it has a reader, writes must wait for the reader
// instead of failing when the pipe is full.
TEST(OutputFile, APipeWithAReaderTakesEverything) {
    ScratchFolder scratch;
    ASSERT_EQ(mkfifo("page.html", 0644), 0);
    const int reader = ::open("page.html", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    OutputFile out;
    ASSERT_TRUE(out.Create("page.html"));
    ::fcntl(reader, F_SETFL, 0);
    size_t received = 0;
    std::thread drain([&] {
        char block[4096];
        ssize_t got = 0;
        while ((got = ::read(reader, block, sizeof block)) > 0)
            received += static_cast<size_t>(got);
    });
    const std::string text(1024 * 1024, 'x');
    out.Write(text);
    EXPECT_TRUE(out.Close());
    drain.join();
    ::close(reader);
    EXPECT_EQ(received, text.size());
}

TEST(InputFile, ReadsUpToTheEndWhateverItsSizeWasAtOpening) {
    ScratchFolder scratch;
    WriteBytes("grows.txt", "first\r\n");
    InputFile in;
    ASSERT_TRUE(in.Open("grows.txt"));
    std::string line;
    ASSERT_TRUE(in.ReadLine(line));
    EXPECT_EQ(line, "first");
    EXPECT_FALSE(in.ReadLine(line));
    EXPECT_FALSE(in.Failed());

    // A file that grew before it was read is read whole.
    WriteBytes("later.txt", "a\r\n");
    ASSERT_TRUE(in.Open("later.txt"));
    {
        OutputFile more;
        ASSERT_TRUE(more.Create("later.txt"));
        more.Write(std::string(70000, 'b') + "\r\nlast");
        ASSERT_TRUE(more.Close());
    }
    std::string all;
    while (in.ReadLine(line))
        all += line + "|";
    EXPECT_EQ(all, std::string(70000, 'b') + "|last|");
}

} // namespace
