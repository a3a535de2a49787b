// Settings summaries: records and sentences read from settings files in both code pages.
#include "settings/SetReader.h"
#include "config/IniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Each test runs once per code page given as the parameter. Members are built in declaration
// order. The scratch folder comes first and makes itself the current directory, so every relative
// path written below lands inside it. Then the code page is set, then the recording sink is
// installed. They are torn down in reverse, so the sink is removed and GBK restored before the
// folder is deleted.
class SetReaderTest : public ::testing::TestWithParam<Encoding> {
protected:
    // The code page is set from the same parameter that E() encodes with, so the reader under test
    // decodes the files in the encoding they were written in.
    SetReaderTest() : m_codePage(GetParam()) {}

    Encoding Enc() const { return GetParam(); }
    // Expectations are written once in UTF-8 and passed through E(), so one table serves both code
    // pages.
    std::string E(const std::string& utf8) const { return Encode(Enc(), utf8); }
    // WriteBytes truncates, so writing settings.ini again inside a loop replaces the previous
    // case's file completely.
    void Write(const std::string& path, const std::string& utf8) const {
        WriteBytes(path, E(utf8));
    }

    /// A style package with one HTML and two XML styles, each with its own option set.
    void WriteStylePackage() const {
        // styles.ini lists HTML entry 0 and XML entries 0 and 1 as numbered nameN/fileN keys; each
        // setup file names a page template under modfile and a default option set. xml0opt.ini is
        // never written, so XML style 0 resolves to a missing option file. mine.ini serves the
        // cases whose setfile names a file directly.
        Write("styles.ini", "[GLOBE]\nversion=1\n[HTML]\nname0=经典\nfile0=html0.ini\n"
                            "[XML]\nname0=x0\nfile0=xml0.ini\nname1=x1\nfile1=xml1.ini\n");
        Write("html0.ini", "[FILE]\nmodfile=html0.htm\ndefaultoptionset=html0opt.ini\n");
        Write("xml0.ini", "[FILE]\nmodfile=xml0.xml\ndefaultoptionset=xml0opt.ini\n");
        Write("xml1.ini", "[FILE]\nmodfile=xml1.xml\ndefaultoptionset=xml1opt.ini\n");
        Write("html0opt.ini", "[GLOBE]\noptionscount=2\n[set1]\nshow=A\n[set2]\nshow=B\n");
        Write("xml1opt.ini", "[GLOBE]\noptionscount=1\n[set1]\nshow=红\n");
        Write("mine.ini", "[GLOBE]\noptionscount=1\n[set1]\nshow=自选\n");
    }

    // Only a [STYLE] section is written, and it replaces the whole settings file each time.
    void WriteStyleSettings(const std::string& styleSection) const {
        Write("settings.ini", "[STYLE]\n" + styleSection);
    }

    // Declared first so the folder, and with it the current directory, exists before anything
    // writes a file.
    ScratchFolder m_folder;
    CodePageScope m_codePage;
    // Tests that expect silent reading assert that its message list stays empty.
    RecordingSink m_sink;
};

// ---- option summary ---------------------------------------------------------------------

struct OptionSummaryCase {
    const char* label;
    const char* file; ///< nullptr: no file at all.
    // Written in UTF-8 and compared after E().
    const char* expected;
};

// Each show value is prefixed by a tab, in set order: optionscount=2 with set1 A and set2 B gives
// "\tA\tB". A missing, non-numeric or negative count gives an empty summary. With count 3 and only
// set1 and set2 present, the third entry is "\t\x02". A show key outside [set1] is not taken:
// [GLOBE] and [set10] both have one, yet the result is "\t\x02". A missing file gives the fixed
// not-found sentence instead of an empty string.
const OptionSummaryCase kOptionSummaryCases[] = {
    {"TwoShows", "[GLOBE]\noptionscount=2\n[set1]\nshow=A\n[set2]\nshow=B\n", "\tA\tB"},
    {"ChineseShow", "[GLOBE]\noptionscount=1\n[set1]\nshow=红色<b>\n", "\t红色<b>"},
    {"NoCount", "[set1]\nshow=A\n", ""},
    {"CountNotANumber", "[GLOBE]\noptionscount=x2\n[set1]\nshow=A\n", ""},
    {"NegativeCount", "[GLOBE]\noptionscount=-3\n[set1]\nshow=A\n", ""},
    {"MissingShowGivesMarker", "[GLOBE]\noptionscount=3\n[set1]\nshow=A\n[set2]\nshow=B\n",
     "\tA\tB\t\x02"},
    {"ShowOfOtherSectionNotTaken", "[GLOBE]\noptionscount=1\nshow=G\n[set10]\nshow=T\n", "\t\x02"},
    {"MissingFile", nullptr, "没有找到选项的设置文件"},
};

// The constructor's path names no written file; the summary comes from the path passed to
// OptionSummary. Each case writes a file named after its label, so earlier cases cannot leak into
// later ones, and the MissingFile case reads a path nothing wrote.
TEST_P(SetReaderTest, OptionSummary) {
    for (const OptionSummaryCase& c : kOptionSummaryCases) {
        SCOPED_TRACE(c.label);
        const std::string path = std::string(c.label) + ".ini";
        if (c.file)
            Write(path, c.file);
        EXPECT_EQ(CSetReader("unused").OptionSummary(path), E(c.expected));
    }
}

// A count of INT_MAX is not walked that far: entries stop once their number reaches the file's
// size in bytes. The file is 46 bytes (8 + 24 + 7 + 7), so the expected text is "\tA" plus 45
// "\t\x02" entries, 46 in all. The file is plain ASCII, so its size and the expectation are the
// same in both code pages.
TEST_P(SetReaderTest, OptionSummaryOfAHugeCountStopsAtTheFileSize) {
    const std::string file = "[GLOBE]\noptionscount=2147483647\n[set1]\nshow=A\n";
    Write("huge.ini", file);
    std::string expected = "\tA";
    for (size_t n = 2; n <= file.size(); ++n)
        expected += "\t\x02";
    EXPECT_EQ(CSetReader("unused").OptionSummary("huge.ini"), expected);
}

// ---- style ------------------------------------------------------------------------------

TEST_P(SetReaderTest, StyleResolvesSetupTemplateAndDefaultOptionSet) {
    // The settings pick HTML style 0 by id. Its setup file comes from file0 in styles.ini and the
    // page template from that file's modfile. setfile=default makes the option set the setup
    // file's defaultoptionset.
    WriteStylePackage();
    WriteStyleSettings("type=HTML\nname=经典\nsetfile=default\npreviewfile=p.gif\nid=0\n");

    const StyleSettings style = CSetReader("settings.ini").ReadStyle("styles.ini");

    EXPECT_EQ(style.type, "HTML");
    // The name is the only field here holding non-ASCII text, so it is compared through E(); the
    // ASCII fields are compared as written.
    EXPECT_EQ(style.name, E("经典"));
    EXPECT_EQ(style.previewFile, "p.gif");
    EXPECT_EQ(style.setFile, "default");
    EXPECT_EQ(style.optionSetFile, "html0opt.ini");
    EXPECT_EQ(style.id, 0);
    EXPECT_EQ(style.styleSetupFile, "html0.ini");
    EXPECT_EQ(style.pageTemplate, "html0.htm");
    // The summary embeds the name, the type and the option summary of html0opt.ini, "\tA\tB".
    EXPECT_EQ(style.summary, E("使用 经典 风格生成 HTML 文件，该风格的选项设置为: \tA\tB"));
    EXPECT_TRUE(m_sink.messages.empty());
}

struct StyleCase {
    const char* label;
    const char* settings;
    const char* optionSetFile;
    const char* styleSetupFile;
    const char* pageTemplate;
    const char* summary;
};

// Any setfile other than the exact word "default" is used as the option set path itself, so
// "mine.ini" gives "\t自选" and "Default" names a missing file. id=1 under XML selects xml1.ini;
// id=abc reads as 0 and selects xml0.ini, whose option set file is missing. A lower-case type, or
// an id past the entries, finds no setup file: that field becomes "\x02" while the option set and
// template fields become "\x01". A missing name and type appear as "\x02" inside the summary.
const StyleCase kStyleCases[] = {
    {"OtherSetFileIsAPath", "type=HTML\nname=n\nsetfile=mine.ini\npreviewfile=p\nid=0\n",
     "mine.ini", "html0.ini", "html0.htm", "使用 n 风格生成 HTML 文件，该风格的选项设置为: \t自选"},
    {"DefaultIsCaseSensitive", "type=HTML\nname=n\nsetfile=Default\npreviewfile=p\nid=0\n",
     "Default", "html0.ini", "html0.htm",
     "使用 n 风格生成 HTML 文件，该风格的选项设置为: 没有找到选项的设置文件"},
    {"XmlSecondStyle", "type=XML\nname=x1\nsetfile=default\npreviewfile=p\nid=1\n", "xml1opt.ini",
     "xml1.ini", "xml1.xml", "使用 x1 风格生成 XML 文件，该风格的选项设置为: \t红"},
    {"IdNotANumberIsZero", "type=XML\nname=x\nsetfile=default\npreviewfile=p\nid=abc\n",
     "xml0opt.ini", "xml0.ini", "xml0.xml",
     "使用 x 风格生成 XML 文件，该风格的选项设置为: 没有找到选项的设置文件"},
    {"LowerCaseTypeFindsNoSection", "type=xml\nname=x\nsetfile=default\npreviewfile=p\nid=0\n",
     "\x01", "\x02", "\x01",
     "使用 x 风格生成 xml 文件，该风格的选项设置为: 没有找到选项的设置文件"},
    {"MissingNameAndTypeShowMarkers", "setfile=mine.ini\npreviewfile=p\nid=0\n", "mine.ini", "\x02",
     "\x01", "使用 \x02 风格生成 \x02 文件，该风格的选项设置为: \t自选"},
    {"StyleOutOfRange", "type=HTML\nname=n\nsetfile=default\npreviewfile=p\nid=7\n", "\x01", "\x02",
     "\x01", "使用 n 风格生成 HTML 文件，该风格的选项设置为: 没有找到选项的设置文件"},
};

TEST_P(SetReaderTest, StyleCases) {
    WriteStylePackage();
    // One reader serves every case while settings.ini is rewritten between them, so each ReadStyle
    // must read the file afresh; a cached result would repeat the first case.
    CSetReader reader("settings.ini");
    for (const StyleCase& c : kStyleCases) {
        SCOPED_TRACE(c.label);
        WriteStyleSettings(c.settings);
        const StyleSettings style = reader.ReadStyle("styles.ini");
        EXPECT_EQ(style.optionSetFile, c.optionSetFile);
        EXPECT_EQ(style.styleSetupFile, c.styleSetupFile);
        EXPECT_EQ(style.pageTemplate, c.pageTemplate);
        EXPECT_EQ(style.summary, E(c.summary));
    }
    EXPECT_TRUE(m_sink.messages.empty());
}

// Neither the style index nor any package file exists here. The three derived fields all come back
// as INI_NOT_LOADED, and the summary falls back to the not-found sentence. No warning is shown,
// unlike the unreadable settings file in the test further down.
TEST_P(SetReaderTest, StyleWithoutStyleIndexShowsNotLoadedMarkers) {
    WriteStyleSettings("type=HTML\nname=n\nsetfile=default\npreviewfile=p\nid=0\n");
    const StyleSettings style = CSetReader("settings.ini").ReadStyle("missing.ini");
    EXPECT_EQ(style.styleSetupFile, INI_NOT_LOADED);
    EXPECT_EQ(style.pageTemplate, INI_NOT_LOADED);
    EXPECT_EQ(style.optionSetFile, INI_NOT_LOADED);
    EXPECT_EQ(style.summary,
              E("使用 n 风格生成 HTML 文件，该风格的选项设置为: 没有找到选项的设置文件"));
    EXPECT_TRUE(m_sink.messages.empty());
}

// ---- splitting --------------------------------------------------------------------------

struct CutCase {
    const char* label;
    const char* section;
    CutSettings expected; ///< Strings and summary in UTF-8.
};

// Expected values follow CutSettings' order: mode, moreThan, way, cutSize, distance, cutFlag,
// word1, word2, summary. iscut no, yes and when give mode 0, 1 and 2; any other or missing word
// gives 0 with an error prefix. way big, flag and chapter give 0, 1 and 2. In these cases only the
// keys the mode and way use are read: morethan for "when", cutsize for big, cutflag for flag, and
// the words and distance for chapter. "no" reads nothing more, and way=Big, being case-sensitive,
// appends nothing.
const CutCase kCutCases[] = {
    {"WhenThenBigJoinedWithoutBlank",
     "iscut=when\nmorethan=100\nway=big\ncutsize=50\ncutflag=#\nword1=第\nword2=章\ndistance=9\n",
     {2, 100, 0, 50, 0, "", "", "",
      "当文件大于 100 KB 时对文件进行分割,每隔 50 KB 对文件分割一次."}},
    {"NoReadsNothingElse",
     "iscut=no\nmorethan=100\nway=chapter\ncutsize=50\ncutflag=#\nword1=第\nword2=章\n"
     "distance=9\n",
     {0, 0, 0, 0, 0, "", "", "", "不分割文件."}},
    {"UnknownIsCutWithFlag",
     "iscut=maybe\nmorethan=100\nway=flag\ncutsize=50\ncutflag=＃标记＃\nword1=a\nword2=b\n"
     "distance=9\n",
     {0, 0, 1, 0, 0, "＃标记＃", "", "", "    选项错误.在 ＃标记＃ 标记处把文件分开."}},
    {"YesChapter",
     "iscut=yes\nmorethan=100\nway=chapter\ncutsize=50\ncutflag=#\nword1=第\nword2=章\n"
     "distance=200\n",
     {1, 0, 2, 0, 200, "", "第", "章",
      "启用文件分割,按文本中的章回进行,即在 [第] 和 [章] 之间的字符数不超过 200 Byte "
      "时对文件进行分割."}},
    {"YesUnknownWayAppendsNothing",
     "iscut=yes\nmorethan=100\nway=Big\ncutsize=50\n",
     {1, 0, 0, 0, 0, "", "", "", "启用文件分割,"}},
    {"MissingNumbersReadAsZero",
     "iscut=when\nmorethan=lots\nway=big\ncutsize=\n",
     {2, 0, 0, 0, 0, "", "", "", "当文件大于 0 KB 时对文件进行分割,每隔 0 KB 对文件分割一次."}},
    {"MissingMarkerShowsNotFound",
     "iscut=yes\nway=flag\n",
     {1, 0, 1, 0, 0, "\x02", "", "", "启用文件分割,在 \x02 标记处把文件分开."}},
    {"MarkerKeepsPercentSigns",
     "iscut=yes\nway=flag\ncutflag=%s%d\n",
     {1, 0, 1, 0, 0, "%s%d", "", "", "启用文件分割,在 %s%d 标记处把文件分开."}},
    {"MissingIsCutIsUnknown",
     "way=big\ncutsize=8\n",
     {0, 0, 0, 8, 0, "", "", "", "    选项错误.每隔 8 KB 对文件分割一次."}},
};

// [STYLE] carries way=flag ahead of [FILECUT], yet the cases with way=big expect way 0, so the key
// is taken from [FILECUT] and not from the first section that has it.
TEST_P(SetReaderTest, CutCases) {
    CSetReader reader("settings.ini");
    for (const CutCase& c : kCutCases) {
        SCOPED_TRACE(c.label);
        Write("settings.ini", std::string("[STYLE]\nway=flag\n[FILECUT]\n") + c.section);
        // The reader is reused while the file changes, so each ReadCut must reread it.
        const CutSettings cut = reader.ReadCut();
        EXPECT_EQ(cut.mode, c.expected.mode);
        EXPECT_EQ(cut.moreThan, c.expected.moreThan);
        EXPECT_EQ(cut.way, c.expected.way);
        EXPECT_EQ(cut.cutSize, c.expected.cutSize);
        EXPECT_EQ(cut.distance, c.expected.distance);
        EXPECT_EQ(cut.cutFlag, E(c.expected.cutFlag));
        EXPECT_EQ(cut.word1, E(c.expected.word1));
        EXPECT_EQ(cut.word2, E(c.expected.word2));
        EXPECT_EQ(cut.summary, E(c.expected.summary));
    }
    EXPECT_TRUE(m_sink.messages.empty());
}

// ---- index ------------------------------------------------------------------------------

class SetReaderIndexTest : public SetReaderTest {
protected:
    // indexid is offset by one from the list's entry numbers, and entries are found in any
    // section: count=2 sits in [LIST] while entry 2 exists only in [MORE]. idx0.ini is never
    // written. idx1.ini keeps its keys in [FILE], while idx2.ini keeps its option set in [OTHER]
    // and is still read.
    void WriteIndexPackage() const {
        Write("setup.ini", "[GLOBE]\nindexfile=indexlist.ini\n");
        Write("indexlist.ini", "[LIST]\ncount=2\nname0=零\nfile0=idx0.ini\nname1=目录\n"
                               "file1=idx1.ini\n[MORE]\nname2=树\nfile2=idx2.ini\n");
        Write("idx1.ini", "[FILE]\nindexmodfile=i1.htm\ndefaultoptionset=idx1opt.ini\n");
        Write("idx1opt.ini", "[GLOBE]\noptionscount=1\n[set1]\nshow=X\n");
        Write("idx2.ini", "[OTHER]\ndefaultoptionset=idx2opt.ini\n");
        Write("idx2opt.ini", "[GLOBE]\noptionscount=2\n[set1]\nshow=Y\n[set2]\nshow=Z\n");
    }
};

struct IndexCase {
    const char* label;
    const char* section;
    int mode;
    const char* indexStyleFile;
    const char* summary;
};

// checked 0 and 1 give fixed sentences and an empty style file. 2, and any other value such as 5,
// is kept as the mode and looks up an entry: indexid 0 reaches name1/file1 and indexid 1 reaches
// name2/file2 in [MORE]. indexid 6 asks for a missing entry. 99999999999, past the int range,
// gives the same "\x02" result instead of landing on an existing entry. A missing checked key
// reads as 0.
const IndexCase kIndexCases[] = {
    {"None", "checked=0\nindexid=1\n", 0, "", "不使用索引文件。"},
    {"StyleOwn", "checked=1\nindexid=1\n", 1, "", "使用该风格文件所带的索引文件"},
    {"IdZeroUsesEntryOne", "checked=2\nindexid=0\n", 2, "idx1.ini",
     "使用 目录 风格的索引文件,该风格设置为: \tX"},
    {"AnySectionOfListAndSetup", "checked=2\nindexid=1\n", 2, "idx2.ini",
     "使用 树 风格的索引文件,该风格设置为: \tY\tZ"},
    {"OtherCheckedLikeTwo", "checked=5\nindexid=0\n", 5, "idx1.ini",
     "使用 目录 风格的索引文件,该风格设置为: \tX"},
    {"EntryMissing", "checked=2\nindexid=6\n", 2, "\x02",
     "使用 \x02 风格的索引文件,该风格设置为: 没有找到选项的设置文件"},
    {"LargestIdDoesNotWrap", "checked=2\nindexid=99999999999\n", 2, "\x02",
     "使用 \x02 风格的索引文件,该风格设置为: 没有找到选项的设置文件"},
    {"MissingKeysReadAsZero", "indexid=3\n", 0, "", "不使用索引文件。"},
};

// Only [INDEXSET] is rewritten each time; setup.ini and the list stay as WriteIndexPackage left
// them.
TEST_P(SetReaderIndexTest, IndexCases) {
    WriteIndexPackage();
    CSetReader reader("settings.ini");
    for (const IndexCase& c : kIndexCases) {
        SCOPED_TRACE(c.label);
        Write("settings.ini", std::string("[INDEXSET]\n") + c.section);
        const IndexSettings index = reader.ReadIndex();
        EXPECT_EQ(index.mode, c.mode);
        EXPECT_EQ(index.indexStyleFile, c.indexStyleFile);
        EXPECT_EQ(index.summary, E(c.summary));
    }
    EXPECT_TRUE(m_sink.messages.empty());
}

// Without setup.ini the style file is INI_NOT_LOADED and the summary's name is "\x01", unlike the
// "\x02" of a missing list entry.
TEST_P(SetReaderIndexTest, WithoutSetupIniShowsNotLoadedMarker) {
    Write("settings.ini", "[INDEXSET]\nchecked=2\nindexid=0\n");
    const IndexSettings index = CSetReader("settings.ini").ReadIndex();
    EXPECT_EQ(index.indexStyleFile, INI_NOT_LOADED);
    EXPECT_EQ(index.summary, E("使用 \x01 风格的索引文件,该风格设置为: 没有找到选项的设置文件"));
}

// ---- other settings ---------------------------------------------------------------------

const char kNameFromSentence[] =
    "使用文件的第一句话（以空格，逗号，分号，句号，问号，感叹号，换行等区分）作为生成的文件名，"
    "如果使用了对文件进行分割的选项，则用加数字表示各个部分；";
// kNameKept is the file-name sentence for filenametype 0; the cases show that 1 and 7 both give
// kNameFromSentence.
const char kNameKept[] =
    "生成的文件使用原有的文件名，如果使用了对文件进行分割的选项，则用加数字表示各个部分；";

struct OtherCase {
    const char* label;
    const char* section;
    OtherSettings expected; ///< Summary in UTF-8, built from the pieces below.
};

// titlenametype 0 and 1 give fixed sentences ending in "。". 2, and also -1, give the first-lines
// sentence with titlelines filled in and no final punctuation. With no keys, tmpDir reads as
// "\x02" and the numbers as 0, which selects kNameKept and the file-name title.
const OtherCase kOtherCases[] = {
    {"KeepNameTitleFromName",
     "tmpdir=临时/\nfilenametype=0\ntitlenametype=0\ntitlelines=4\n",
     {"临时/", 0, 0, 4,
      std::string("使用 临时/ 做为临时文件夹;") + kNameKept + "用文件的原有文件名作为标题。"}},
    {"SentenceNameSentenceTitle",
     "tmpdir=t/\nfilenametype=1\ntitlenametype=1\ntitlelines=1\n",
     {"t/", 1, 1, 1,
      std::string("使用 t/ 做为临时文件夹;") + kNameFromSentence + "用文件的第一句话作为标题。"}},
    {"ThreeLinesNoFinalPunctuation",
     "tmpdir=t/\nfilenametype=7\ntitlenametype=2\ntitlelines=3\n",
     {"t/", 7, 2, 3,
      std::string("使用 t/ 做为临时文件夹;") + kNameFromSentence + "使用文件的前 3 行作为标题"}},
    {"NegativeTitleTypeIsLines",
     "tmpdir=t/\nfilenametype=0\ntitlenametype=-1\ntitlelines=5\n",
     {"t/", 0, -1, 5,
      std::string("使用 t/ 做为临时文件夹;") + kNameKept + "使用文件的前 5 行作为标题"}},
    {"MissingKeys",
     "",
     {"\x02", 0, 0, 0,
      std::string("使用 \x02 做为临时文件夹;") + kNameKept + "用文件的原有文件名作为标题。"}},
};

TEST_P(SetReaderTest, OtherCases) {
    CSetReader reader("settings.ini");
    for (const OtherCase& c : kOtherCases) {
        SCOPED_TRACE(c.label);
        Write("settings.ini", std::string("[OTHERSET]\n") + c.section);
        const OtherSettings other = reader.ReadOther();
        EXPECT_EQ(other.tmpDir, E(c.expected.tmpDir));
        EXPECT_EQ(other.fileNameType, c.expected.fileNameType);
        EXPECT_EQ(other.titleNameType, c.expected.titleNameType);
        EXPECT_EQ(other.titleLines, c.expected.titleLines);
        EXPECT_EQ(other.summary, E(c.expected.summary));
    }
    EXPECT_TRUE(m_sink.messages.empty());
}

// ---- unreadable settings file, path changes ---------------------------------------------

TEST_P(SetReaderTest, UnreadableSettingsWarnOnceForStyleAndCut) {
    // The style package exists, but the settings file the reader names does not.
    WriteStylePackage();
    CSetReader reader("missing.ini");

    const StyleSettings style = reader.ReadStyle("styles.ini");
    // ReadStyle warns as soon as it fails to load the file, before any other read.
    ASSERT_EQ(m_sink.messages.size(), 1u);
    const CutSettings cut = reader.ReadCut();
    const IndexSettings index = reader.ReadIndex();
    const OtherSettings other = reader.ReadOther();

    // Two messages in all, one from ReadStyle and one from ReadCut; ReadIndex and ReadOther add
    // none.
    ASSERT_EQ(m_sink.messages.size(), 2u);
    for (const RecordedMessage& message : m_sink.messages) {
        EXPECT_EQ(message.text, E("载入配置文件失败!"));
        EXPECT_EQ(message.caption, E("启动错误"));
        EXPECT_EQ(message.kind, MessageKind::Warning);
    }
    // An unloadable settings file yields empty fields and an empty summary, not the "\x02" markers
    // or sentences that missing keys give.
    EXPECT_TRUE(style.type.empty() && style.name.empty() && style.previewFile.empty() &&
                style.setFile.empty() && style.optionSetFile.empty() &&
                style.styleSetupFile.empty() && style.pageTemplate.empty() &&
                style.summary.empty());
    EXPECT_EQ(style.id, 0);
    EXPECT_EQ(cut.mode, 0);
    EXPECT_EQ(cut.way, 0);
    EXPECT_TRUE(cut.summary.empty() && cut.cutFlag.empty());
    EXPECT_EQ(index.mode, 0);
    // Index and other still build their summaries from zero values. tmpDir is empty rather than
    // "\x02", which leaves two spaces in the sentence.
    EXPECT_EQ(index.summary, E("不使用索引文件。"));
    EXPECT_EQ(other.tmpDir, "");
    EXPECT_EQ(other.summary,
              E(std::string("使用  做为临时文件夹;") + kNameKept + "用文件的原有文件名作为标题。"));
}

// SetPath switches files, and rewriting b.ini afterwards shows that each ReadCut reads the current
// content rather than a cached one.
TEST_P(SetReaderTest, SetPathReadsTheNewFileAfresh) {
    Write("a.ini", "[FILECUT]\niscut=no\n");
    Write("b.ini", "[FILECUT]\niscut=yes\nway=big\ncutsize=3\n");
    CSetReader reader("a.ini");
    EXPECT_EQ(reader.ReadCut().mode, 0);
    reader.SetPath("b.ini");
    EXPECT_EQ(reader.ReadCut().summary, E("启用文件分割,每隔 3 KB 对文件分割一次."));
    Write("b.ini", "[FILECUT]\niscut=no\n");
    EXPECT_EQ(reader.ReadCut().summary, E("不分割文件."));
}

// Test names get a Gbk or Utf8 suffix from EncodingName, so a failure shows which code page it ran
// under.
INSTANTIATE_TEST_SUITE_P(CodePages, SetReaderTest, ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });
INSTANTIATE_TEST_SUITE_P(CodePages, SetReaderIndexTest,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

} // namespace
