// Option blocks of source templates rewritten from a style's option set.
#include "engine/PageMaker.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// The end line every block built here closes with. Tests compare against it to show when an end
// line is copied into the output as plain text and when it is consumed.
const std::string kEnd = "</MERLAX type=\"set\">";

// A start line with the given attributes, the body, and an end line.
std::string Block(const std::string& attributes, const std::string& body) {
    // The attributes follow `type="set" ` on the start line, so every block built here is a set
    // block. The body must carry its own trailing newline because the end line follows it
    // directly. Inputs use bare LF so that the CRLF expected in outputs shows the conversion.
    return "<MERLAX type=\"set\" " + attributes + ">\n" + body + kEnd + "\n";
}

// A single template/output pair, numbered from 1: tpl.htm is processed into out.htm.
const std::string kOnePair = "besetfilecount=1\r\nsetfile1=tpl.htm\r\noutfile1=out.htm\r\n";

// The default option set. Sections set1 to set8 hold non-empty values and drive the shown side of
// conditions. Set10 to set16 hold zero or empty values for the other side, and set16's select=5
// has no matching title in kDescription. Graves inside show, edit and text values let the action
// tests check where a grave becomes a line break.
const std::string kOptions = "[GLOBE]\r\noptionscount=16\r\n"
                             "[set1]\r\ntype=radio\r\nchecked=2\r\nshow=R2\r\n"
                             "[set2]\r\ntype=checkbox\r\nchecked=1\r\nshow=on\r\n"
                             "[set3]\r\ntype=edit\r\nedit=hel`lo\r\nshow=<b>hi`there</b>\r\n"
                             "[set4]\r\ntype=textarea\r\ntext=a`b\r\nshow=T:a`b\r\n"
                             "[set5]\r\ntype=file\r\nfilename=my`pic.gif\r\nshow=F\r\n"
                             "[set6]\r\ntype=color\r\ncolor=FF0000\r\nshow=C\r\n"
                             "[set7]\r\ntype=select\r\nselect=1\r\nshow=S`1\r\n"
                             "[set8]\r\ntype=font\r\nface=Arial\r\nsize=120\r\ncolor=#FF0000\r\n"
                             "underline=TRUE\r\nitalic=FALSE\r\nshow=x\r\n"
                             "[set10]\r\ntype=checkbox\r\nchecked=0\r\n"
                             "[set11]\r\ntype=edit\r\nedit=\r\n"
                             "[set12]\r\ntype=textarea\r\ntext=\r\n"
                             "[set13]\r\ntype=file\r\nfilename=\r\n"
                             "[set14]\r\ntype=color\r\ncolor=\r\n"
                             "[set15]\r\ntype=font\r\nface=\r\n"
                             "[set16]\r\ntype=select\r\nselect=5\r\n";

// Written to desc.ini, which the style names as its optionset. Set7's select=1 picks title1 "One"
// for showtitle. Set16 has only title0, so its select=5 finds no title.
const std::string kDescription = "[set7]\r\ntype=select\r\ntitle0=Zero\r\ntitle1=One\r\n"
                                 "[set16]\r\ntitle0=Zero\r\n";

// Each test runs inside m_folder and relies on relative names. FolderNames lists "." and expects
// exactly the files a test wrote, so the working folder must be the scratch folder.
class ApplyOptionsTest : public ::testing::Test {
protected:
    // A test that expects a recorded message must clear the sink before it ends, or this check
    // fails.
    void TearDown() override { EXPECT_TRUE(m_sink.messages.empty()); }

    // The style names desc.ini as optionset and opts.ini as defaultoptionset. The setopt text
    // lands under [SETOPT] and carries the pair count and the setfileN/outfileN keys.
    void WriteStyle(const std::string& setopt) {
        WriteBytes("style.ini", "[FILE]\r\noptionset=desc.ini\r\ndefaultoptionset=opts.ini\r\n"
                                "[SETOPT]\r\n" +
                                    setopt);
    }

    // Writes every input but does not run. Tests that must change a file between setup and run,
    // such as removing opts.ini, call this and then Run.
    void Prepare(const std::string& templateText, const std::string& options = kOptions) {
        WriteStyle(kOnePair);
        WriteBytes("opts.ini", options);
        WriteBytes("desc.ini", kDescription);
        WriteBytes("tpl.htm", templateText);
    }

    // Uses a fresh CPageMaker for every run. It reads out.htm as raw bytes so line ends are
    // compared byte for byte.
    std::string Run() {
        CPageMaker().ApplyOptions("style.ini");
        return ReadBytes("out.htm");
    }

    std::string Apply(const std::string& templateText, const std::string& options = kOptions) {
        Prepare(templateText, options);
        return Run();
    }

    // Sorted because std::filesystem gives no iteration order. The listing proves that no stray
    // output or temporary file is left behind.
    static std::vector<std::string> FolderNames() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchFolder m_folder;
    RecordingSink m_sink;
};

// shown means the body line appears between "before" and "after".
struct ConditionCase {
    const char* attributes;
    bool shown;
};

// Walks every kind through its conditions. A radio checkedid is compared as written: "02" fails
// against checked=2. A missing or unknown condition hides the block, and so does a condition from
// another kind's vocabulary (checked on edit, notnull on select). For an absent section (setid
// 99), radio unchecked and edit notnull show, while both checkbox conditions hide. Select with
// condition "no" always shows. The unknown kind "slider" and a missing id both hide.
TEST_F(ApplyOptionsTest, ConditionDecidesEveryKind) {
    const ConditionCase cases[] = {
        {R"(id="radio" setid="1" condition="checked" checkedid="2")", true},
        {R"(id="radio" setid="1" condition="checked" checkedid="1")", false},
        {R"(id="radio" setid="1" condition="checked" checkedid="3")", false},
        {R"(id="radio" setid="1" condition="checked" checkedid="02")", false},
        {R"(id="radio" setid="1" condition="unchecked" checkedid="1")", true},
        {R"(id="radio" setid="1" condition="unchecked" checkedid="2")", false},
        {R"(id="radio" setid="1" condition="yes" checkedid="2")", false},
        {R"(id="radio" setid="1" checkedid="2")", false},
        {R"(id="radio" setid="99" condition="unchecked" checkedid="1")", true},
        {R"(id="checkbox" setid="2" condition="checked")", true},
        {R"(id="checkbox" setid="2" condition="unchecked")", false},
        {R"(id="checkbox" setid="10" condition="checked")", false},
        {R"(id="checkbox" setid="10" condition="unchecked")", true},
        {R"(id="checkbox" setid="99" condition="checked")", false},
        {R"(id="checkbox" setid="99" condition="unchecked")", false},
        {R"(id="edit" setid="3" condition="notnull")", true},
        {R"(id="edit" setid="3" condition="isnull")", false},
        {R"(id="edit" setid="11" condition="notnull")", false},
        {R"(id="edit" setid="11" condition="isnull")", true},
        {R"(id="edit" setid="99" condition="notnull")", true},
        {R"(id="edit" setid="99" condition="isnull")", false},
        {R"(id="edit" setid="3" condition="checked")", false},
        {R"(id="textarea" setid="4" condition="notnull")", true},
        {R"(id="textarea" setid="4" condition="isnull")", false},
        {R"(id="textarea" setid="12" condition="notnull")", false},
        {R"(id="textarea" setid="12" condition="isnull")", true},
        {R"(id="file" setid="5" condition="notnull")", true},
        {R"(id="file" setid="5" condition="isnull")", false},
        {R"(id="file" setid="13" condition="notnull")", false},
        {R"(id="file" setid="13" condition="isnull")", true},
        {R"(id="color" setid="6" condition="notnull")", true},
        {R"(id="color" setid="6" condition="isnull")", false},
        {R"(id="color" setid="14" condition="notnull")", false},
        {R"(id="color" setid="14" condition="isnull")", true},
        {R"(id="select" setid="7" condition="checked" checkedid="1")", true},
        {R"(id="select" setid="7" condition="checked" checkedid="0")", false},
        {R"(id="select" setid="7" condition="unchecked" checkedid="0")", true},
        {R"(id="select" setid="7" condition="unchecked" checkedid="1")", false},
        {R"(id="select" setid="7" condition="no")", true},
        {R"(id="select" setid="99" condition="no")", true},
        {R"(id="select" setid="7" condition="notnull")", false},
        {R"(id="font" setid="8" condition="notnull")", true},
        {R"(id="font" setid="8" condition="isnull")", false},
        {R"(id="font" setid="15" condition="notnull")", false},
        {R"(id="font" setid="15" condition="isnull")", true},
        {R"(id="slider" setid="3" condition="notnull")", false},
        {R"(setid="3" condition="notnull")", false},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Apply rewrites all inputs, so each case starts from the same files and only the template
        // differs.
        const std::string out =
            Apply("before\n" + Block(std::string(c.attributes) + " action=\"showthis\"", "body\n") +
                  "after\n");
        // In both branches the start and end lines never reach the output. The surrounding plain
        // lines are copied with LF turned into CRLF.
        EXPECT_EQ(out, c.shown ? "before\r\nbody\r\nafter\r\n" : "before\r\nafter\r\n");
    }
}

struct ActionCase {
    const char* attributes;
    std::string output;
};

// showthis copies the body, while value actions write a value instead. Graves turn into line
// breaks for showdisplay, showedit and showtext, e.g. show=<b>hi`there</b> gives
// "<b>hi\r\nthere</b>". showfile keeps the grave in my`pic.gif and prefixes a color with '#', so
// FF0000 gives #FF0000. Font showhtml and showcss format face, size and color. showhtmltag wraps
// the copied body in FONT and U because set8 has underline=TRUE and italic=FALSE.
TEST_F(ApplyOptionsTest, ActionWritesCopyOrValue) {
    const std::string copy = "body1\r\nbody2\r\n";
    const ActionCase cases[] = {
        {R"(id="radio" setid="1" condition="checked" checkedid="2" action="showthis")", copy},
        {R"(id="checkbox" setid="2" condition="checked" action="showthis")", copy},
        {R"(id="edit" setid="3" condition="notnull" action="showthis")", copy},
        {R"(id="edit" setid="3" condition="notnull" action="showdisplay")",
         "<b>hi\r\nthere</b>\r\n"},
        {R"(id="edit" setid="3" condition="notnull" action="showedit")", "hel\r\nlo\r\n"},
        // The first action in test order wins, wherever it stands in the line.
        {R"(id="edit" setid="3" condition="notnull" action="showedit" action="showdisplay")",
         "<b>hi\r\nthere</b>\r\n"},
        {R"(id="edit" setid="3" condition="notnull" action="showdisplay" action="showthis")", copy},
        {R"(id="edit" setid="99" condition="notnull" action="showedit")", "\x02\r\n"},
        {R"(id="textarea" setid="4" condition="notnull" action="showthis")", copy},
        {R"(id="textarea" setid="4" condition="notnull" action="showdisplay")", "T:a\r\nb\r\n"},
        {R"(id="textarea" setid="4" condition="notnull" action="showtext")", "a\r\nb\r\n"},
        {R"(id="file" setid="5" condition="notnull" action="showthis")", copy},
        {R"(id="file" setid="5" condition="notnull" action="showfile")", "my`pic.gif\r\n"},
        {R"(id="color" setid="6" condition="notnull" action="showthis")", copy},
        {R"(id="color" setid="6" condition="notnull" action="showfile")", "#FF0000\r\n"},
        {R"(id="select" setid="7" condition="no" action="showthis")", copy},
        {R"(id="select" setid="7" condition="no" action="showdisplay")", "S`1\r\n"},
        {R"(id="select" setid="7" condition="no" action="showcheckedid")", "1\r\n"},
        {R"(id="select" setid="7" condition="no" action="showtitle")", "One\r\n"},
        {R"(id="select" setid="7" condition="no" action="showtitle" action="showcheckedid")",
         "1\r\n"},
        {R"(id="select" setid="16" condition="no" action="showtitle")", "\x02\r\n"},
        {R"(id="font" setid="8" condition="notnull" action="showthis")", copy},
        {R"(id="font" setid="8" condition="notnull" action="showhtml")",
         "face=\"Arial\" size=\"120\" color=\"#FF0000\"\r\n"},
        {R"(id="font" setid="8" condition="notnull" action="showcss")",
         "font-family:Arial; font-size:120; color:#FF0000;\r\n"},
        {R"(id="font" setid="8" condition="notnull" action="showcss" action="showhtml")",
         "face=\"Arial\" size=\"120\" color=\"#FF0000\"\r\n"},
        {R"(id="font" setid="8" condition="notnull" action="showhtmltag")",
         "<FONT face=\"Arial\" size=\"120\" color=\"#FF0000\"><U>\r\n" + copy + "</U></FONT>\r\n"},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Every block is followed by "after", so the output also shows that processing resumes
        // after the block's end line.
        EXPECT_EQ(Apply(Block(c.attributes, "body1\nbody2\n") + "after\n"), c.output + "after\r\n");
    }
}

struct FallThroughCase {
    const char* attributes;
    bool keepsLines;
};

// A shown block whose action its kind does not handle follows one of two paths. For radio,
// checkbox, file and color the lines after the start line, end line included, are copied as plain
// text. For edit, textarea, select and font the whole block is dropped. E.g. radio with
// showdisplay keeps "b" and the end line.
TEST_F(ApplyOptionsTest, ShownBlockWithoutActionOfItsKind) {
    const FallThroughCase cases[] = {
        {R"(id="radio" setid="1" condition="checked" checkedid="2")", true},
        {R"(id="radio" setid="1" condition="checked" checkedid="2" action="showdisplay")", true},
        {R"(id="checkbox" setid="2" condition="checked")", true},
        {R"(id="file" setid="5" condition="notnull")", true},
        {R"(id="file" setid="5" condition="notnull" action="showdisplay")", true},
        {R"(id="color" setid="6" condition="notnull")", true},
        {R"(id="edit" setid="3" condition="notnull")", false},
        {R"(id="edit" setid="3" condition="notnull" action="showfile")", false},
        {R"(id="textarea" setid="4" condition="notnull" action="showedit")", false},
        {R"(id="select" setid="7" condition="no")", false},
        {R"(id="font" setid="8" condition="notnull" action="showdisplay")", false},
    };
    for (const FallThroughCase& c : cases) {
        SCOPED_TRACE(c.attributes);
        const std::string out = Apply("a\n" + Block(c.attributes, "b\n") + "c\n");
        // The start line disappears either way; only the keeping kinds leave the end line in
        // place.
        EXPECT_EQ(out, c.keepsLines ? "a\r\nb\r\n" + kEnd + "\r\nc\r\n" : "a\r\nc\r\n");
    }
}

// opened follows the FONT start tag on its line; closing is written after the body.
struct FontTagCase {
    const char* underline;
    const char* italic;
    const char* opened;
    const char* closing;
};

// Only the exact uppercase TRUE turns a tag on; "true", "True" and missing keys give none. U opens
// before EM and closes after it, so the tags nest. The FONT attributes come from set1's face, size
// and color in every case.
TEST_F(ApplyOptionsTest, HtmlTagFramesBlockWithFontTags) {
    const FontTagCase cases[] = {
        {"TRUE", "TRUE", "<U><EM>", "</EM></U></FONT>"},
        {"TRUE", "FALSE", "<U>", "</U></FONT>"},
        {"FALSE", "TRUE", "<EM>", "</EM></FONT>"},
        {"FALSE", "FALSE", "", "</FONT>"},
        {"true", "True", "", "</FONT>"},
        {nullptr, nullptr, "", "</FONT>"},
    };
    for (const FontTagCase& c : cases) {
        SCOPED_TRACE(std::string(c.underline ? c.underline : "-") + "/" +
                     (c.italic ? c.italic : "-"));
        std::string options = "[set1]\r\ntype=font\r\nface=Song\r\nsize=12\r\ncolor=#00FF00\r\n";
        // With nullptr both keys are left out of the section entirely.
        if (c.underline)
            options += std::string("underline=") + c.underline + "\r\nitalic=" + c.italic + "\r\n";
        const std::string out = Apply(
            Block(R"(id="font" setid="1" condition="notnull" action="showhtmltag")", "x\ny\n"),
            options);
        EXPECT_EQ(out, std::string("<FONT face=\"Song\" size=\"12\" color=\"#00FF00\">") +
                           c.opened + "\r\nx\r\ny\r\n" + c.closing + "\r\n");
    }
}

// Read against the blocks in order: e2, r1, c1 and c2 vanish. So with the set unreadable, isnull,
// radio checked and both checkbox conditions are false, while notnull and radio unchecked hold.
// Value actions write the same marker byte as the value, color still gets its '#', and the font
// tag opens neither U nor EM.
TEST_F(ApplyOptionsTest, MissingOptionSetGivesNotLoadedMarker) {
    Prepare(Block(R"(id="edit" setid="3" condition="notnull" action="showthis")", "e1\n") +
            Block(R"(id="edit" setid="3" condition="isnull" action="showthis")", "e2\n") +
            Block(R"(id="edit" setid="3" condition="notnull" action="showedit")", "e3\n") +
            Block(R"(id="radio" setid="1" condition="checked" checkedid="1" action="showthis")",
                  "r1\n") +
            Block(R"(id="radio" setid="1" condition="unchecked" checkedid="1" action="showthis")",
                  "r2\n") +
            Block(R"(id="checkbox" setid="2" condition="checked" action="showthis")", "c1\n") +
            Block(R"(id="checkbox" setid="2" condition="unchecked" action="showthis")", "c2\n") +
            Block(R"(id="select" setid="7" condition="no" action="showcheckedid")", "s1\n") +
            Block(R"(id="select" setid="7" condition="no" action="showtitle")", "s2\n") +
            Block(R"(id="color" setid="6" condition="notnull" action="showfile")", "k\n") +
            Block(R"(id="font" setid="8" condition="notnull" action="showhtmltag")", "f\n"));
    // Prepare always writes opts.ini, so it is removed here. The style still names it and desc.ini
    // stays readable.
    std::filesystem::remove("opts.ini");
    EXPECT_EQ(Run(), "e1\r\n"
                     "\x01\r\n"
                     "r2\r\n"
                     "\x01\r\n"
                     // The title is looked up under "title" plus the marker: not found.
                     "\x02\r\n"
                     "#\x01\r\n"
                     "<FONT face=\"\x01\" size=\"\x01\" color=\"\x01\">\r\nf\r\n</FONT>\r\n");
}

struct LayoutCase {
    const char* name;
    std::string input;
    std::string output;
};

TEST_F(ApplyOptionsTest, BlockBoundaries) {
    // Set3 holds a non-empty edit value, so this start line always shows its body.
    const std::string shown = R"(id="edit" setid="3" condition="notnull" action="showthis")";
    // The same set with isnull, so this block is always dropped.
    const std::string hidden = R"(id="edit" setid="3" condition="isnull" action="showthis")";
    // Leaves off the newline so a case can put text after the start tag on the same line.
    auto start = [](const std::string& attributes) {
        return "<MERLAX type=\"set\" " + attributes + ">";
    };
    // Text sharing a start or end line is dropped with that line. Blocks do not nest: inside a
    // shown block a second start line is copied, and the first end line closes the outer block.
    // Inside a dropped block the inner start line is discarded as well. In both, a later end line
    // is plain text, as is an end line with no open block. A start line containing the end text
    // does not close itself. A block without an end line runs to end of file, where font tags
    // still close. A type other than set is copied verbatim.
    const LayoutCase cases[] = {
        {"text sharing start and end lines vanishes",
         "x" + start(shown) + "y\nbody\nz" + kEnd + "w\nafter\n", "body\r\nafter\r\n"},
        {"start line holding the end text, shown",
         start(shown) + kEnd + "\nbody\n" + kEnd + "\nafter\n", "body\r\nafter\r\n"},
        {"start line holding the end text, dropped",
         start(hidden) + kEnd + "\nbody\n" + kEnd + "\nafter\n", "after\r\n"},
        {"start line inside a shown block is copied",
         start(shown) + "\nin1\n" + start(hidden) + "\nin2\n" + kEnd + "\nout\n" + kEnd +
             "\nlast\n",
         "in1\r\n" + start(hidden) + "\r\nin2\r\nout\r\n" + kEnd + "\r\nlast\r\n"},
        {"start line inside a dropped block is discarded",
         start(hidden) + "\nin1\n" + start(shown) + "\nin2\n" + kEnd + "\nout\n" + kEnd +
             "\nlast\n",
         "out\r\n" + kEnd + "\r\nlast\r\n"},
        {"end line outside a block is ordinary", "a\nx" + kEnd + "y\nb\n",
         "a\r\nx" + kEnd + "y\r\nb\r\n"},
        {"shown block without end line runs to the end", "a\n" + start(shown) + "\nb\nc",
         "a\r\nb\r\nc\r\n"},
        {"dropped block without end line runs to the end", "a\n" + start(hidden) + "\nb\nc",
         "a\r\n"},
        {"value block without end line runs to the end",
         "a\n" + start(R"(id="color" setid="6" condition="notnull" action="showfile")") + "\nb\n",
         "a\r\n#FF0000\r\n"},
        {"font tags close at the end of the file",
         start(R"(id="font" setid="8" condition="notnull" action="showhtmltag")") + "\nb\n",
         "<FONT face=\"Arial\" size=\"120\" color=\"#FF0000\"><U>\r\nb\r\n</U></FONT>\r\n"},
        {"alternatives chosen by checkedid",
         Block(R"(id="radio" setid="1" condition="checked" checkedid="1" action="showthis")",
               "one\n") +
             Block(R"(id="radio" setid="1" condition="checked" checkedid="2" action="showthis")",
                   "two\n") +
             Block(R"(id="radio" setid="1" condition="checked" checkedid="3" action="showthis")",
                   "three\n"),
         "two\r\n"},
        {"type must be set", "<MERLAX type=\"sys\" id=\"edit\" setid=\"3\">\nb\n",
         "<MERLAX type=\"sys\" id=\"edit\" setid=\"3\">\r\nb\r\n"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Apply(c.input), c.output);
    }
}

// LF or CRLF ends a line, and each output line ends with CRLF. A lone CR ends nothing, so "a\rb\r"
// is one line that gets CRLF appended. In the CR-only block case the whole file is one start line
// whose block has no body and no end, so the output is empty.
TEST_F(ApplyOptionsTest, EveryLineEndsWithCrLf) {
    const LayoutCase cases[] = {
        {"CRLF", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"LF", "a\nb\n", "a\r\nb\r\n"},
        {"no final line end", "a\nb", "a\r\nb\r\n"},
        {"mixed", "a\r\nb\nc", "a\r\nb\r\nc\r\n"},
        {"empty lines", "\n\r\n", "\r\n\r\n"},
        {"empty file", "", ""},
        // A lone carriage return ends no line: the whole file is one line.
        {"CR only", "a\rb\r", "a\rb\r\r\n"},
        {"CR only with a block, one start line running to the end",
         "x\r<MERLAX type=\"set\" id=\"edit\" setid=\"3\" condition=\"notnull\" "
         "action=\"showthis\">\rbody\r" +
             kEnd + "\r",
         ""},
        {"CRLF with a block",
         "a\r\n<MERLAX type=\"set\" id=\"edit\" setid=\"3\" condition=\"notnull\" "
         "action=\"showedit\">\r\nb\r\n" +
             kEnd + "\r\nc",
         "a\r\nhel\r\nlo\r\nc\r\n"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Apply(c.input), c.output);
        // Even an empty result creates out.htm.
        EXPECT_TRUE(Exists("out.htm"));
    }
}

struct CountCase {
    // A null line leaves an empty line where the count would be, so the section has no count key.
    const char* line; // the besetfilecount line, or nullptr for none
    bool written;
};

// The count is read as a leading integer. "1x" and " 1" both process pair 1, while empty, "abc",
// "0" and "-1" process nothing. The two huge counts still write pair 1, then stop because setfile2
// is absent.
TEST_F(ApplyOptionsTest, PairCountIsLeadingInteger) {
    const CountCase cases[] = {
        {nullptr, false},
        {"besetfilecount=", false},
        {"besetfilecount=abc", false},
        {"besetfilecount=0", false},
        {"besetfilecount=-1", false},
        {"besetfilecount=1", true},
        {"besetfilecount=1x", true},
        {"besetfilecount= 1", true},
        // Far more pairs than keys: the first missing template ends the run.
        {"besetfilecount=2147483647", true},
        {"besetfilecount=99999999999999", true},
    };
    // Only style.ini and out.htm change per case, and out.htm is removed first so Exists reflects
    // this case alone.
    WriteBytes("opts.ini", kOptions);
    WriteBytes("tpl.htm", "line\n");
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "no count");
        std::filesystem::remove("out.htm");
        WriteStyle(std::string(c.line ? c.line : "") +
                   "\r\nsetfile1=tpl.htm\r\noutfile1=out.htm\r\n");
        CPageMaker().ApplyOptions("style.ini");
        EXPECT_EQ(Exists("out.htm"), c.written);
    }
}

// A style file that does not exist writes no output and, per TearDown, records no message.
TEST_F(ApplyOptionsTest, MissingStyleSetupWritesNothing) {
    Prepare("line\n");
    CPageMaker().ApplyOptions("nostyle.ini");
    EXPECT_FALSE(Exists("out.htm"));
}

// The old 1000-byte content leaves no tail: the result is exactly the new two bytes plus nothing
// else.
TEST_F(ApplyOptionsTest, OutputReplacesOldContentWhole) {
    WriteBytes("out.htm", std::string(1000, 'z'));
    EXPECT_EQ(Apply("a\n"), "a\r\n");
}

// With the same file as template and output, the whole template is consumed before the result
// replaces it. The listing shows no leftover temporary file. No desc.ini is written, and showedit
// does not need one.
TEST_F(ApplyOptionsTest, SameFileKeepsTemplateAndProcessesIt) {
    WriteStyle("besetfilecount=1\r\nsetfile1=tpl.htm\r\noutfile1=tpl.htm\r\n");
    WriteBytes("opts.ini", kOptions);
    WriteBytes("tpl.htm",
               "a\n" +
                   Block(R"(id="edit" setid="3" condition="notnull" action="showedit")", "b\n") +
                   "c\n");
    CPageMaker().ApplyOptions("style.ini");
    EXPECT_EQ(ReadBytes("tpl.htm"), "a\r\nhel\r\nlo\r\nc\r\n");
    // An exact listing of the three inputs, proving nothing else was created beside the rewritten
    // template.
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"opts.ini", "style.ini", "tpl.htm"}));
}

// Output names may lead into a subfolder of the working folder. The folder is created first
// because a missing output folder stops the run.
TEST_F(ApplyOptionsTest, PairsAreProcessedInOrder) {
    WriteStyle("besetfilecount=2\r\nsetfile1=tpl.htm\r\noutfile1=out.htm\r\n"
               "setfile2=tpl2.htm\r\noutfile2=sub/out2.htm\r\n");
    WriteBytes("opts.ini", kOptions);
    WriteBytes("tpl.htm", "one\n");
    WriteBytes("tpl2.htm", "two\n");
    std::filesystem::create_directory("sub");
    CPageMaker().ApplyOptions("style.ini");
    EXPECT_EQ(ReadBytes("out.htm"), "one\r\n");
    EXPECT_EQ(ReadBytes("sub/out2.htm"), "two\r\n");
}

struct StopCase {
    const char* name;
    std::string firstPair;
    std::vector<std::string> folderAfter;
};

// Whatever makes pair 1 fail, pair 2 is never written even though its template exists: neither
// out1.htm nor out2.htm appears. Each case declares its own ScratchFolder, and its listing expects
// only that case's files.
TEST_F(ApplyOptionsTest, FailedPairStopsTheRest) {
    const StopCase cases[] = {
        {"template missing",
         "setfile1=missing.htm\r\noutfile1=out1.htm\r\n",
         {"opts.ini", "style.ini", "tpl.htm"}},
        {"template key missing", "outfile1=out1.htm\r\n", {"opts.ini", "style.ini", "tpl.htm"}},
        {"output key missing", "setfile1=tpl.htm\r\n", {"opts.ini", "style.ini", "tpl.htm"}},
        {"output folder missing",
         "setfile1=tpl.htm\r\noutfile1=nofolder/out1.htm\r\n",
         {"opts.ini", "style.ini", "tpl.htm"}},
        // The commit cannot rename over a folder: the folder stays, no temporary is left.
        {"output is a folder",
         "setfile1=tpl.htm\r\noutfile1=adir\r\n",
         {"adir", "opts.ini", "style.ini", "tpl.htm"}},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        WriteStyle("besetfilecount=2\r\n" + c.firstPair +
                   "setfile2=tpl.htm\r\noutfile2=out2.htm\r\n");
        WriteBytes("opts.ini", kOptions);
        WriteBytes("tpl.htm", "line\n");
        // Sorting puts "adir" first, so only the output-is-a-folder case creates the folder.
        if (c.folderAfter.front() == "adir")
            std::filesystem::create_directory("adir");
        CPageMaker().ApplyOptions("style.ini");
        EXPECT_EQ(FolderNames(), c.folderAfter);
    }
}

// Pair 1 is written before pair 2 fails. Pair 3 is never attempted, even though its template
// exists.
TEST_F(ApplyOptionsTest, LaterPairsStopAfterEarlierOnesAreWritten) {
    WriteStyle("besetfilecount=3\r\nsetfile1=tpl.htm\r\noutfile1=out.htm\r\n"
               "setfile2=missing.htm\r\noutfile2=out2.htm\r\n"
               "setfile3=tpl.htm\r\noutfile3=out3.htm\r\n");
    WriteBytes("opts.ini", kOptions);
    WriteBytes("tpl.htm", "line\n");
    CPageMaker().ApplyOptions("style.ini");
    EXPECT_EQ(ReadBytes("out.htm"), "line\r\n");
    EXPECT_FALSE(Exists("out2.htm"));
    EXPECT_FALSE(Exists("out3.htm"));
}

// Three outputs are refused: an absolute path built from m_folder.Path(), a parent-folder path,
// and a path that enters sub and climbs out past it. Each refusal records exactly one message and
// stops the run, so out2.htm is not written either.
TEST_F(ApplyOptionsTest, OutputsLeavingTheProgramFolderAreRefusedAndReported) {
    std::filesystem::create_directory("sub");
    for (const std::string& output :
         {m_folder.Path() + "abs.htm", std::string("../up.htm"), std::string("sub/../../up.htm")}) {
        SCOPED_TRACE(output);
        WriteStyle("besetfilecount=2\r\nsetfile1=tpl.htm\r\noutfile1=" + output +
                   "\r\nsetfile2=tpl.htm\r\noutfile2=out2.htm\r\n");
        WriteBytes("opts.ini", kOptions);
        WriteBytes("tpl.htm", "line\n");
        CPageMaker().ApplyOptions("style.ini");
        EXPECT_EQ(FolderNames(),
                  (std::vector<std::string>{"opts.ini", "style.ini", "sub", "tpl.htm"}));
        // Checks the parent of the scratch folder too, since two of the paths aim there.
        EXPECT_FALSE(Exists(m_folder.Path() + "../up.htm"));
        // ASSERT stops the case before indexing an empty vector.
        ASSERT_EQ(m_sink.messages.size(), 1u);
        // The text is the refusal prefix followed by the output path exactly as the style wrote
        // it. Both strings pass through CodePage::Text, so they are compared in the active code
        // page.
        EXPECT_EQ(m_sink.messages[0].text,
                  CodePage::Text("风格文件路径超出程序文件夹，已拒绝: ") + output);
        EXPECT_EQ(m_sink.messages[0].caption, CodePage::Text("风格文件出错"));
        // Cleared so the next output and TearDown start from an empty sink.
        m_sink.messages.clear();
    }
}

class ApplyOptionsCodePageTest : public ApplyOptionsTest,
                                 public ::testing::WithParamInterface<Encoding> {};

// The options and template are encoded in each code page. In showdisplay the grave splits the
// value into two lines, and showthis copies the body. The expected text goes through the same
// encoding, so bytes match exactly.
TEST_P(ApplyOptionsCodePageTest, ChineseShowTextAndLines) {
    const Encoding encoding = GetParam();
    // Held for the whole case so ApplyOptions runs under the parameter's encoding.
    CodePageScope scope(encoding);
    const std::string options = Encode(encoding, "[set3]\r\ntype=edit\r\nedit=文字\r\n"
                                                 "show=你好`世界\r\n");
    const std::string out = Apply(
        Encode(
            encoding,
            "标题\n" +
                Block(R"(id="edit" setid="3" condition="notnull" action="showdisplay")", "正文\n") +
                Block(R"(id="edit" setid="3" condition="notnull" action="showthis")", "正文\n")),
        options);
    EXPECT_EQ(out, Encode(encoding, "标题\r\n你好\r\n世界\r\n正文\r\n"));
}

// Test names carry EncodingName, so a failure shows which code page it came from.
INSTANTIATE_TEST_SUITE_P(BothCodePages, ApplyOptionsCodePageTest,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

struct ByteCase {
    const char* name;
    Encoding encoding;
    std::string options;
    std::string input;
    std::string output;
};

// In GBK the byte 0x81 leads a two-byte character that swallows the next byte, so the text
// after it is no tag; in UTF-8 it is a stray byte of its own and the tag that follows counts.
TEST_F(ApplyOptionsTest, DoubleByteCharacterFakesNoMatch) {
    // In GBK the action tag is swallowed, leaving a shown edit block with no action of its kind,
    // which is dropped. In UTF-8, showthis counts and the body is copied.
    const std::string fakeAction = Block("id=\"edit\" setid=\"3\" condition=\"notnull\" \x81"
                                         "action=\"showthis\"",
                                         "b\n");
    // In GBK the first id is swallowed, so the checkbox kind holds and set2 is checked, showing b.
    // In UTF-8 the first id, radio, counts, and the block is dropped.
    const std::string fakeKind = Block(
        "\x81id=\"radio\" id=\"checkbox\" setid=\"2\" condition=\"checked\" action=\"showthis\"",
        "b\n");
    // The first condition decides. GBK swallows notnull, so isnull hides the block; UTF-8 keeps
    // notnull, and the body shows.
    const std::string fakeCondition = Block("id=\"edit\" setid=\"3\" \x81"
                                            "condition=\"notnull\" condition=\"isnull\" "
                                            "action=\"showthis\"",
                                            "b\n");
    // In GBK the first grave is swallowed by 0x81, so only the second splits the line; in UTF-8
    // both graves split.
    const std::string graveOptions = "[set3]\r\ntype=edit\r\nedit=\x81`x`y\r\n";
    const std::string showEdit =
        Block(R"(id="edit" setid="3" condition="notnull" action="showedit")", "b\n");
    const ByteCase cases[] = {
        {"action GBK", Encoding::Gbk, kOptions, fakeAction, ""},
        {"action UTF-8", Encoding::Utf8, kOptions, fakeAction, "b\r\n"},
        {"kind GBK", Encoding::Gbk, kOptions, fakeKind, "b\r\n"},
        {"kind UTF-8", Encoding::Utf8, kOptions, fakeKind, ""},
        {"condition GBK", Encoding::Gbk, kOptions, fakeCondition, ""},
        {"condition UTF-8", Encoding::Utf8, kOptions, fakeCondition, "b\r\n"},
        {"grave GBK", Encoding::Gbk, graveOptions, showEdit, "\x81`x\r\ny\r\n"},
        {"grave UTF-8", Encoding::Utf8, graveOptions, showEdit, "\x81\r\nx\r\ny\r\n"},
    };
    for (const ByteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scope is opened per case so each runs under its own encoding.
        CodePageScope scope(c.encoding);
        EXPECT_EQ(Apply(c.input, c.options), c.output);
    }
}

} // namespace
