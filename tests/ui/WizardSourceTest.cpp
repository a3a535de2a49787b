// The source steps: the folder page with its file types, the chosen-files page and the
// typed-text page, with the dialogs they open.
#include "support/WizardHarness.h"

#include "platform/ui/TextCodec.h"
#include "wizard/FileSel.h"
#include "wizard/FileTypeSel.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace wizard_test;

namespace {

// A modal script for CFileTypeSel: types description and extension, presses OK.
std::function<int(QDialog&)> TypeDialog(const QString& description, const QString& extension) {
    // The returned script sets the edit boxes named 1019 and 1001, clicks the button named 1, and
    // returns whatever result the dialog holds after that click, so a refused entry is reported as
    // the dialog left it.
    return [description, extension](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("1019")->setText(description);
        dialog.findChild<QLineEdit*>("1001")->setText(extension);
        dialog.findChild<QPushButton*>("1")->click();
        return dialog.result();
    };
}

// Parameterised over Encoding like the settings tests; texts go through w.Q or w.E to match the
// run's encoding.
class WizardSource : public ::testing::TestWithParam<Encoding> {};

TEST_P(WizardSource, FileTypesAreAddedEditedAndDeletedByTheirRules) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(0);
    const QString text = w.Q("文本文件");
    // The folder page starts with a single row in "description|pattern" form.
    EXPECT_EQ(w.Rows(kMPage2_0, 1055), QStringList{text + "|*.txt"});

    struct Case {
        const char* extension;
        // An empty message means the add must raise no message at all.
        const char* message; // empty: accepted
    };
    // Applied in order to the growing list: txt duplicates *.txt; TXT is accepted, so the
    // duplicate check is case-sensitive; * becomes *.*; t?t and a* are refused as wildcards; log
    // is added, giving four rows.
    const Case adds[] = {
        {"txt", "列表中已经有该类型的文件了!"},
        {"TXT", ""},
        {"*", ""},
        {"t?t", "扩展名中不能含有通配符！"},
        {"a*", "扩展名中不能含有通配符！"},
        {"log", ""},
    };
    for (const Case& c : adds) {
        SCOPED_TRACE(c.extension);
        w.host.messages.clear();
        w.host.modalScripts.push_back(TypeDialog(w.Q("类型"), c.extension));
        w.Click(kMPage2_0, 1005);
        // *c.message is false only for the empty string, which separates accepted cases from
        // refused ones.
        if (*c.message) {
            ASSERT_EQ(w.host.messages.size(), 1u);
            EXPECT_EQ(w.host.messages[0].text, w.Q(c.message));
            EXPECT_EQ(w.host.messages[0].caption, w.Q("添加失败"));
        } else {
            EXPECT_TRUE(w.host.messages.empty());
        }
    }
    const QString kind = w.Q("类型");
    EXPECT_EQ(w.Rows(kMPage2_0, 1055),
              QStringList({text + "|*.txt", kind + "|*.TXT", kind + "|*.*", kind + "|*.log"}));
    // The state mirrors the rows in order, with pattern *.* at index 2 and descriptions stored in
    // the run's encoding.
    ASSERT_EQ(w.State().fileTypeCount, 4);
    EXPECT_EQ(w.State().fileTypes[2].second, "*.*");
    EXPECT_EQ(w.State().fileTypes[3].first, w.E("类型"));

    // Editing: the row's own extension is no duplicate; another row's is.
    w.host.messages.clear();
    // Edit with nothing selected is refused with one message under its own caption.
    w.Click(kMPage2_0, 1006);
    ASSERT_EQ(w.host.messages.size(), 1u);
    EXPECT_EQ(w.host.messages[0].caption, w.Q("无法编辑"));
    // Row 3 (*.log) is edited to the same extension with a new description and is accepted,
    // because its own extension is not counted as a duplicate.
    w.Select(kMPage2_0, 1055, 3);
    w.host.modalScripts.push_back([&](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("1001")->text(), "log") << "preset without *.";
        return TypeDialog(w.Q("日志"), "log")(dialog);
    });
    w.Click(kMPage2_0, 1006);
    // TXT collides with row 1 and ? is a wildcard; both edits fail under the edit caption and
    // leave row 3 as the log edit left it.
    w.host.modalScripts.push_back(TypeDialog("x", "TXT"));
    w.Click(kMPage2_0, 1006);
    ASSERT_EQ(w.host.messages.size(), 2u);
    EXPECT_EQ(w.host.messages[1].text, w.Q("列表中已经有该类型的文件了!"));
    EXPECT_EQ(w.host.messages[1].caption, w.Q("编辑失败"));
    w.host.modalScripts.push_back(TypeDialog("x", "?"));
    w.Click(kMPage2_0, 1006);
    ASSERT_EQ(w.host.messages.size(), 3u);
    EXPECT_EQ(w.host.messages[2].caption, w.Q("编辑失败"));
    EXPECT_EQ(w.Rows(kMPage2_0, 1055).last(), w.Q("日志") + "|*.log");
    EXPECT_EQ(w.State().fileTypes[3].first, w.E("日志"));

    // Deleting moves the later rows up; all of them may go.
    w.Select(kMPage2_0, 1055, 1);
    w.Click(kMPage2_0, 1007);
    EXPECT_EQ(w.State().fileTypeCount, 3);
    EXPECT_EQ(w.State().fileTypes[1].second, "*.*");
    EXPECT_EQ(w.State().fileTypes[2].second, "*.log");
    auto* list = w.Find<QTreeWidget>(kMPage2_0, 1055);
    // With the selection cleared, delete removes nothing.
    list->clearSelection();
    w.Click(kMPage2_0, 1007);
    EXPECT_EQ(w.State().fileTypeCount, 3) << "no selection, nothing deleted";
    // Deleting row 0 three times empties the list, since each deletion moves the next row up to
    // index 0.
    for (int i = 0; i < 3; ++i) {
        w.Select(kMPage2_0, 1055, 0);
        w.Click(kMPage2_0, 1007);
    }
    EXPECT_EQ(w.State().fileTypeCount, 0);
    EXPECT_TRUE(w.Rows(kMPage2_0, 1055).isEmpty());
}

// Not parameterised, so it runs once with a default harness. The page starts with one type, so 24
// adds reach 25; the next add, e99, is refused and the count stays 25.
TEST(WizardSource, FileTypeTableHoldsTwentyFive) {
    WizardHarness w;
    w.Open();
    w.ToStep2(0);
    for (int n = 1; n < 25; ++n) {
        w.host.modalScripts.push_back(TypeDialog("t", QString("e%1").arg(n)));
        w.Click(kMPage2_0, 1005);
    }
    ASSERT_EQ(w.State().fileTypeCount, 25);
    EXPECT_TRUE(w.host.messages.empty());
    w.host.modalScripts.push_back(TypeDialog("t", "e99"));
    w.Click(kMPage2_0, 1005);
    EXPECT_EQ(w.State().fileTypeCount, 25);
    ASSERT_EQ(w.host.messages.size(), 1u);
    EXPECT_EQ(w.host.messages[0].caption, w.Q("添加失败"));
}

// The dialog is built directly, outside any wizard page; its list shows the description in column
// 0 and the extension in column 1.
TEST_P(WizardSource, FileTypeDialogOffersTheTypeList) {
    WizardHarness w(GetParam());
    w.Open();
    CFileTypeSel dialog;
    auto* list = dialog.findChild<QTreeWidget*>("1055");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(0), w.Q("日志文件"));
    EXPECT_EQ(list->topLevelItem(1)->text(1), "log");
    // A single click copies the row into Description and Extension without closing the dialog.
    emit list->itemClicked(list->topLevelItem(1), 0);
    EXPECT_EQ(dialog.Description(), w.Q("日志文件"));
    EXPECT_EQ(dialog.Extension(), "log");
    dialog.findChild<QLineEdit*>("1001")->clear();
    // OK with an empty extension leaves the result Rejected and raises exactly one message.
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(w.host.messages.size(), 1u);
    EXPECT_EQ(w.host.messages[0].text, w.Q("文件扩展名不能为空"));
    // A double-click accepts at once and takes row 0's extension, txt.
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Extension(), "txt");

    // No type list: an empty list.
    Put(w.home + "setup.ini", Crlf({"[MGUIDE]", "filetype=missing.ini"}));
    // setup.ini now points filetype at missing.ini; a dialog built after the rewrite lists
    // nothing, while the one built before it listed two entries.
    CFileTypeSel empty;
    EXPECT_EQ(empty.findChild<QTreeWidget*>("1055")->topLevelItemCount(), 0);
}

TEST(WizardSource, FolderPageChecksFoldersAndKeepsSubFolderChoices) {
    WizardHarness w;
    w.Open();
    w.ToStep2(0);
    auto* into = w.Find<QAbstractButton>(kMPage2_0, 1024);
    auto* mirror = w.Find<QAbstractButton>(kMPage2_0, 1025);
    // The sub-folder check box starts off, so 1024 is disabled even though it is checked.
    EXPECT_FALSE(into->isEnabled());
    EXPECT_TRUE(into->isChecked());

    // Browsing appends the "/"; a cancelled browser changes nothing.
    w.host.folders = {"/data/texts", "/data/pages/", ""};
    // The browser results are used in order: /data/texts gains a slash, /data/pages/ already ends
    // in one, and the empty third result leaves the output box unchanged.
    w.Click(kMPage2_0, 1003);
    w.Click(kMPage2_0, 1004);
    w.Click(kMPage2_0, 1004);
    EXPECT_EQ(w.Find<QLineEdit>(kMPage2_0, 1019)->text(), "/data/texts/");
    EXPECT_EQ(w.Find<QLineEdit>(kMPage2_0, 1020)->text(), "/data/pages/");
    EXPECT_EQ(w.host.folderTitles.first(), w.Q("请选择一个选择文件夹"));

    // Empty output folder: the message and the page stays; Back takes the texts unchecked.
    w.Type(kMPage2_0, 1020, "");
    // Next returns false and the page stays on kMPage2_0.
    EXPECT_FALSE(w.Next());
    ASSERT_EQ(w.host.messages.size(), 1u);
    EXPECT_EQ(w.host.messages[0].text, w.Q("输入和输出的文件夹不能为空!"));
    EXPECT_EQ(w.Page(), kMPage2_0);
    // Back stores the boxes as they are, so the state holds /data/texts/ and an empty output
    // folder.
    w.Back();
    EXPECT_EQ(w.State().inputFolder, "/data/texts/");
    EXPECT_EQ(w.State().outputFolder, "");
    w.Next();

    // The sub-folder radios follow the check box; without it nothing is scanned below.
    w.Click(kMPage2_0, 1054);
    EXPECT_TRUE(into->isEnabled());
    w.Click(kMPage2_0, 1025);
    w.Click(kMPage2_0, 1054);
    EXPECT_FALSE(mirror->isEnabled());
    // Folders typed without a trailing slash get one on Next: "in" becomes "in/".
    w.Type(kMPage2_0, 1019, "in");
    w.Type(kMPage2_0, 1020, "out");
    w.Next();
    ASSERT_EQ(w.Page(), kMPage3);
    EXPECT_EQ(w.State().inputFolder, "in/");
    EXPECT_EQ(w.State().outputFolder, "out/");
    EXPECT_FALSE(w.State().scanSubfolders);
    EXPECT_TRUE(w.State().mirrorSubfolders);
    w.Back();
    // Checking 1054 again on the revisit turns scanning back on.
    w.Click(kMPage2_0, 1054);
    w.Next();
    EXPECT_TRUE(w.State().scanSubfolders);
}

TEST_P(WizardSource, ChosenFilesPageAddsEditsAndDeletesPairs) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(1);
    const std::string source = w.input + w.E("甲.txt");

    // The dialog refuses empty paths; browsing fills one edit box each.
    w.host.fileNames = {ToQt(source), "/web/x.html"};
    // The first OK comes after only 1003 has browsed, so it is refused with Rejected; once 1004
    // has browsed, the second OK accepts the pair.
    w.host.modalScripts.push_back([&](QDialog& dialog) {
        dialog.findChild<QPushButton*>("1003")->click();
        dialog.findChild<QPushButton*>("1")->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        dialog.findChild<QPushButton*>("1004")->click();
        dialog.findChild<QPushButton*>("1")->click();
        return dialog.result();
    });
    w.Click(kMPage2_1, 1003);
    ASSERT_EQ(w.host.messages.size(), 1u);
    EXPECT_EQ(w.host.messages[0].text, w.Q("输入和输出文件不能为空！"));
    // Each browse uses its own filter: text files for the source, web files (.htm and .html) for
    // the output.
    EXPECT_EQ(w.host.fileFilters,
              QStringList({w.Q("文本文件(*.txt)|*.txt|所有文件(*.*)|*.*|"),
                           w.Q("Web 文件(*.htm)|*.htm;*.html|所有文件(*.*)|*.*|")}));
    // The accepted pair reaches the guide's ChosenFiles with the source as first and the output as
    // second.
    ASSERT_EQ(w.Guide().ChosenFiles().size(), 1u);
    EXPECT_EQ(w.Guide().ChosenFiles()[0].first, source);
    EXPECT_EQ(w.Guide().ChosenFiles()[0].second, "/web/x.html");

    // Edit needs a selection; it is preset with the row and replaces it.
    w.Find<QTreeWidget>(kMPage2_1, 1055)->clearSelection();
    // Edit with no selection is refused with the second message of the test.
    w.Click(kMPage2_1, 1004);
    ASSERT_EQ(w.host.messages.size(), 2u);
    EXPECT_EQ(w.host.messages[1].text, w.Q("你必须先选择一项!"));
    w.Select(kMPage2_1, 1055, 0);
    // The dialog opens preset with the selected row; only the output box is changed, and the row
    // is replaced, not appended.
    w.host.modalScripts.push_back([&](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("1019")->text(), ToQt(source));
        dialog.findChild<QLineEdit*>("1001")->setText("/web/y.html");
        dialog.findChild<QPushButton*>("1")->click();
        return dialog.result();
    });
    w.Click(kMPage2_1, 1004);
    EXPECT_EQ(w.Rows(kMPage2_1, 1055), QStringList{ToQt(source) + "|/web/y.html"});
    EXPECT_EQ(w.Guide().ChosenFiles()[0].second, "/web/y.html");

    // Delete without a selection does nothing.
    w.Find<QTreeWidget>(kMPage2_1, 1055)->clearSelection();
    w.Click(kMPage2_1, 1005);
    EXPECT_EQ(w.Guide().ChosenFiles().size(), 1u);
    w.Select(kMPage2_1, 1055, 0);
    // With row 0 selected, delete removes the only pair.
    w.Click(kMPage2_1, 1005);
    EXPECT_TRUE(w.Guide().ChosenFiles().empty());
}

TEST_P(WizardSource, TypedTextKeepsItsLinesWithCarriageReturns) {
    WizardHarness w(GetParam());
    w.Open();
    w.ToStep2(2);
    // Lines typed with \n are stored with \r\n between them, in the run's encoding.
    w.TypedStep2(w.Q("第一行\n第二行"));
    EXPECT_EQ(w.State().typedText, w.E("第一行\r\n第二行"));
    w.Back();
    // The box is cleared and the page left with Back, and the stored text is checked to see
    // whether the clear reached it.
    w.Find<QPlainTextEdit>(kMPage2_2, 1019)->clear();
    w.Back();
    EXPECT_EQ(w.State().typedText, w.E("第一行\r\n第二行")) << "Back keeps the stored text";
    w.Next();
    // After 1006 the step stores an empty text, and Next still moves on.
    w.Click(kMPage2_2, 1006);
    w.Next();
    EXPECT_EQ(w.Page(), kMPage3) << "an empty text is accepted";
    EXPECT_EQ(w.State().typedText, "");
}

// Instantiated for both code pages like the settings suite.
INSTANTIATE_TEST_SUITE_P(CodePages, WizardSource, ::testing::Values(Encoding::Gbk, Encoding::Utf8),
                         [](const auto& info) { return EncodingName(info.param); });

} // namespace
