// Blocks written by a thread: their order, direct writes between them, failed writes.
#include "platform/BackgroundWriter.h"

#include "platform/OutputFile.h"
#include "support/TestSupport.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Bytes that differ from block to block and within one, so a lost, doubled or swapped block
// shows.
std::string Pattern(size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes[i] = static_cast<char>(seed >> 16);
    }
    return bytes;
}

struct Step {
    bool direct; ///< Written to the file directly after a drain, not as a block.
    size_t size;
};

TEST(BackgroundWriter, KeepsTheOrderOfBlocksAndOfDirectWrites) {
    ScratchFolder scratch;
    constexpr size_t kBlock = 1000;
    struct Case {
        const char* name;
        size_t blocks;
        std::vector<Step> steps;
    };
    // More blocks than the writer has, so that blocks are reused; sizes below and above the
    // file's own buffer for the direct writes.
    const Case cases[] = {
        {"blocks only", 2, {{false, 1}, {false, kBlock}, {false, 0}, {false, 7}, {false, kBlock}}},
        {"one block", 1, {{false, 10}, {false, 20}, {false, kBlock}, {false, 30}}},
        {"direct between blocks",
         3,
         {{true, 5},
          {false, kBlock},
          {false, 3},
          {true, 1},
          {false, 999},
          {true, OutputFile::kBufferSize + 1},
          {false, 1},
          {true, 2}}},
        {"many blocks", 4, std::vector<Step>(200, Step{false, 777})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutputFile file;
        ASSERT_TRUE(file.Create("out.bin"));
        std::string expected = "head";
        file.Write("head");
        {
            BackgroundWriter writer(file, kBlock, c.blocks);
            unsigned seed = 1;
            for (const Step& step : c.steps) {
                const std::string bytes = Pattern(step.size, seed++);
                expected += bytes;
                if (step.direct) {
                    writer.Drain();
                    file.Write(bytes);
                } else {
                    std::memcpy(writer.Block(), bytes.data(), bytes.size());
                    writer.Submit(bytes.size());
                }
            }
            // Blocks still queued at destruction are written before the thread ends.
        }
        file.Write("tail");
        expected += "tail";
        ASSERT_TRUE(file.Close());
        EXPECT_EQ(ReadBytes("out.bin"), expected);
    }
}

TEST(BackgroundWriter, AFailedWriteMakesCloseFail) {
    ScratchFolder scratch;
    OutputFile file;
    ASSERT_TRUE(file.Create("out.bin"));
    {
        // As a full disk would, the thread's second block fails; the rest must not wait.
        FileSizeLimit limit(150000);
        BackgroundWriter writer(file, 100000, 2);
        for (int i = 0; i < 10; ++i) {
            std::memset(writer.Block(), 'x', 100000);
            writer.Submit(100000);
        }
        writer.Drain();
        EXPECT_TRUE(file.Failed());
    }
    EXPECT_FALSE(file.Close());
}

} // namespace
