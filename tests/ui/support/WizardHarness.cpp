// The wizard over a small style package in a scratch program folder, driven as a user would.
#include "support/WizardHarness.h"

#include "config/IniFile.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiMessageSink.h"
#include "wizard/FileSel.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace wizard_test {

// Load, SetValue and Save report success as 1. A file that fails to load ends this helper before
// any key is set.
void SetKeys(const std::string& path, std::initializer_list<SettingsKey> keys) {
    CIniFile file;
    ASSERT_EQ(file.Load(path), 1) << path;
    for (const SettingsKey& key : keys)
        EXPECT_EQ(file.SetValue(key.section, key.key, key.value), 1) << key.key;
    EXPECT_EQ(file.Save(), 1);
}

std::function<int(QDialog&)> SheetSaving(const std::string& path, std::vector<SettingsKey> keys,
                                         int result) {
    // Path, keys and result are copied into the closure because it runs later, when the wizard
    // opens its modal dialog through the scripted host. Unlike SetKeys, it checks none of the
    // return values.
    return [path, keys, result](QDialog&) {
        CIniFile file;
        file.Load(path);
        for (const SettingsKey& key : keys)
            file.SetValue(key.section, key.key, key.value);
        file.Save();
        return result;
    };
}

// The load result is not checked, so a missing file gives whatever GetValue returns for an absent
// key.
std::string KeyOf(const std::string& path, const char* section, const char* key) {
    CIniFile file;
    file.Load(path);
    return file.GetValue(section, key);
}

// Installs a UiMessageSink for the harness's lifetime. Because m_sink is declared before m_guide,
// the wizard is destroyed first, while the sink is still installed.
class WizardHarness::SinkScope {
public:
    SinkScope() { MessageSink::Install(&m_sink); }
    ~SinkScope() { MessageSink::Install(nullptr); }

private:
    UiMessageSink m_sink;
};

namespace {

// Line n (1-based) of c.txt: 100 bytes with its line end.
std::string CLine(int n) {
    char number[8];
    std::snprintf(number, sizeof number, "c%02d", n);
    // "c%02d" gives three characters for n up to 99, such as "c07"; with 95 'x' that makes 98. The
    // "\r\n" added by WriteTexts brings each line to 100 bytes, so the 30 lines total 3000.
    return number + std::string(95, 'x');
}

void WritePackage(const std::string& home, Encoding encoding) {
    // Encodes the non-ASCII values into the package's code page; plain ASCII lines are written as
    // given.
    auto e = [encoding](const char* utf8) { return Encode(encoding, utf8); };
    // The [MGUIDE] section points the wizard at guide.ini, styles.ini and types.ini, apart from
    // defaultset's main.ini.
    Put(home + "setup.ini",
        Crlf({"[GLOBE]", "spash=no", "styleindex=styles.ini", "defaultset=main.ini",
              "indexfile=indexes.ini", "[MGUIDE]", "setfile=guide.ini", "styleindex=styles.ini",
              "filetype=types.ini"}));
    // One HTML style and one XML style, each at entry 0.
    Put(home + "styles.ini", Crlf({"[GLOBE]", "version=1", "preview=0", "htmlcount=1", "xmlcount=1",
                                   "[HTML]", "name0=Plain", "file0=plain/setup.ini", "[XML]",
                                   "name0=Doc", "file0=doc/setup.ini"}));
    // The plain style lists one file to fill in, page.src into page.htm, and copies s.css into a
    // new css folder.
    Put(home + "plain/setup.ini",
        Crlf({"[FILE]", "modfile=plain/page.htm", "indexmodfile=plain/index.htm",
              "previewfile=plain/p.png", "optionset=plain/options.ini",
              "defaultoptionset=plain/default.ini", "previewinie=0", "[SETOPT]", "besetfilecount=1",
              "setfile1=plain/page.src", "outfile1=plain/page.htm", "[COPYFILE]", "newdircount=1",
              "dir1=css", "cpfilecount=1", "src1=plain/s.css", "obj1=css/s.css"}));
    Put(home + "plain/page.src",
        Crlf({"<title><MERLAX type=\"sys\" id=\"title\"></MERLAX></title>",
              "<MERLAX type=\"set\" id=\"checkbox\" setid=\"1\" condition=\"checked\" "
              "action=\"showthis\">",
              "<p>on</p>", "</MERLAX type=\"set\">", "<MERLAX type=\"sys\" id=\"text\"></MERLAX>",
              "<a><MERLAX type=\"sys\" id=\"preurl\"></MERLAX></a>",
              "<a><MERLAX type=\"sys\" id=\"nexturl\"></MERLAX></a>"}));
    Put(home + "plain/default.ini", Crlf({"[GLOBE]", "optionscount=1", "[set1]", "type=checkbox",
                                          "checked=1", "show=" + e("开")}));
    Put(home + "plain/options.ini",
        Crlf({"[GLOBE]", "stylename=Plain", "optionscount=1", "[set1]", "head=no", "type=checkbox",
              "title=On", "show1=ON", "show0=OFF"}));
    Put(home + "plain/s.css", "body{}\r\n");
    Put(home + "plain/index.htm",
        Crlf({"<ul>", "<MERLAX type=\"sys\" id=\"indexloop\">",
              "<li><a href=\"<MERLAX type=\"sys\" id=\"indexurl\"></MERLAX>\">",
              "<MERLAX type=\"sys\" id=\"indextitle\"></MERLAX></a></li>", "",
              "</MERLAX type=\"sys\" id=\"indexloop\">", "</ul>"}));
    Put(home + "doc/setup.ini",
        Crlf({"[FILE]", "modfile=doc/page.xml", "indexmodfile=doc/index.xml",
              "previewfile=doc/p.png", "optionset=doc/options.ini",
              "defaultoptionset=doc/default.ini", "previewinie=0", "[SETOPT]", "besetfilecount=0",
              "[COPYFILE]", "newdircount=0", "cpfilecount=0"}));
    Put(home + "doc/page.xml", Crlf({"<doc><t><MERLAX type=\"sys\" id=\"title\"></MERLAX></t>",
                                     "<MERLAX type=\"sys\" id=\"text\"></MERLAX>", "</doc>"}));
    Put(home + "doc/default.ini", Crlf({"[GLOBE]", "optionscount=0"}));
    Put(home + "doc/options.ini", Crlf({"[GLOBE]", "stylename=Doc", "optionscount=0"}));
    // The index list reuses the plain style's setup as entry 1 and adds tree/setup.ini as entry 2.
    Put(home + "indexes.ini", Crlf({"count=2", "name1=List", "file1=plain/setup.ini", "name2=Tree",
                                    "file2=tree/setup.ini"}));
    Put(home + "tree/setup.ini",
        Crlf({"[FILE]", "indexmodfile=tree/index.htm", "previewfile=tree/p.png",
              "optionset=tree/options.ini", "defaultoptionset=tree/default.ini", "[SETOPT]",
              "besetfilecount=0", "[COPYFILE]", "newdircount=0", "cpfilecount=1", "src1=tree/t.css",
              "obj1=t.css"}));
    Put(home + "tree/default.ini", Crlf({"[GLOBE]", "optionscount=0"}));
    Put(home + "tree/options.ini", Crlf({"[GLOBE]", "stylename=Tree", "optionscount=0"}));
    Put(home + "tree/t.css", "ol{}\r\n");
    Put(home + "tree/index.htm",
        Crlf({"<MERLAX type=\"config\" id=\"settreemode\"></MERLAX>",
              "<MERLAX type=\"config\" id=\"checksuffix\" suffixtype=\"xml\"></MERLAX>", "<ol>",
              "<MERLAX type=\"sys\" id=\"treeloop\">", "<MERLAX type=\"sys\" id=\"whendirbegin\">",
              "<li><MERLAX type=\"sys\" id=\"dirpos\"></MERLAX> <MERLAX type=\"sys\" "
              "id=\"dirtitle\"></MERLAX><ol>",
              "</MERLAX type=\"sys\" id=\"whendirbegin\">",
              "<MERLAX type=\"sys\" id=\"whendirend\">", "</ol></li>",
              "</MERLAX type=\"sys\" id=\"whendirend\">", "<MERLAX type=\"sys\" id=\"whenfile\">",
              "<li><a href=\"<MERLAX type=\"sys\" id=\"indexurl\"></MERLAX>\"><MERLAX "
              "type=\"sys\" id=\"indextitle\"></MERLAX></a></li>",
              "</MERLAX type=\"sys\" id=\"whenfile\">", "</MERLAX type=\"sys\" id=\"treeloop\">",
              "</ol>"}));
    // Two file types, txt and log; this is why notes.log is among the input texts.
    Put(home + "types.ini", Crlf({"[FILETYPE]", "count=2", "des1=" + e("文本文件"), "exn1=txt",
                                  "des2=" + e("日志文件"), "exn2=log"}));
    // Splitting on and other naming rules, as an earlier run may have left them.
    const std::string settings =
        Crlf({"[STYLE]", "type=HTML", "id=0", "name=" + e("朴素"), "htmlid=0", "xmlid=0",
              "previewfile=plain/p.png", "setfile=default", "[FILECUT]", "iscut=yes", "morethan=1",
              "way=big", "cutsize=1", "cutflag=###", "word1=" + e("第"), "word2=" + e("章"),
              // One character between the two words.
              encoding == Encoding::Gbk ? "distance=2" : "distance=3", "[INDEXSET]", "checked=1",
              "indexid=0", "[OTHERSET]", "tmpdir=tmp/", "filenametype=1", "titlenametype=1",
              "titlelines=3"});
    // guide.ini and main.ini start identical. The distance differs by code page: the one character
    // between the two words takes two bytes in GBK, so GBK uses 2 and the other code page 3.
    Put(home + "guide.ini", settings);
    Put(home + "main.ini", settings);
    // The settings name tmp/ as tmpdir, so the folder is made in advance.
    fs::create_directories(home + "tmp");
}

void WriteTexts(const std::string& input, Encoding encoding) {
    // a.txt is in the code page under test, with "\r\n" ends and no final line end. Its first and
    // third lines each have one character between the two cut words, matching the distance above.
    Put(input + "a.txt", Encode(encoding, "第一章 开始\r\n甲<乙\r\n第二章 继续\r\n丙 丁"));
    // b.txt uses bare "\n" line ends and contains the cut flag ###.
    Put(input + "b.txt", "Hello, world\nsecond ### line\n");
    std::string c;
    for (int n = 1; n <= 30; ++n)
        c += CLine(n) + "\r\n";
    Put(input + "c.txt", c);
    Put(input + "notes.log", "log line\n");
    // The files in sub/ and sub/deeper/ are reached only when subfolders are scanned.
    Put(input + "sub/d.txt", "Dee\n");
    Put(input + "sub/deeper/e.txt", "Eee\n");
}

} // namespace

// scratch is declared first, so it exists when home reads its path. host is built before the body
// runs and installs itself.
WizardHarness::WizardHarness(Encoding encoding)
    : home(scratch.Path()), settings(home + "guide.ini"), input(home + "in/"),
      output(home + "out/"), m_encoding(encoding), m_codePage(encoding),
      m_sink(std::make_unique<SinkScope>()) {
    WritePackage(home, encoding);
    WriteTexts(input, encoding);
    fs::create_directories(output);
}

// Defined here, where SinkScope is a complete type, as unique_ptr's deleter requires.
WizardHarness::~WizardHarness() = default;

// Every method that reads the wizard needs Open() first; m_guide stays empty until then.
void WizardHarness::Open() {
    m_guide = std::make_unique<CMakeGuide>(QString::fromUtf8("MERLAX 文件生成向导"));
    m_guide->Start();
}

// Only top-level items are read. For example, a two-column row gives "a.txt|out/a.htm".
QStringList WizardHarness::Rows(int page, int id) const {
    QStringList rows;
    const auto* list = Find<QTreeWidget>(page, id);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        rows << cells.join('|');
    }
    return rows;
}

void WizardHarness::Select(int page, int id, int row) const {
    auto* list = Find<QTreeWidget>(page, id);
    // Clearing first leaves just the chosen row selected, even in a list that allows several.
    list->clearSelection();
    list->setCurrentItem(list->topLevelItem(row));
}

void WizardHarness::ToStep2(int sourceKind) {
    ASSERT_EQ(Page(), kMPage0);
    Next();
    // The route button's id is 1024 plus sourceKind; for example, sourceKind 1 clicks 1025.
    Click(kMPage1, 1024 + sourceKind);
    Next();
}

void WizardHarness::FolderStep2(const std::string& in, const std::string& out, bool scanSub,
                                bool mirror) {
    ASSERT_EQ(Page(), kMPage2_0);
    Type(kMPage2_0, 1019, ToQt(in));
    Type(kMPage2_0, 1020, ToQt(out));
    // A click toggles the box, so it is pressed only when its state differs from scanSub.
    if (Find<QAbstractButton>(kMPage2_0, 1054)->isChecked() != scanSub)
        Click(kMPage2_0, 1054);
    Click(kMPage2_0, mirror ? 1025 : 1024);
    Next();
}

void WizardHarness::ChosenStep2(std::initializer_list<std::pair<std::string, std::string>> rows) {
    ASSERT_EQ(Page(), kMPage2_1);
    for (const auto& [source, target] : rows) {
        // The script is queued before the click because clicking 1003 runs the dialog at once
        // through RunModal, which takes the front script. The script fills the edits by their
        // object names and presses "1". result() is Accepted only if the dialog's OK handler
        // accepted.
        host.modalScripts.push_back([source, target](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("1019")->setText(ToQt(source));
            dialog.findChild<QLineEdit*>("1001")->setText(ToQt(target));
            dialog.findChild<QPushButton*>("1")->click();
            return dialog.result();
        });
        Click(kMPage2_1, 1003);
    }
    Next();
}

void WizardHarness::TypedStep2(const QString& text) {
    ASSERT_EQ(Page(), kMPage2_2);
    Find<QPlainTextEdit>(kMPage2_2, 1019)->setPlainText(text);
    Next();
}

void WizardHarness::SettingsToPlan(std::initializer_list<SettingsKey> cutKeys) {
    ASSERT_EQ(Page(), kMPage3);
    Next();
    ASSERT_EQ(Page(), kMPage4);
    if (cutKeys.size() > 0) {
        // The keys go to the wizard's settings file, guide.ini, as a saving sheet would write
        // them. With no keys the button is not pressed and the settings stay as written.
        host.modalScripts.push_back(SheetSaving(settings, std::vector<SettingsKey>(cutKeys)));
        Click(kMPage4, 1003);
    }
    Next();
    // Two Next presses leave step 4 and the page after it to reach the plan page.
    Next();
    ASSERT_EQ(Page(), kMPage6);
}

void WizardHarness::NameAndTitle(const QString& name, const QString& title) {
    ASSERT_EQ(Page(), kMPage3);
    Next();
    // On the typed-text route, Next from step 3 goes straight to the naming page.
    ASSERT_EQ(Page(), kMPage5_2);
    Type(kMPage5_2, 1019, name);
    Type(kMPage5_2, 1001, title);
    Next();
}

} // namespace wizard_test
