// The style option dialog: controls built from the description, storing back, ".stc" files,
// the reload loop and scrolling.
#include "config/OptionStore.h"
#include "settings/options/OptionDialogLoop.h"
#include "settings/options/OptionSet.h"
#include "support/ScriptedUiHost.h"
#include "support/SheetPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace sheet_test;

namespace {

// One option of every type; set9 has a type the dialog does not know.
const char kDescription[] = "[GLOBE]\nstylename=甲\noptionscount=10\n"
                            "[set1]\nhead=yes\nheadname=配色\ntype=radio\nradcount=3\n"
                            "title1=纸张\ntitle2=夜间\ntitle3=护眼\n"
                            "show1=<r1>\nshow2=<r2>\nshow3=<r3>\n"
                            "[set2]\nhead=up\ntype=checkbox\ntitle=目录链接\nshow1=开\nshow0=关\n"
                            "[set3]\ntype=edit\ntitle=页脚文字\nshow1=<p>\nshow2=</p>\n"
                            "[set4]\nhead=yes\nheadname=背景\ntype=file\ntitle=图片\n"
                            "filetype=图片(*.png)|*.png|\nshow1=url(\nshow2=)\n"
                            "[set5]\nhead=up\ntype=textarea\ntitle=说明\nshow=<div>\n"
                            "[set6]\ntype=color\ntitle=颜色\nshow1=color:\nshow2=;\n"
                            "[set7]\ntype=select\ntitle=字号\nselcount=3\ntitle0=小\ntitle1=中\n"
                            "title2=大\nshow0=small\nshow1=medium\nshow2=large\n"
                            "[set8]\nhead=yes\nheadname=字体\ntype=font\ntitle=正文\n"
                            "show1=<font\nshow2=>\n"
                            "[set9]\ntype=slider\ntitle=未知\n"
                            "[set10]\ntype=edit\ntitle=abcdef\nshow1=10[\nshow2=]\n";

// Stored values matching the description. Each show line is the value placed between the
// description's show parts: set3's edit=旧 with show1 "<p>" and show2 "</p>" gives show=<p>旧</p>.
// Text area lines are joined with a backquote, and the leading comment line must survive a store.
const char kOptionSet[] = "# 选项\n[GLOBE]\noptionscount=10\n"
                          "[set1]\ntype=radio\nchecked=1\nshow=<r1>\n"
                          "[set2]\ntype=checkbox\nchecked=0\nshow=关\n"
                          "[set3]\ntype=edit\nedit=旧\nshow=<p>旧</p>\n"
                          "[set4]\ntype=file\nfilename=a.png\nshow=url(a.png)\n"
                          "[set5]\ntype=textarea\ntext=一`二\nshow=<div>一`二\n"
                          "[set6]\ntype=color\ncolor=000000\nshow=color:#000000;\n"
                          "[set7]\ntype=select\nselect=1\nshow=medium\n"
                          "[set8]\ntype=font\nface=宋体\ncolor=#000000\nsize=90\n"
                          "underline=FALSE\nitalic=FALSE\nshow=<font>\n"
                          "[set9]\ntype=slider\n"
                          "[set10]\ntype=edit\nedit=ten\nshow=10[ten]\n";

// Both files are rewritten in the parameter's code page before each test; the tests then name them
// relative to the current directory, where the package puts them.
class OptionDialogTest : public ::testing::TestWithParam<Encoding> {
protected:
    OptionDialogTest() {
        package.Write("opt.ini", kDescription);
        package.Write("set.ini", kOptionSet);
    }
    ScriptedUiHost host;
    SheetPackage package{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(CodePages, OptionDialogTest,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8), [](const auto& info) {
                             return testing_support::EncodingName(info.param);
                         });

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

/// The window of the entry of an option's kind and part.
template <typename T> T* Part(const COptionSet& dialog, int option, int kind, int part) {
    // A miss records a test failure and returns null; qobject_cast also gives null when the window
    // has another type.
    for (const OptionControl& control : dialog.Controls()) {
        if (control.option == option && control.kind == kind && control.part == part)
            return qobject_cast<T*>(control.window);
    }
    ADD_FAILURE() << "no part " << part << " of option " << option;
    return nullptr;
}

const OptionControl* Entry(const COptionSet& dialog, int option, int kind, int part) {
    // Unlike Part, a miss adds no failure, so callers check the result with ASSERT_TRUE.
    for (const OptionControl& control : dialog.Controls()) {
        if (control.option == option && control.kind == kind && control.part == part)
            return &control;
    }
    return nullptr;
}

TEST_P(OptionDialogTest, BuildsOneGroupOfControlsPerOption) {
    COptionSet dialog("opt.ini", "set.ini");
    // The title is the style name followed by a fixed suffix.
    EXPECT_EQ(dialog.windowTitle(), U("甲风格选项设置"));
    EXPECT_EQ(dialog.objectName(), "146");
    QStringList entries;
    // Each entry reads option.kind.part.
    for (const OptionControl& control : dialog.Controls())
        entries << QString("%1.%2.%3").arg(control.option).arg(control.kind).arg(control.part);
    // Each option starts with its heading or number label (kind 1, part 0), then its own parts.
    // Options 2 and 5 continue a heading and get no kind-1 entry. The colour option lists part 0
    // after part 1. The checkbox is a single part 0, and option 9's unknown type gets only its
    // number label.
    EXPECT_EQ(entries.join(' '), "1.1.0 1.2.1 1.2.2 1.2.3 2.3.0 3.1.0 3.4.1 3.4.2 4.1.0 4.5.1 "
                                 "4.5.2 4.5.3 5.6.1 5.6.2 6.1.0 6.7.1 6.7.0 6.7.2 6.7.3 7.1.0 "
                                 "7.8.1 7.8.2 8.1.0 8.9.1 8.9.2 8.9.3 9.1.0 10.1.0 10.4.1 10.4.2");

    // Headings count the options before them that continue a heading; number labels do not.
    QStringList heads;
    // Worked example: option 4 follows one option that continues a heading, so its heading reads 4
    // - 1 = 3; option 8 follows two such options, 2 and 5, so it reads 8 - 2 = 6. Number-only
    // labels keep the option's own number, as in "6: " and "7: ".
    for (const OptionControl& control : dialog.Controls()) {
        if (control.kind == OPTION_HEAD)
            heads << static_cast<QLabel*>(control.window)->text();
    }
    EXPECT_EQ(heads, QStringList({U("1: 配色"), "3: ", U("3: 背景"), "6: ", "7: ", U("6: 字体"),
                                  "9: ", "10: "}));

    // Interactive controls are numbered from 2000 in creation order, labels 65535.
    QStringList ids;
    // Thirteen windows take ids 2000 to 2012: three radio buttons, the checkbox, the option 3
    // edit, the file edit and button, the text area, the colour edit and button, the list, the
    // font button and the option 10 edit. Entries without a window are skipped.
    for (const OptionControl& control : dialog.Controls()) {
        if (control.window && control.window->objectName() != "65535")
            ids << control.window->objectName();
    }
    QStringList expectedIds;
    for (int id = 2000; id <= 2012; ++id)
        expectedIds << QString::number(id);
    EXPECT_EQ(ids, expectedIds);

    // Values as stored.
    EXPECT_TRUE(Part<QRadioButton>(dialog, 1, OPTION_RADIO, 1)->isChecked());
    EXPECT_FALSE(Part<QRadioButton>(dialog, 1, OPTION_RADIO, 2)->isChecked());
    EXPECT_EQ(Part<QRadioButton>(dialog, 1, OPTION_RADIO, 3)->text(), U("护眼"));
    EXPECT_FALSE(Part<QCheckBox>(dialog, 2, OPTION_CHECKBOX, 0)->isChecked());
    EXPECT_EQ(Part<QLineEdit>(dialog, 3, OPTION_EDIT, 2)->text(), U("旧"));
    EXPECT_EQ(Part<QLineEdit>(dialog, 4, OPTION_FILE, 2)->text(), "a.png");
    EXPECT_EQ(Part<QPushButton>(dialog, 4, OPTION_FILE, 3)->text(), U("浏  览"));
    // The stored backquote comes back as a line break.
    EXPECT_EQ(Part<QPlainTextEdit>(dialog, 5, OPTION_TEXTAREA, 2)->toPlainText(), U("一\n二"));
    EXPECT_EQ(Part<QLineEdit>(dialog, 6, OPTION_COLOR, 2)->text(), "000000");
    // The colour edit holds six hex digits with no number sign.
    EXPECT_EQ(Part<QLineEdit>(dialog, 6, OPTION_COLOR, 2)->maxLength(), 6);
    EXPECT_EQ(Part<QPushButton>(dialog, 6, OPTION_COLOR, 3)->text(), U("选  择"));
    auto* list = Part<QComboBox>(dialog, 7, OPTION_SELECT, 2);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), U("小"));
    EXPECT_EQ(list->currentIndex(), 1);
    // The label is the title, two spaces, then family, size and colour. The stored colour already
    // starts with a number sign and the label adds another, hence two.
    EXPECT_EQ(Part<QLabel>(dialog, 8, OPTION_FONT, 1)->text(),
              U("正文  -family=宋体 size=90 color=##000000 "));
    EXPECT_EQ(Part<QPushButton>(dialog, 8, OPTION_FONT, 2)->text(), U("改  变"));
    EXPECT_EQ(Part<QLineEdit>(dialog, 10, OPTION_EDIT, 2)->text(), "ten");
}

TEST_P(OptionDialogTest, RowsAreLaidOutByTheByteWidthOfTitles) {
    COptionSet dialog("opt.ini", "set.ini");
    const int titleBytes = GetParam() == Encoding::Gbk ? 8 : 12; // "页脚文字"
    // Title labels start at 35 and take 8 pixels per byte of title, so the option 3 title is 64
    // pixels wide in GBK and 96 in UTF-8. Its edit starts 2 pixels right of the label and ends at
    // 400.
    const OptionControl* label = Entry(dialog, 3, OPTION_EDIT, 1);
    const OptionControl* edit = Entry(dialog, 3, OPTION_EDIT, 2);
    ASSERT_TRUE(label && edit);
    EXPECT_EQ(label->left, 35);
    EXPECT_EQ(label->top, 120);
    EXPECT_EQ(label->right, 35 + 8 * titleBytes);
    EXPECT_EQ(edit->left, 35 + 8 * titleBytes + 2);
    EXPECT_EQ(edit->right, 400);
    // Six bytes of title: the edit box starts 48 + 2 pixels right of the label.
    const OptionControl* six = Entry(dialog, 10, OPTION_EDIT, 2);
    ASSERT_TRUE(six);
    EXPECT_EQ(six->left, 35 + 48 + 2);
    // QRect takes left, top, width and height: 85, 420, 400 - 85 = 315, and a row height of 20.
    EXPECT_EQ(six->window->geometry(), QRect(85, 420, 400 - 85, 20));
    // The text area spans 25 to 400 across and is 90 high; the font button is a 60 by 40 box whose
    // right edge is at 400.
    const OptionControl* area = Entry(dialog, 5, OPTION_TEXTAREA, 2);
    ASSERT_TRUE(area);
    EXPECT_EQ(QRect(area->left, area->top, area->right - area->left, area->bottom - area->top),
              QRect(25, 205, 375, 90));
    const OptionControl* font = Entry(dialog, 8, OPTION_FONT, 2);
    ASSERT_TRUE(font);
    EXPECT_EQ(QRect(font->left, font->top, font->right - font->left, font->bottom - font->top),
              QRect(340, 370, 60, 40));
}

TEST_P(OptionDialogTest, OkStoresEveryValueByteForByte) {
    {
        // The dialog lives in an inner scope, so the file is checked only after the dialog is
        // destroyed.
        COptionSet dialog("opt.ini", "set.ini");
        Part<QRadioButton>(dialog, 1, OPTION_RADIO, 3)->click();
        Part<QCheckBox>(dialog, 2, OPTION_CHECKBOX, 0)->click();
        Part<QLineEdit>(dialog, 3, OPTION_EDIT, 2)->setText(U("新的"));
        // The file button takes the queued name and passes the description's filter text
        // unchanged.
        host.fileNames.push_back(U("/pics/背景.png"));
        Part<QPushButton>(dialog, 4, OPTION_FILE, 3)->click();
        EXPECT_EQ(host.fileFilters.back(), U("图片(*.png)|*.png|"));
        Part<QPlainTextEdit>(dialog, 5, OPTION_TEXTAREA, 2)->setPlainText("a\nb");
        // Channels 10, 0 and 255 become 0A, 00 and FF: two upper-case hex digits each.
        host.colors.push_back(QColor(10, 0, 255));
        Part<QPushButton>(dialog, 6, OPTION_COLOR, 3)->click();
        EXPECT_EQ(Part<QLineEdit>(dialog, 6, OPTION_COLOR, 2)->text(), "0A00FF");
        Part<QComboBox>(dialog, 7, OPTION_SELECT, 2)->setCurrentIndex(2);
        // With both underline and italic set, the label gains "underline" and "Italic" after the
        // colour.
        host.fonts.push_back(FontChoice{"Arial", 120, true, true, QColor(255, 0, 0)});
        Part<QPushButton>(dialog, 8, OPTION_FONT, 2)->click();
        EXPECT_EQ(Part<QLabel>(dialog, 8, OPTION_FONT, 1)->text(),
                  U("正文  -family=Arial size=120 color=#FF0000 underline Italic"));
        // Button 1 is OK; the tests below use 2 to cancel, 3 to save and 4 to load.
        dialog.Button(1)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(host.messages.empty());
    // Each changed value is stored with a rebuilt show line. set10 keeps its values, and the
    // comment line and the unknown set9 stay as they were. The font's show line is show1, then the
    // label text after the title, then show2.
    EXPECT_EQ(testing_support::ReadBytes("set.ini"),
              package.Bytes("# 选项\n[GLOBE]\noptionscount=10\n"
                            "[set1]\ntype=radio\nchecked=3\nshow=<r3>\n"
                            "[set2]\ntype=checkbox\nchecked=1\nshow=开\n"
                            "[set3]\ntype=edit\nedit=新的\nshow=<p>新的</p>\n"
                            "[set4]\ntype=file\nfilename=/pics/背景.png\nshow=url(/pics/背景.png)\n"
                            "[set5]\ntype=textarea\ntext=a`b\nshow=<div>a`b\n"
                            "[set6]\ntype=color\ncolor=0A00FF\nshow=color:#0A00FF;\n"
                            "[set7]\ntype=select\nselect=2\nshow=large\n"
                            "[set8]\ntype=font\nface=Arial\ncolor=#FF0000\nsize=120\n"
                            "underline=TRUE\nitalic=TRUE\n"
                            "show=<font  -family=Arial size=120 color=#FF0000 underline Italic>\n"
                            "[set9]\ntype=slider\n"
                            "[set10]\ntype=edit\nedit=ten\nshow=10[ten]\n"));

    // Reopened: the lines come back, and the stored colour gets a second number sign.
    COptionSet again("opt.ini", "set.ini");
    // The backquote-joined text reads back as two lines.
    EXPECT_EQ(Part<QPlainTextEdit>(again, 5, OPTION_TEXTAREA, 2)->toPlainText(), "a\nb");
    EXPECT_EQ(Part<QLabel>(again, 8, OPTION_FONT, 1)->text(),
              U("正文  -family=Arial size=120 color=##FF0000 underline Italic"));
    EXPECT_TRUE(Part<QRadioButton>(again, 1, OPTION_RADIO, 3)->isChecked());
}

TEST_P(OptionDialogTest, CancelStoresNothing) {
    const std::string before = testing_support::ReadBytes("set.ini");
    // An edit is made, then the dialog is cancelled with button 2; the file must keep its bytes.
    COptionSet dialog("opt.ini", "set.ini");
    Part<QLineEdit>(dialog, 3, OPTION_EDIT, 2)->setText(U("新的"));
    dialog.Button(2)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(testing_support::ReadBytes("set.ini"), before);
}

TEST_P(OptionDialogTest, StoringErrorsKeepTheFileAndOkStillCloses) {
    struct Case {
        const char* key;
        const char* value;
        const char* message;
    };
    // The first case keeps set3's edit value but declares the option a checkbox; the second drops
    // the edit= line, so the type has no value. Each case gives its own message.
    const Case cases[] = {
        {"type=edit\nedit=旧", "type=checkbox\nedit=旧", "配置文件选项错误!"},
        {"edit=旧\n", "", "配置文件类型与值不匹配"},
    };
    for (const Case& c : cases) {
        std::string options = kOptionSet;
        // replace at the found position relies on the key occurring in kOptionSet.
        options.replace(options.find(c.key), std::string(c.key).size(), c.value);
        package.Write("set.ini", options);
        const std::string before = testing_support::ReadBytes("set.ini");
        host.messages.clear();
        COptionSet dialog("opt.ini", "set.ini");
        // A change is made so that OK has something to store; the file stays byte for byte as
        // before, and the dialog still closes accepted.
        Part<QCheckBox>(dialog, 2, OPTION_CHECKBOX, 0)->click();
        dialog.Button(1)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, U(c.message));
        EXPECT_EQ(host.messages[0].caption, U("出错"));
        EXPECT_EQ(testing_support::ReadBytes("set.ini"), before);
    }
}

TEST_P(OptionDialogTest, TextTheCodePageCannotHoldKeepsTheDialogOpen) {
    const std::string before = testing_support::ReadBytes("set.ini");
    COptionSet dialog("opt.ini", "set.ini");
    // In GBK this text cannot be stored, so OK reports one message and leaves the dialog open
    // (result 0) and the file as it was; UTF-8 stores it.
    Part<QLineEdit>(dialog, 3, OPTION_EDIT, 2)->setText(U("한"));
    dialog.Button(1)->click();
    if (GetParam() == Encoding::Gbk) {
        EXPECT_EQ(dialog.result(), 0);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(testing_support::ReadBytes("set.ini"), before);
    } else {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_NE(testing_support::ReadBytes("set.ini").find(package.E("edit=한\r\n")),
                  std::string::npos);
    }
}

TEST_P(OptionDialogTest, SaveStoresThenCopiesAndStaysOpen) {
    COptionSet dialog("opt.ini", "set.ini");
    Part<QLineEdit>(dialog, 10, OPTION_EDIT, 2)->setText("saved");
    // Button 3 first stores the open values into set.ini, then copies that file to the chosen
    // name; the dialog stays open with result 0.
    host.fileNames.push_back("my.stc");
    dialog.Button(3)->click();
    EXPECT_EQ(host.fileFilters.back(), "Style Config File(*.stc)|*.stc|");
    EXPECT_EQ(dialog.result(), 0);
    const std::string stored = testing_support::ReadBytes("set.ini");
    EXPECT_NE(stored.find("show=10[saved]\r\n"), std::string::npos);
    EXPECT_EQ(testing_support::ReadBytes("my.stc"), stored);
    // A cancelled save dialog writes nothing.
    Part<QLineEdit>(dialog, 10, OPTION_EDIT, 2)->setText("later");
    dialog.Button(3)->click();
    EXPECT_EQ(testing_support::ReadBytes("set.ini"), stored);
}

TEST_P(OptionDialogTest, LoadReplacesTheSetAndTheLoopReopens) {
    package.Write("other.stc",
                  std::string(kOptionSet)
                      .replace(std::string(kOptionSet).find("edit=ten"), 8, "edit=loaded"));
    QStringList shown;
    // other.stc differs from the set only in set10, where the 8 characters "edit=ten" become
    // "edit=loaded". The first run reads set10, loads other.stc with button 4 and returns the
    // result Load left, which makes RunOptionDialog open the dialog again.
    host.modalScripts.push_back([&](QDialog& dialog) {
        auto& options = static_cast<COptionSet&>(dialog);
        shown << Part<QLineEdit>(options, 10, OPTION_EDIT, 2)->text();
        host.fileNames.push_back("other.stc");
        options.Button(4)->click();
        return options.result();
    });
    // The second run sees the loaded value and rejects, which ends the loop; RunOptionDialog
    // returns that result.
    host.modalScripts.push_back([&](QDialog& dialog) {
        shown << Part<QLineEdit>(static_cast<COptionSet&>(dialog), 10, OPTION_EDIT, 2)->text();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(RunOptionDialog("opt.ini", "set.ini"), QDialog::Rejected);
    EXPECT_EQ(shown, QStringList({"ten", "loaded"}));
    EXPECT_EQ(host.modalTitles, QStringList({U("甲风格选项设置"), U("甲风格选项设置")}));
    // Loading replaced set.ini with the chosen file's bytes.
    EXPECT_EQ(testing_support::ReadBytes("set.ini"), testing_support::ReadBytes("other.stc"));
}

TEST_P(OptionDialogTest, LoadingAMissingFileIsReportedAndTheDialogStays) {
    const std::string before = testing_support::ReadBytes("set.ini");
    COptionSet dialog("opt.ini", "set.ini");
    host.fileNames.push_back("none.stc");
    dialog.Button(4)->click();
    // A missing file leaves the result at 0, gives one message and leaves set.ini unchanged.
    EXPECT_EQ(dialog.result(), 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, U("指定的文件不存在！"));
    EXPECT_EQ(host.messages[0].caption, U("出错"));
    EXPECT_EQ(testing_support::ReadBytes("set.ini"), before);
}

TEST_P(OptionDialogTest, LoadingAnEmptyFileLeavesMarkersAndStoringStops) {
    // An empty .stc is copied over set.ini, and the run ends with the reload result.
    testing_support::WriteBytes("empty.stc", "");
    {
        COptionSet dialog("opt.ini", "set.ini");
        host.fileNames.push_back("empty.stc");
        dialog.Button(4)->click();
        EXPECT_EQ(dialog.result(), OPTION_DIALOG_RELOAD);
    }
    EXPECT_EQ(testing_support::ReadBytes("set.ini"), "");
    COptionSet dialog("opt.ini", "set.ini");
    // Read from an empty file, the edit shows a single character with code 2 and no radio button
    // or checkbox is checked. OK then reports an option error and writes nothing.
    EXPECT_EQ(Part<QLineEdit>(dialog, 3, OPTION_EDIT, 2)->text(), QString(QChar(2)));
    EXPECT_FALSE(Part<QRadioButton>(dialog, 1, OPTION_RADIO, 1)->isChecked());
    EXPECT_FALSE(Part<QCheckBox>(dialog, 2, OPTION_CHECKBOX, 0)->isChecked());
    dialog.Button(1)->click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, U("配置文件选项错误!"));
    EXPECT_EQ(testing_support::ReadBytes("set.ini"), "");
}

TEST_P(OptionDialogTest, UnreadableOrNamelessDescriptionsAreReported) {
    {
        // A missing description gives two messages, a title whose style name is a character with
        // code 1, and no controls.
        COptionSet dialog("missing.ini", "set.ini");
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[0].text, U("找不到文件missing.ini"));
        EXPECT_EQ(host.messages[1].text, U("文件未打开"));
        EXPECT_EQ(dialog.windowTitle(), QString(QChar(1)) + U("风格选项设置"));
        EXPECT_TRUE(dialog.Controls().empty());
    }
    host.messages.clear();
    package.Write("nameless.ini", "[GLOBE]\noptionscount=1\n[set1]\ntype=edit\ntitle=x\n");
    // Without a stylename the one edit option is still built as three entries: its number label,
    // its title label and its edit.
    COptionSet dialog("nameless.ini", "set.ini");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, U("没有找到选项"));
    EXPECT_EQ(dialog.Controls().size(), 3u);
}

TEST_P(OptionDialogTest, RadioWithAStoredNumberOutsideItsButtonsChecksNone) {
    // Stored numbers below 1 or above the three buttons check none of them.
    for (const char* checked : {"0", "4"}) {
        std::string options = kOptionSet;
        options.replace(options.find("checked=1"), 9, std::string("checked=") + checked);
        package.Write("set.ini", options);
        COptionSet dialog("opt.ini", "set.ini");
        for (int button = 1; button <= 3; ++button)
            EXPECT_FALSE(Part<QRadioButton>(dialog, 1, OPTION_RADIO, button)->isChecked());
    }
}

TEST_P(OptionDialogTest, ThreeRowsFitAndTheButtonsStayPut) {
    package.Write("three.ini", "[GLOBE]\nstylename=乙\noptionscount=3\n"
                               "[set1]\ntype=edit\ntitle=a\n[set2]\ntype=edit\ntitle=b\n"
                               "[set3]\ntype=edit\ntitle=c\n");
    // Three rows end high enough that the buttons keep their fixed places at 411, the layout
    // position is 85 and the scroll bar stays disabled; a line down then leaves the offset at 0.
    COptionSet dialog("three.ini", "set.ini");
    EXPECT_EQ(dialog.LayoutPosition(), 85);
    EXPECT_FALSE(dialog.VerticalScrollBar()->isEnabled());
    EXPECT_EQ(dialog.Button(1)->geometry(), QRect(32, 411, 75, 23));
    EXPECT_EQ(dialog.Button(3)->geometry(), QRect(125, 411, 75, 23));
    EXPECT_EQ(dialog.Button(4)->geometry(), QRect(219, 411, 75, 23));
    EXPECT_EQ(dialog.Button(2)->geometry(), QRect(312, 411, 75, 23));
    dialog.OnVScroll(COptionSet::kLineDown, 0);
    EXPECT_EQ(dialog.ScrollOffset(), 0);
}

TEST_P(OptionDialogTest, LongDescriptionsMoveTheButtonsAndScroll) {
    COptionSet dialog("opt.ini", "set.ini");
    // The last row ends at 440: the buttons go 25 below it, the range ends 25 below them.
    EXPECT_EQ(dialog.Button(1)->geometry(), QRect(21, 465, 75, 23));
    EXPECT_EQ(dialog.Button(3)->geometry(), QRect(108, 465, 75, 23));
    EXPECT_EQ(dialog.Button(4)->geometry(), QRect(196, 465, 75, 23));
    EXPECT_EQ(dialog.Button(2)->geometry(), QRect(283, 465, 75, 23));
    // The layout position is the end of that range: 440 + 25 + 25 = 490. The bar runs from 0 to
    // 70.
    EXPECT_EQ(dialog.LayoutPosition(), 490);
    QScrollBar* bar = dialog.VerticalScrollBar();
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 70);

    // Each step is a request, the thumb value passed with it, and the offset expected after it.
    struct Step {
        int request;
        int thumb;
        int offset;
    };
    // A line moves the offset by 20, but only when the new offset stays within 70, so 60 plus 20
    // stays at 60. Page requests and thumb tracking leave the offset alone, and a line up from 20
    // is refused. A thumb position is taken as given, here 0 and 70.
    const Step steps[] = {
        {COptionSet::kLineDown, 0, 20},     {COptionSet::kLineDown, 0, 40},
        {COptionSet::kLineDown, 0, 60},     {COptionSet::kLineDown, 0, 60}, // 80 is past the limit
        {COptionSet::kPageUp, 0, 60},       {COptionSet::kThumbTrack, 0, 60},
        {COptionSet::kLineUp, 0, 40},       {COptionSet::kLineUp, 0, 20},
        {COptionSet::kLineUp, 0, 20}, // from 20 a line up does nothing
        {COptionSet::kThumbPosition, 0, 0}, {COptionSet::kThumbPosition, 70, 70},
    };
    for (const Step& step : steps) {
        dialog.OnVScroll(step.request, step.thumb);
        EXPECT_EQ(dialog.ScrollOffset(), step.offset) << step.request;
        EXPECT_EQ(bar->value(), step.offset);
        // The content widget moves up by the offset, and the bar's value follows it.
        EXPECT_EQ(dialog.Content()->y(), -step.offset);
    }

    // The bar's own arrows and page clicks go through the same rules.
    dialog.OnVScroll(COptionSet::kThumbPosition, 0);
    // Worked through: a single step adds 20 from 0, a page step changes nothing, and a single step
    // back from 20 is refused, like a line up.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dialog.ScrollOffset(), 20);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(dialog.ScrollOffset(), 20);
    EXPECT_EQ(bar->value(), 20);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(dialog.ScrollOffset(), 20);
}

} // namespace
