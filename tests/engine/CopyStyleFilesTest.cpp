// A style's folders and resources copied into an output folder, and paths that would leave it.
#include "engine/PageMaker.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Fixture that gives each test a scratch folder holding an empty out/ and a styles/blue/ folder;
// sources such as "logo.gif" are written by relative path, while the setup file and the output
// folder are addressed through m_folder.Path().
class CopyStyleFilesTest : public ::testing::Test {
protected:
    // Both folders must exist up front: Setup writes into styles/blue, and
    // recursive_directory_iterator in OutTree throws on a missing out/.
    CopyStyleFilesTest() {
        std::filesystem::create_directories(m_folder.Path() + "out");
        std::filesystem::create_directories(m_folder.Path() + "styles/blue");
    }

    // The setup file lies in a style folder; sources are named relative to the program
    // folder, which is the current directory.
    void Setup(const std::string& copyFileSection) {
        // Lines end in CRLF, and the [COPYFILE] keys each test passes (newdircount, dirN,
        // cpfilecount, srcN, objN) are appended after the section header.
        WriteBytes(SetupPath(), "[FILE]\r\nmodfile=page.htm\r\n[COPYFILE]\r\n" + copyFileSection);
    }
    std::string SetupPath() const { return m_folder.Path() + "styles/blue/setup.ini"; }
    std::string Out() const { return m_folder.Path() + "out/"; }
    void Run() { m_maker.CopyStyleFiles(SetupPath(), Out()); }

    // Every path under the scratch folder, relative to it.
    std::set<std::string> Tree() const {
        std::set<std::string> paths;
        // Paths relative to the scratch folder, so a test can show that nothing outside out/ was
        // added or removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.Path()))
            paths.insert(std::filesystem::relative(entry.path(), m_folder.Path()).string());
        return paths;
    }
    std::set<std::string> OutTree() const {
        std::set<std::string> paths;
        // Relative to out/, so an empty set means nothing was made there.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Out()))
            paths.insert(std::filesystem::relative(entry.path(), Out()).string());
        return paths;
    }

    // Members are built in declaration order, so the scratch folder exists before the sink and the
    // maker and outlives both; m_sink collects the messages the tests check.
    ScratchFolder m_folder;
    RecordingSink m_sink;
    CPageMaker m_maker;
};

// dir1 comes before dir2 and folders are made before files are copied, which is what lets obj1
// land in images/small.
TEST_F(CopyStyleFilesTest, CreatesFoldersThenCopiesFilesIntoThem) {
    WriteBytes("logo.gif", "GIF89a");
    std::filesystem::create_directories("res");
    WriteBytes("res/style.css", "body{}");
    Setup("newdircount=2\r\ndir1=images\r\ndir2=images/small\r\n"
          "cpfilecount=2\r\nsrc1=logo.gif\r\nobj1=images/small/logo.gif\r\n"
          "src2=res/style.css\r\nobj2=style.css\r\n");
    Run();
    EXPECT_EQ(OutTree(), (std::set<std::string>{"images", "images/small", "images/small/logo.gif",
                                                "style.css"}));
    EXPECT_EQ(ReadBytes(Out() + "images/small/logo.gif"), "GIF89a");
    EXPECT_EQ(ReadBytes(Out() + "style.css"), "body{}");
    EXPECT_TRUE(m_sink.messages.empty());
}

// Folders are made in index order and parents are not created: dir1=images/small fails while
// images is missing and is not retried after dir2 makes it.
TEST_F(CopyStyleFilesTest, NestedFolderListedBeforeItsParentIsNotMade) {
    Setup("newdircount=2\r\ndir1=images/small\r\ndir2=images\r\n");
    Run();
    EXPECT_EQ(OutTree(), (std::set<std::string>{"images"}));
}

// On the second run the existing images folder causes no message, logo.gif is overwritten by the
// longer text, and own.txt survives, so the folder is not cleared.
TEST_F(CopyStyleFilesTest, SecondRunOverwritesFilesAndKeepsFolders) {
    WriteBytes("logo.gif", "first");
    Setup("newdircount=1\r\ndir1=images\r\ncpfilecount=1\r\nsrc1=logo.gif\r\n"
          "obj1=images/logo.gif\r\n");
    Run();
    WriteBytes(Out() + "images/own.txt", "kept");
    WriteBytes("logo.gif", "second, longer");
    Run();
    EXPECT_EQ(ReadBytes(Out() + "images/logo.gif"), "second, longer");
    EXPECT_EQ(ReadBytes(Out() + "images/own.txt"), "kept");
    EXPECT_TRUE(m_sink.messages.empty());
}

// Zero, negative, non-numeric and absent counts make nothing; "1 folder" is read as 1; an
// overflowing newdircount still reaches dir7, so missing keys dir2 to dir6 are skipped rather than
// ending the loop.
TEST_F(CopyStyleFilesTest, CountsDecideWhatIsDone) {
    WriteBytes("a.css", "a");
    struct Case {
        const char* counts;
        std::set<std::string> made;
    };
    const std::vector<Case> cases = {
        {"newdircount=0\r\ncpfilecount=0\r\n", {}},
        {"newdircount=-4\r\ncpfilecount=-1\r\n", {}},
        {"newdircount=none\r\ncpfilecount=\r\n", {}},
        {"", {}},
        {"newdircount=1 folder\r\ncpfilecount=1\r\n", {"d1", "a.css"}},
        {"newdircount=99999999999\r\ncpfilecount=2147483647\r\n", {"d1", "d7", "a.css"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts);
        // Out is emptied and re-made so OutTree shows only this case's results.
        std::filesystem::remove_all(Out());
        std::filesystem::create_directories(Out());
        Setup(std::string(c.counts) + "dir1=d1\r\ndir7=d7\r\nsrc1=a.css\r\nobj1=a.css\r\n");
        Run();
        EXPECT_EQ(OutTree(), c.made);
    }
    EXPECT_TRUE(m_sink.messages.empty());
}

// Failures give no message and later steps still run; keys under [OTHER] are not read even where
// they fill gaps in [COPYFILE].
TEST_F(CopyStyleFilesTest, FailedStepsAreSilentAndTheRestGoesOn) {
    WriteBytes("b.css", "b");
    // dir2 and src1 are missing, src3 names no file, obj4 is missing, dir1 exists already,
    // obj5 lies in a folder that was not made.
    std::filesystem::create_directories(Out() + "d1");
    Setup("newdircount=3\r\ndir1=d1\r\ndir3=d3\r\n"
          "cpfilecount=5\r\nobj1=one.css\r\nsrc2=b.css\r\nobj2=two.css\r\n"
          "src3=nothing.css\r\nobj3=three.css\r\nsrc4=b.css\r\nsrc5=b.css\r\nobj5=no/five.css\r\n"
          "[OTHER]\r\ndir2=other\r\nsrc1=b.css\r\n");
    Run();
    // d1 already existed, so d3 and two.css are the only new entries.
    EXPECT_EQ(OutTree(), (std::set<std::string>{"d1", "d3", "two.css"}));
    EXPECT_TRUE(m_sink.messages.empty());
}

TEST_F(CopyStyleFilesTest, MissingSetupFileDoesNothing) {
    // The setup path lies in a folder that does not exist.
    m_maker.CopyStyleFiles(m_folder.Path() + "styles/none/setup.ini", Out());
    EXPECT_TRUE(OutTree().empty());
    EXPECT_TRUE(m_sink.messages.empty());
}

// The source carries its styles/blue/ prefix, so it is resolved from the program folder and not
// from the folder of the setup file.
TEST_F(CopyStyleFilesTest, SourceIsFoundFromTheProgramFolderWhereverTheSetupLies) {
    std::filesystem::create_directories("styles/blue/img");
    WriteBytes("styles/blue/img/bg.png", "png");
    Setup("cpfilecount=1\r\nsrc1=styles/blue/img/bg.png\r\nobj1=bg.png\r\n");
    std::filesystem::create_directories("elsewhere");
    ASSERT_TRUE(std::filesystem::exists(SetupPath()));
    Run();
    EXPECT_EQ(ReadBytes(Out() + "bg.png"), "png");
}

// Source out/self.css and object self.css are the same file; the test expects the copy to leave
// its content in place rather than emptied.
TEST_F(CopyStyleFilesTest, FileCopiedOntoItselfStaysIntact) {
    WriteBytes(Out() + "self.css", "content");
    Setup("cpfilecount=1\r\nsrc1=out/self.css\r\nobj1=self.css\r\n");
    Run();
    EXPECT_EQ(ReadBytes(Out() + "self.css"), "content");
}

// Each value is used both as dir1 and as obj1, so two refusals are reported, while dir2 and obj2
// still go ahead; ".." names the output folder's parent and "a/.." the output folder itself.
TEST_F(CopyStyleFilesTest, PathsLeavingTheOutputFolderAreRefusedAndReported) {
    WriteBytes("a.css", "a");
    // With out/a present, "a/../../x" would resolve to a sibling of the output folder.
    std::filesystem::create_directories(Out() + "a");
    const std::string absolute = m_folder.Path() + "abs";
    const std::vector<std::string> escaping = {"../x", absolute, "a/../../x", "..", "a/.."};
    for (const std::string& value : escaping) {
        SCOPED_TRACE(value);
        m_sink.messages.clear();
        Setup("newdircount=2\r\ndir1=" + value +
              "\r\ndir2=fine\r\n"
              "cpfilecount=2\r\nsrc1=a.css\r\nobj1=" +
              value + "\r\nsrc2=a.css\r\nobj2=fine.css\r\n");
        // Tree covers the whole scratch folder, so any folder or file made beside out/ would show
        // up.
        const std::set<std::string> before = Tree();
        Run();
        std::set<std::string> expected = before;
        expected.insert({"out/fine", "out/fine.css"});
        EXPECT_EQ(Tree(), expected);
        ASSERT_EQ(m_sink.messages.size(), 2u);
        for (const RecordedMessage& message : m_sink.messages) {
            // The message is the fixed text followed by the value exactly as written in the setup.
            EXPECT_EQ(message.text, CodePage::Text("风格文件路径超出输出文件夹，已拒绝: ") + value);
            EXPECT_EQ(message.caption, CodePage::Text("风格文件出错"));
        }
        // Undo this round's results so the next value starts from the same tree.
        std::filesystem::remove_all(Out() + "fine");
        std::filesystem::remove(Out() + "fine.css");
    }
}

// Names in the code page reach the file system as UTF-8.
class CopyStyleFilesNamesTest : public CopyStyleFilesTest,
                                public ::testing::WithParamInterface<Encoding> {};

// Out() is passed encoded as well, so both the output folder and the names read from the setup go
// through the code page before reaching the disk.
TEST_P(CopyStyleFilesNamesTest, NamesInTheCodePage) {
    CodePageScope codePage(GetParam());
    std::filesystem::create_directories("资源");
    WriteBytes("资源/标志.gif", "gif");
    Setup(Encode(GetParam(), "newdircount=1\r\ndir1=图片\r\ncpfilecount=1\r\n"
                             "src1=资源/标志.gif\r\nobj1=图片/标志.gif\r\n"));
    m_maker.CopyStyleFiles(SetupPath(), Encode(GetParam(), Out()));
    EXPECT_EQ(ReadBytes(Out() + "图片/标志.gif"), "gif");
}

// Each test runs once under GBK and once under UTF-8, named by EncodingName.
INSTANTIATE_TEST_SUITE_P(CodePages, CopyStyleFilesNamesTest,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

} // namespace
