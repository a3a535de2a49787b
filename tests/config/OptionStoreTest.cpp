// Storing the option dialog's values, the text forms of values, and style option files.
#include "config/OptionStore.h"
#include "config/IniFile.h"
#include "config/OptionText.h"
#include "config/StyleOptionFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace testing_support;
using config::FontValue;
using config::OptionValue;
using config::StoreResult;

namespace {

// One option of each kind, numbered 1 to 8; set9 and set10 check unpadded numbering.
const char kDescription[] = "[GLOBE]\nstylename=简洁\noptionscount=10\n"
                            "[set1]\ntype=radio\nradcount=3\nshow1=<r1>\nshow2=<r2>\nshow3=<r3>\n"
                            "[set2]\ntype=checkbox\nshow1=开\nshow0=关\n"
                            "[set3]\ntype=edit\nshow1=<h1>\nshow2=</h1>\n"
                            "[set4]\ntype=file\nshow1=url(\nshow2=)\n"
                            "[set5]\ntype=textarea\nshow=<p>\n"
                            "[set6]\ntype=color\nshow1=color:\nshow2=;\n"
                            "[set7]\ntype=select\nshow0=零\nshow1=一\nshow-1=无\n"
                            "[set8]\ntype=font\nshow1=<font\nshow2=>\n"
                            "[set9]\ntype=edit\nshow1=9[\nshow2=]\n"
                            "[set10]\ntype=edit\nshow1=10[\nshow2=]\n";

// Stored values whose show keys already match what kDescription composes for them, with a leading
// "#" line and bare "\n" line ends. The store writes "\r\n", which the whole-dialog test expects.
const char kOptionSet[] = "# 选项\n[GLOBE]\noptionscount=10\n"
                          "[set1]\ntype=radio\nchecked=1\nshow=<r1>\n"
                          "[set2]\ntype=checkbox\nchecked=0\nshow=关\n"
                          "[set3]\ntype=edit\nedit=old\nshow=<h1>old</h1>\n"
                          "[set4]\ntype=file\nfilename=a.css\nshow=url(a.css)\n"
                          "[set5]\ntype=textarea\ntext=x\nshow=<p>x\n"
                          "[set6]\ntype=color\ncolor=000000\nshow=color:#000000;\n"
                          "[set7]\ntype=select\nselect=0\nshow=零\n"
                          "[set8]\ntype=font\nface=宋体\ncolor=#000000\nsize=90\n"
                          "underline=FALSE\nitalic=FALSE\nshow=<font>\n"
                          "[set9]\ntype=edit\nedit=nine\nshow=9[nine]\n"
                          "[set10]\ntype=edit\nedit=ten\nshow=10[ten]\n";

// Each test runs once per encoding, and every file is written and compared as bytes in that
// encoding.
class OptionStoreTest : public ::testing::TestWithParam<Encoding> {
protected:
    // The constructor body runs after the scratch folder, code page scope and sink are built, so
    // both files are written with the code page under test already in place.
    OptionStoreTest() : m_codePage(GetParam()) {
        Write("desc.ini", kDescription);
        Write("opt.ini", kOptionSet);
    }

    // All expected text passes through E, so one set of UTF-8 literals serves both code pages.
    std::string E(const std::string& utf8) const { return Encode(GetParam(), utf8); }
    void Write(const std::string& path, const std::string& utf8) const {
        WriteBytes(path, E(utf8));
    }
    /// Stores `values` with their texts (written in UTF-8 here) in the code page under test.
    StoreResult Store(std::vector<OptionValue> values) const {
        // values is taken by value, so only this copy is re-encoded and the caller's literals stay
        // in UTF-8; text, face and description are the only text fields converted.
        for (OptionValue& value : values) {
            value.text = E(value.text);
            value.font.face = E(value.font.face);
            value.font.description = E(value.font.description);
        }
        // opt.ini is the option set that gets rewritten, and desc.ini supplies the show pieces;
        // both come from the constructor or from the test.
        return config::StoreOptionValues("opt.ini", "desc.ini", values);
    }
    // opt.ini is reloaded on every call, so the value is what was saved to disk. It comes back in
    // the encoding under test, which is why callers compare it with E(...).
    std::string Stored(const std::string& section, const std::string& key) const {
        CIniFile file;
        file.Load("opt.ini");
        return file.GetValue(section, key);
    }

    ScratchFolder m_folder;
    CodePageScope m_codePage;
    // Collects the message boxes raised during a store; success must leave it empty and an error
    // must add exactly one.
    RecordingSink m_sink;
};

// Builds a font the way the dialog hands it over: red as "#FF0000", size 120, both flags on, and a
// description composed from those same fields, which gives "  -family=Arial size=120 color=#FF0000
// underline Italic".
FontValue ArialRed() {
    FontValue font;
    font.face = "Arial";
    font.color = config::FontColorText(255, 0, 0);
    font.size = 120;
    font.underline = true;
    font.italic = true;
    font.description =
        config::FontDescription(font.face, font.size, font.color, font.underline, font.italic);
    return font;
}

// ---- storing one value of each kind -----------------------------------------------------

struct StoreCase {
    // One store call: the values passed together, the section they land in, and the key-value
    // pairs that must be on disk afterwards.
    const char* label;
    std::vector<OptionValue> values;
    const char* section;
    std::vector<std::pair<const char*, const char*>> keys; ///< Expected values, UTF-8.
};

const std::vector<StoreCase>& StoreCases() {
    // The show key is built from description pieces around the value, so edit 标题 in set3 gives
    // show1 + value + show2 = <h1>标题</h1>. A radio takes show<n> of its checked button, an
    // unchecked one stores nothing, and in a group the last checked entry wins. Textarea breaks
    // become grave accents, and a select with no show4 leaves show empty. The font show is show1 +
    // description + show2, hence the two spaces after <font. Values for set10 land in set10, not
    // set1.
    static const std::vector<StoreCase> cases = {
        {"RadioChecked",
         {OptionValue::Radio(1, 2, true)},
         "set1",
         {{"checked", "2"}, {"show", "<r2>"}}},
        {"RadioUncheckedKeepsStored",
         {OptionValue::Radio(1, 3, false)},
         "set1",
         {{"checked", "1"}, {"show", "<r1>"}}},
        {"RadioGroupLastCheckedWins",
         {OptionValue::Radio(1, 1, false), OptionValue::Radio(1, 2, false),
          OptionValue::Radio(1, 3, true)},
         "set1",
         {{"checked", "3"}, {"show", "<r3>"}}},
        {"CheckBoxChecked",
         {OptionValue::CheckBox(2, true)},
         "set2",
         {{"checked", "1"}, {"show", "开"}}},
        {"CheckBoxUnchecked",
         {OptionValue::CheckBox(2, false)},
         "set2",
         {{"checked", "0"}, {"show", "关"}}},
        {"Edit",
         {OptionValue::Edit(3, "标题")},
         "set3",
         {{"edit", "标题"}, {"show", "<h1>标题</h1>"}}},
        {"File",
         {OptionValue::File(4, "样式/b.css")},
         "set4",
         {{"filename", "样式/b.css"}, {"show", "url(样式/b.css)"}}},
        {"TextAreaLinesJoinedByGrave",
         {OptionValue::TextArea(5, "a\r\nb")},
         "set5",
         {{"text", "a`b"}, {"show", "<p>a`b"}}},
        {"TextAreaLoneLineFeed",
         {OptionValue::TextArea(5, "一\n二\r三")},
         "set5",
         {{"text", "一`二`三"}, {"show", "<p>一`二`三"}}},
        {"Color",
         {OptionValue::Color(6, config::ColorText(10, 0, 255))},
         "set6",
         {{"color", "0A00FF"}, {"show", "color:#0A00FF;"}}},
        {"Select", {OptionValue::Select(7, 1)}, "set7", {{"select", "1"}, {"show", "一"}}},
        {"SelectNone", {OptionValue::Select(7, -1)}, "set7", {{"select", "-1"}, {"show", "无"}}},
        {"SelectWithoutDescribedShowGivesEmptyShow",
         {OptionValue::Select(7, 4)},
         "set7",
         {{"select", "4"}, {"show", ""}}},
        {"Font",
         {OptionValue::Font(8, ArialRed())},
         "set8",
         {{"face", "Arial"},
          {"color", "#FF0000"},
          {"size", "120"},
          {"underline", "TRUE"},
          {"italic", "TRUE"},
          {"show", "<font  -family=Arial size=120 color=#FF0000 underline Italic>"}}},
        {"SetTenIsNotSetOne",
         {OptionValue::Edit(10, "X")},
         "set10",
         {{"edit", "X"}, {"show", "10[X]"}}},
    };
    return cases;
}

TEST_P(OptionStoreTest, StoresValueAndShowText) {
    for (const StoreCase& c : StoreCases()) {
        SCOPED_TRACE(c.label);
        // opt.ini is rewritten before each case, so no case sees another case's stored values.
        Write("opt.ini", kOptionSet);
        EXPECT_EQ(Store(c.values), StoreResult::Stored);
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(Stored(c.section, key), E(value)) << key;
    }
    // After every case the type key of set1 still reads radio, so storing leaves it alone.
    EXPECT_EQ(Stored("set1", "type"), "radio");
    // No case raises a message box.
    EXPECT_TRUE(m_sink.messages.empty());
}

// All eleven values go in one call. The expected file is kOptionSet with only each section's value
// and show lines swapped, so the store must keep the comment line, key order and section order.
TEST_P(OptionStoreTest, StoresAWholeDialogAndKeepsTheFileLayout) {
    const StoreResult result = Store(
        {OptionValue::Radio(1, 1, false), OptionValue::Radio(1, 2, true),
         OptionValue::CheckBox(2, true), OptionValue::Edit(3, "e"), OptionValue::File(4, "f"),
         OptionValue::TextArea(5, "t"), OptionValue::Color(6, "123456"), OptionValue::Select(7, 0),
         OptionValue::Font(8, ArialRed()), OptionValue::Edit(9, "n"), OptionValue::Edit(10, "m")});
    EXPECT_EQ(result, StoreResult::Stored);
    std::string expected = kOptionSet;
    // Each pair is a run of consecutive lines, before and after. If a run were not in kOptionSet,
    // find would return npos and replace would throw std::out_of_range.
    const std::pair<const char*, const char*> changes[] = {
        {"checked=1\nshow=<r1>", "checked=2\nshow=<r2>"},
        {"checked=0\nshow=关", "checked=1\nshow=开"},
        {"edit=old\nshow=<h1>old</h1>", "edit=e\nshow=<h1>e</h1>"},
        {"filename=a.css\nshow=url(a.css)", "filename=f\nshow=url(f)"},
        {"text=x\nshow=<p>x", "text=t\nshow=<p>t"},
        {"color=000000\nshow=color:#000000;", "color=123456\nshow=color:#123456;"},
        {"face=宋体\ncolor=#000000\nsize=90\nunderline=FALSE\nitalic=FALSE\nshow=<font>",
         "face=Arial\ncolor=#FF0000\nsize=120\nunderline=TRUE\nitalic=TRUE\n"
         "show=<font  -family=Arial size=120 color=#FF0000 underline Italic>"},
        {"edit=nine\nshow=9[nine]", "edit=n\nshow=9[n]"},
        {"edit=ten\nshow=10[ten]", "edit=m\nshow=10[m]"},
    };
    for (const auto& [from, to] : changes)
        expected.replace(expected.find(from), std::string(from).size(), to);
    // Every "\n" of the expected text is widened to "\r\n", because the saved file uses CRLF; the
    // comparison is byte for byte after encoding.
    std::string crlf;
    for (char ch : expected)
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_EQ(ReadBytes("opt.ini"), E(crlf));
}

// ---- errors -----------------------------------------------------------------------------

struct ErrorCase {
    const char* label;
    const char* optionSet; ///< nullptr: no option set file.
    std::vector<OptionValue> values;
    StoreResult result;
    // The expected text of the single message box, in UTF-8.
    const char* message;
};

const std::vector<ErrorCase>& ErrorCases() {
    // In TypeDiffers set3 holds type=file while an edit arrives. In ValueKeyMissing set3 is an
    // edit without an edit key, and the walk stops there before the select for the absent set7, so
    // the result names the missing key. A missing type key, "CheckBox" for "checkbox", and a
    // missing option set file all count as type mismatches. Each case also passes a checked radio
    // that would store on its own.
    static const std::vector<ErrorCase> cases = {
        {"TypeDiffers",
         "[set1]\ntype=radio\nchecked=1\nshow=s\n[set3]\ntype=file\nedit=a\n",
         {OptionValue::Radio(1, 2, true), OptionValue::Edit(3, "b")},
         StoreResult::TypeMismatch,
         "配置文件选项错误!"},
        {"ValueKeyMissing",
         "[set1]\ntype=radio\nchecked=1\nshow=s\n[set3]\ntype=edit\nshow=x\n",
         {OptionValue::Radio(1, 2, true), OptionValue::Edit(3, "b"), OptionValue::Select(7, 0)},
         StoreResult::ValueKeyMissing,
         "配置文件类型与值不匹配"},
        {"TypeMissing",
         "[set1]\nchecked=1\n",
         {OptionValue::Radio(1, 1, true)},
         StoreResult::TypeMismatch,
         "配置文件选项错误!"},
        {"TypeIsCaseSensitive",
         "[set2]\ntype=CheckBox\nchecked=1\n",
         {OptionValue::CheckBox(2, true)},
         StoreResult::TypeMismatch,
         "配置文件选项错误!"},
        {"NoOptionSetFile",
         nullptr,
         {OptionValue::CheckBox(2, true)},
         StoreResult::TypeMismatch,
         "配置文件选项错误!"},
    };
    return cases;
}

TEST_P(OptionStoreTest, ErrorStopsTheWalkAndSavesNothing) {
    for (const ErrorCase& c : ErrorCases()) {
        SCOPED_TRACE(c.label);
        m_sink.messages.clear();
        // With no option set file the expected content is empty, and the file is removed so the
        // store finds nothing.
        const std::string before = c.optionSet ? E(c.optionSet) : std::string();
        if (c.optionSet)
            WriteBytes("opt.ini", before);
        else
            std::remove("opt.ini");

        EXPECT_EQ(Store(c.values), c.result);

        // An error raises exactly one message box, with the caption 出错.
        ASSERT_EQ(m_sink.messages.size(), 1u);
        EXPECT_EQ(m_sink.messages[0].text, E(c.message));
        EXPECT_EQ(m_sink.messages[0].caption, E("出错"));
        // The file keeps its bytes even though a valid radio came before the failing value, so
        // nothing is saved; a missing file is not created.
        if (c.optionSet)
            EXPECT_EQ(ReadBytes("opt.ini"), before);
        else
            EXPECT_FALSE(Exists("opt.ini"));
    }
}

// An unchecked radio is not type tested, so set1 holding an edit type still stores without a
// message.
TEST_P(OptionStoreTest, UncheckedRadioIsNotTypeTested) {
    Write("opt.ini", "[set1]\ntype=edit\nedit=a\n");
    EXPECT_EQ(Store({OptionValue::Radio(1, 1, false)}), StoreResult::Stored);
    EXPECT_TRUE(m_sink.messages.empty());
}

// The show key and the font's color, size, underline and italic keys are absent. The store writes
// only keys that already exist, adds none, and still reports Stored.
TEST_P(OptionStoreTest, MissingShowOrFontKeysStillStore) {
    Write("opt.ini", "[set3]\ntype=edit\nedit=a\n[set8]\ntype=font\nface=x\n");
    EXPECT_EQ(Store({OptionValue::Edit(3, "值"), OptionValue::Font(8, ArialRed())}),
              StoreResult::Stored);
    EXPECT_EQ(ReadBytes("opt.ini"), E("[set3]\r\ntype=edit\r\nedit=值\r\n"
                                      "[set8]\r\ntype=font\r\nface=Arial\r\n"));
    EXPECT_TRUE(m_sink.messages.empty());
}

// With no description file every show piece is empty, so the edit's show is just the value v.
TEST_P(OptionStoreTest, MissingDescriptionLeavesShowPiecesEmpty) {
    EXPECT_EQ(config::StoreOptionValues("opt.ini", "nodesc.ini", {OptionValue::Edit(3, "v")}),
              StoreResult::Stored);
    EXPECT_EQ(Stored("set3", "show"), "v");
}

// ---- text forms -------------------------------------------------------------------------

TEST(OptionTextTest, ColorText) {
    // Each channel becomes two uppercase hex digits with no "#", so 15, 16, 171 gives 0F 10 AB;
    // FontColorText adds the "#".
    struct {
        uint8_t red, green, blue;
        const char* text;
    } const cases[] = {{10, 0, 255, "0A00FF"},
                       {0, 0, 0, "000000"},
                       {255, 255, 255, "FFFFFF"},
                       {15, 16, 171, "0F10AB"}};
    for (const auto& c : cases)
        EXPECT_EQ(config::ColorText(c.red, c.green, c.blue), c.text);
    EXPECT_EQ(config::FontColorText(255, 0, 0), "#FF0000");
}

TEST(OptionTextTest, FontDescription) {
    // The layout is two spaces, "-family=" and the face, " size=" and the size, " color=" and the
    // colour, then a space, then "underline " if set, then "Italic" if set. With both off the text
    // ends in a space. The colour is copied as given, so "##FF0000" passes through unchanged.
    struct {
        const char* color;
        bool underline, italic;
        const char* text;
    } const cases[] = {
        {"#FF0000", true, true, "  -family=Arial size=120 color=#FF0000 underline Italic"},
        {"#FF0000", false, false, "  -family=Arial size=120 color=#FF0000 "},
        {"#FF0000", true, false, "  -family=Arial size=120 color=#FF0000 underline "},
        {"#FF0000", false, true, "  -family=Arial size=120 color=#FF0000 Italic"},
        // The dialog opening on a stored colour puts its own "#" before it.
        {"##FF0000", false, false, "  -family=Arial size=120 color=##FF0000 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(config::FontDescription("Arial", 120, c.color, c.underline, c.italic), c.text);
}

TEST(OptionTextTest, FlagsAndTextAreaBreaks) {
    // Only the exact text "TRUE" counts as set; "true" and "1" do not.
    EXPECT_STREQ(config::FlagText(true), "TRUE");
    EXPECT_STREQ(config::FlagText(false), "FALSE");
    EXPECT_TRUE(config::IsFlagSet("TRUE"));
    EXPECT_FALSE(config::IsFlagSet("true"));
    EXPECT_FALSE(config::IsFlagSet("1"));
    // The pair "\r\n" makes one grave accent, while "\n\r" is two breaks and gives two; an
    // existing grave accent is kept, and empty text stays empty.
    const std::pair<const char*, const char*> breaks[] = {
        {"a\r\nb", "a`b"}, {"\r\n\r\n", "``"}, {"a\n\rb", "a``b"}, {"a`b", "a`b"}, {"", ""}};
    for (const auto& [text, stored] : breaks)
        EXPECT_EQ(config::TextAreaStoredText(text), stored) << text;
}

// ---- style option files -----------------------------------------------------------------

TEST_P(OptionStoreTest, StyleOptionFileRoundTrip) {
    // Blank lines and a line without "=" are appended. saved is read after the store rewrites
    // opt.ini, and the style option file must equal it byte for byte.
    Write("opt.ini", std::string(kOptionSet) + "\n\nline without equals\n");
    ASSERT_EQ(Store({OptionValue::Edit(3, "保存的")}), StoreResult::Stored);
    ASSERT_TRUE(config::SaveStyleOptionFile("opt.ini", "config.stc"));
    const std::string saved = ReadBytes("opt.ini");
    EXPECT_EQ(ReadBytes("config.stc"), saved);

    // A later store makes opt.ini differ from the copy, so the load has something to restore.
    ASSERT_EQ(Store({OptionValue::Edit(3, "later")}), StoreResult::Stored);
    // Loading copies the style option file back over opt.ini byte for byte and asks for the dialog
    // to reload.
    EXPECT_EQ(config::LoadStyleOptionFile("config.stc", "opt.ini"), OPTION_DIALOG_RELOAD);
    EXPECT_EQ(ReadBytes("opt.ini"), saved);
    EXPECT_EQ(Stored("set3", "show"), E("<h1>保存的</h1>"));
    EXPECT_TRUE(m_sink.messages.empty());
}

// A missing style option file returns its own code, raises one message box, and leaves opt.ini as
// it was.
TEST_P(OptionStoreTest, LoadingMissingStyleOptionFileChangesNothing) {
    const std::string before = ReadBytes("opt.ini");
    EXPECT_EQ(config::LoadStyleOptionFile("none.stc", "opt.ini"),
              config::STYLE_OPTION_FILE_MISSING);
    ASSERT_EQ(m_sink.messages.size(), 1u);
    EXPECT_EQ(m_sink.messages[0].text, E("指定的文件不存在！"));
    EXPECT_EQ(m_sink.messages[0].caption, E("出错"));
    EXPECT_EQ(ReadBytes("opt.ini"), before);
}

TEST_P(OptionStoreTest, LoadingEmptyStyleOptionFileEmptiesTheOptionSet) {
    // A file of only two line ends loads as an empty option set: opt.ini becomes zero bytes and
    // every key is not found.
    WriteBytes("empty.stc", "\r\n\r\n");
    EXPECT_EQ(config::LoadStyleOptionFile("empty.stc", "opt.ini"), OPTION_DIALOG_RELOAD);
    EXPECT_EQ(ReadBytes("opt.ini"), "");
    EXPECT_EQ(Stored("set3", "edit"), INI_NOT_FOUND);

    // The unchecked radio is skipped, and the edit then finds no set3 section and is reported as a
    // type mismatch.
    EXPECT_EQ(Store({OptionValue::Radio(1, 1, false), OptionValue::Edit(3, "x")}),
              StoreResult::TypeMismatch);
    ASSERT_EQ(m_sink.messages.size(), 1u);
    EXPECT_EQ(m_sink.messages[0].text, E("配置文件选项错误!"));
}

// A missing option set gives false and creates no copy; a target in a folder that does not exist
// also gives false.
TEST_P(OptionStoreTest, SavingWithoutOptionSetWritesNoCopy) {
    EXPECT_FALSE(config::SaveStyleOptionFile("none.ini", "config.stc"));
    EXPECT_FALSE(Exists("config.stc"));
    EXPECT_FALSE(config::SaveStyleOptionFile("opt.ini", "no/such/folder/config.stc"));
}

// Every fixture test runs with GBK and with UTF-8 as the code page, and each run is named by
// EncodingName.
INSTANTIATE_TEST_SUITE_P(CodePages, OptionStoreTest,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

} // namespace
