// The wizard's page flow on all three routes, forward and back, with the pages passed on
// the way and the buttons each page offers.
#include "support/WizardHarness.h"

#include "platform/ui/PropertySheet.h"
#include "platform/ui/TextCodec.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace wizard_test;

namespace {

// Back and Next together, the button set shown on most middle pages; WizardButtonsShown returns
// the buttons as a bit mask, so sets are built with bitwise or.
constexpr int kBackNext = PropertySheet::kBack | PropertySheet::kNext;

// Presses Next or Back and checks where the wizard lands.
#define STEP(w, press, expected)                                                                   \
    do {                                                                                           \
        (w).press();                                                                               \
        ASSERT_EQ((w).Page(), (expected)) << #press " towards " #expected;                         \
    } while (false)

// Walks the folder route page by page and steps Back after nearly every Next, so each page is
// checked again when it is re-entered; it then runs generation and takes both index branches
// through to Finish.
TEST(WizardFlow, FolderRoute) {
    WizardHarness w;
    w.Open();
    EXPECT_EQ(w.Page(), kMPage0);
    EXPECT_EQ(w.Guide().WizardButtonsShown(), PropertySheet::kNext);
    // On the first page Back returns false and the wizard stays put, matching the Next-only button
    // set.
    EXPECT_FALSE(w.Back());
    STEP(w, Next, kMPage1);
    EXPECT_EQ(w.Guide().WizardButtonsShown(), kBackNext);
    STEP(w, Back, kMPage0);
    STEP(w, Next, kMPage1);
    STEP(w, Next, kMPage2_0);
    STEP(w, Back, kMPage1);
    STEP(w, Next, kMPage2_0);
    // FolderStep2 fills the folder page and presses Next itself, so the landing page is asserted
    // directly instead of with STEP.
    w.FolderStep2(w.input, w.output);
    ASSERT_EQ(w.Page(), kMPage3);
    STEP(w, Back, kMPage2_0);
    STEP(w, Next, kMPage3);
    STEP(w, Next, kMPage4);
    STEP(w, Back, kMPage3);
    STEP(w, Next, kMPage4);
    STEP(w, Next, kMPage5_0);
    STEP(w, Back, kMPage4);
    STEP(w, Next, kMPage5_0);
    STEP(w, Next, kMPage6);
    EXPECT_EQ(w.Guide().WizardButtonsShown(), kBackNext);
    // Reaching the plan page builds a plan of the three texts, and the state's input folder is
    // empty from then on.
    ASSERT_TRUE(w.State().plan);
    EXPECT_EQ(w.State().fileCount, 3);
    EXPECT_EQ(w.State().inputFolder, "");

    // Back from the plan drops it; the input folder must then be entered again.
    STEP(w, Back, kMPage5_0);
    // Back from the plan page resets the plan pointer, so the next pass through the plan page
    // builds a fresh one.
    EXPECT_FALSE(w.State().plan);
    STEP(w, Back, kMPage4);
    STEP(w, Back, kMPage3);
    STEP(w, Back, kMPage2_0);
    // The input field on the folder page comes back blank, which is why FolderStep2 has to run
    // again before Next.
    EXPECT_EQ(w.Find<QLineEdit>(kMPage2_0, 1019)->text(), "");
    w.FolderStep2(w.input, w.output);
    STEP(w, Next, kMPage4);
    STEP(w, Next, kMPage5_0);
    STEP(w, Next, kMPage6);
    // The plan's address is kept to check below that a trip from generation back to the plan page
    // reuses the same object instead of rebuilding it.
    const FileList* plan = w.State().plan.get();
    ASSERT_TRUE(plan);

    STEP(w, Next, kMPage7);
    // Before the run the generation page offers only Back.
    EXPECT_EQ(w.Guide().WizardButtonsShown(), PropertySheet::kBack);
    STEP(w, Back, kMPage6);
    EXPECT_EQ(w.State().plan.get(), plan) << "coming back keeps the plan";
    STEP(w, Next, kMPage7);
    // Next returns false and the page stays until Generate has run.
    EXPECT_FALSE(w.Next()) << "Next waits for the run";
    w.Generate();
    EXPECT_EQ(w.Guide().WizardButtonsShown(), PropertySheet::kNext);
    // After the run only Next is shown and Back is refused, so the wizard cannot step back past a
    // finished generation.
    EXPECT_FALSE(w.Back());

    // Three pages: the index step is offered with "no" preselected.
    STEP(w, Next, kMPage8);
    EXPECT_EQ(w.Guide().WizardButtonsShown(), kBackNext);
    EXPECT_TRUE(w.Find<QAbstractButton>(kMPage8, 1025)->isChecked());
    // With the preselected choice left as it is, Next skips page 9 and lands on the end page,
    // which shows Back and Finish; page 9 is never built.
    STEP(w, Next, kMPage10);
    EXPECT_EQ(w.Guide().WizardButtonsShown(), PropertySheet::kBack | PropertySheet::kFinish);
    EXPECT_FALSE(w.Initialised(kMPage9));
    STEP(w, Back, kMPage8);
    STEP(w, Back, kMPage7);
    // Coming back to the generation page after the run shows only Next again.
    EXPECT_EQ(w.Guide().WizardButtonsShown(), PropertySheet::kNext);
    STEP(w, Next, kMPage8);
    // Clicking control 1024 changes the choice on page 8, so the next Next goes to page 9 instead
    // of the end.
    w.Click(kMPage8, 1024);
    STEP(w, Next, kMPage9);
    // Page 9 shows only Back until control 1005 is clicked; after that it shows only Next.
    EXPECT_EQ(w.Guide().WizardButtonsShown(), PropertySheet::kBack);
    STEP(w, Back, kMPage8);
    STEP(w, Next, kMPage9);
    w.Click(kMPage9, 1005);
    EXPECT_EQ(w.Guide().WizardButtonsShown(), PropertySheet::kNext);
    STEP(w, Next, kMPage10);
    STEP(w, Back, kMPage9);
    STEP(w, Next, kMPage10);
    // Finish accepts the dialog and releases the plan.
    EXPECT_TRUE(w.Guide().PressFinish());
    EXPECT_FALSE(w.State().plan);
    EXPECT_EQ(w.Guide().result(), QDialog::Accepted);
}

// On the chosen-files route the folder page and the naming page are built in passing even though
// the wizard never stops on them.
TEST(WizardFlow, ChosenFilesRoutePassesTheFolderPageAndTheNamingPage) {
    WizardHarness w;
    w.Open();
    w.ToStep2(1);
    ASSERT_EQ(w.Page(), kMPage2_1);
    // ToStep2(1) moves through page 2_0 on its way to page 2_1, so that page has been initialised.
    EXPECT_TRUE(w.Initialised(kMPage2_0)) << "passed on the way";
    STEP(w, Back, kMPage1);
    STEP(w, Next, kMPage2_1);
    // Two rows: one target ends in .html and the other has no extension; two pages are planned
    // below.
    w.ChosenStep2({{w.input + "a.txt", w.output + "a.html"}, {w.input + "b.txt", w.output + "b"}});
    ASSERT_EQ(w.Page(), kMPage3);
    STEP(w, Back, kMPage2_1);
    EXPECT_EQ(w.Rows(kMPage2_1, 1055).size(), 2) << "the rows stay";
    STEP(w, Next, kMPage3);
    STEP(w, Next, kMPage4);
    // Page 5_0 is not built until Next from page 4 passes it; once passed, its settings write
    // leaves filenametype at "0".
    EXPECT_FALSE(w.Initialised(kMPage5_0));
    STEP(w, Next, kMPage5_1);
    EXPECT_TRUE(w.Initialised(kMPage5_0)) << "passed on the way, with its settings writes";
    EXPECT_EQ(KeyOf(w.settings, "OTHERSET", "filenametype"), "0");
    STEP(w, Back, kMPage4);
    STEP(w, Next, kMPage5_1);
    STEP(w, Next, kMPage6);
    EXPECT_EQ(w.State().fileCount, 2);
    STEP(w, Back, kMPage5_1);
    // As on the folder route, Back from the plan page drops the plan.
    EXPECT_FALSE(w.State().plan);
    STEP(w, Next, kMPage6);
    STEP(w, Next, kMPage7);
    STEP(w, Back, kMPage6);
    STEP(w, Next, kMPage7);
    w.Generate();
    // Two pages: step 8 is offered with "no" preselected; Back from the end returns to it.
    STEP(w, Next, kMPage8);
    EXPECT_TRUE(w.Find<QAbstractButton>(kMPage8, 1025)->isChecked());
    STEP(w, Next, kMPage10);
    // With page 9 skipped, Back from the end page returns straight to page 8.
    STEP(w, Back, kMPage8);
}

// With a single planned page, Next after generation goes directly to the end page, so neither
// index page is built, and the disabled control 1003 on page 7 blocks a second run.
TEST(WizardFlow, OnePlannedPageGoesFromGenerationStraightToTheEnd) {
    WizardHarness w;
    w.Open();
    w.ToStep2(1);
    w.ChosenStep2({{w.input + "a.txt", w.output + "a.html"}});
    w.SettingsToPlan();
    STEP(w, Next, kMPage7);
    w.Generate();
    STEP(w, Next, kMPage10);
    EXPECT_FALSE(w.Initialised(kMPage8));
    EXPECT_FALSE(w.Initialised(kMPage9));
    STEP(w, Back, kMPage7);
    EXPECT_EQ(w.Guide().WizardButtonsShown(), PropertySheet::kNext);
    EXPECT_FALSE(w.Find<QAbstractButton>(kMPage7, 1003)->isEnabled()) << "no second run";
}

// The typed-text route goes from page 3 straight to page 5_2, skipping the splitting page, and
// builds page 5_1 in passing.
TEST(WizardFlow, TypedTextRouteSkipsSplittingAndPassesThePlanPage) {
    WizardHarness w;
    w.Open();
    w.ToStep2(2);
    ASSERT_EQ(w.Page(), kMPage2_2);
    STEP(w, Back, kMPage1);
    STEP(w, Next, kMPage2_2);
    w.TypedStep2("line");
    ASSERT_EQ(w.Page(), kMPage3);
    STEP(w, Back, kMPage2_2);
    STEP(w, Next, kMPage3);
    STEP(w, Next, kMPage5_2);
    EXPECT_EQ(w.Guide().Page(kMPage5_2)->Caption(), w.Q("第四步:文件名和标题的设置"));
    EXPECT_TRUE(w.Initialised(kMPage5_1)) << "passed on the way";
    STEP(w, Back, kMPage3);
    STEP(w, Next, kMPage5_2);
    // Next is refused, with exactly one message, while the file name and the title are empty.
    EXPECT_FALSE(w.Next()) << "name and title are needed";
    ASSERT_EQ(w.host.messages.size(), 1u);
    EXPECT_EQ(w.host.messages[0].text, w.Q("你必须输入文件名和标题"));
    // The output name is given without an extension; the title goes into control 1001.
    w.Type(kMPage5_2, 1019, ToQt(w.output + "page"));
    w.Type(kMPage5_2, 1001, "Title");
    // Next from page 5_2 passes the plan page, building the plan there, and lands on generation.
    STEP(w, Next, kMPage7);
    EXPECT_TRUE(w.Initialised(kMPage6)) << "the plan page builds the plan in passing";
    ASSERT_TRUE(w.State().plan);
    EXPECT_EQ(w.State().fileCount, 1);
    // The dialog title label and the generation page's own label both carry the step text for this
    // route.
    EXPECT_EQ(w.Guide().findChild<QLabel*>("wizardTitle")->text(), w.Q("第五步:生成web文件"));
    EXPECT_EQ(w.Find<QLabel>(kMPage7, 1044)->text(), w.Q("第五步:生成文件"));

    // Back passes the plan page without dropping the plan; unchanged input keeps it.
    const FileList* plan = w.State().plan.get();
    STEP(w, Back, kMPage5_2);
    EXPECT_EQ(w.State().plan.get(), plan);
    STEP(w, Next, kMPage7);
    // Leaving and re-entering with unchanged input keeps the same plan object.
    EXPECT_EQ(w.State().plan.get(), plan);
    STEP(w, Back, kMPage5_2);
    w.Type(kMPage5_2, 1001, "Other");
    STEP(w, Next, kMPage7);
    ASSERT_TRUE(w.State().plan);
    // A changed title leads to a new plan; Head()->next is the first record after the head, and
    // here the only page.
    EXPECT_EQ(w.State().plan->Head()->next->title, "Other");

    w.Generate();
    STEP(w, Next, kMPage10);
    STEP(w, Back, kMPage7);

    // No splitting or naming step ran: their settings writes did not happen.
    EXPECT_FALSE(w.Initialised(kMPage4));
    EXPECT_FALSE(w.Initialised(kMPage5_0));
    // Pages 4 and 5_0 never ran on this route, so the values the harness started with remain:
    // "yes" and "1".
    EXPECT_EQ(KeyOf(w.settings, "FILECUT", "iscut"), "yes");
    EXPECT_EQ(KeyOf(w.settings, "OTHERSET", "filenametype"), "1");
}

// After a plan is built on the typed route, switching to the chosen-files route with control 1025
// on page 1 gives a plan holding only the chosen file; the typed record does not carry over.
TEST(WizardFlow, APlanOfTheTypedTextIsNotTakenOverByAnotherRoute) {
    WizardHarness w;
    w.Open();
    w.ToStep2(2);
    w.TypedStep2("typed");
    w.NameAndTitle("page.html", "T");
    ASSERT_EQ(w.Page(), kMPage7);
    STEP(w, Back, kMPage5_2);
    STEP(w, Back, kMPage3);
    STEP(w, Back, kMPage2_2);
    STEP(w, Back, kMPage1);
    w.Click(kMPage1, 1025);
    STEP(w, Next, kMPage2_1);
    w.ChosenStep2({{w.input + "b.txt", w.output + "b.html"}});
    w.SettingsToPlan();
    ASSERT_TRUE(w.State().plan);
    EXPECT_EQ(w.State().fileCount, 1);
    EXPECT_EQ(w.State().plan->Head()->next->srcName, "b.txt");
    // A plan row reads "source|target|title"; the title here is the file name without its
    // extension.
    EXPECT_EQ(w.Rows(kMPage6, 1055), QStringList{"b.txt|b.html|b"});
}

// Each route's step-2 page keeps its input while another route is tried: the folder text and the
// typed-route choice on page 1 are both still present when the wizard returns to them.
TEST(WizardFlow, ChangingTheSourceShowsThePageOfTheNewSourceAsItWasLeft) {
    WizardHarness w;
    w.Open();
    w.ToStep2(0);
    w.Type(kMPage2_0, 1020, "somewhere/");
    STEP(w, Back, kMPage1);
    w.Click(kMPage1, 1026);
    STEP(w, Next, kMPage2_2);
    w.TypedStep2("kept");
    STEP(w, Back, kMPage2_2);
    STEP(w, Back, kMPage1);
    EXPECT_TRUE(w.Find<QAbstractButton>(kMPage1, 1026)->isChecked());
    w.Click(kMPage1, 1024);
    STEP(w, Next, kMPage2_0);
    EXPECT_EQ(w.Find<QLineEdit>(kMPage2_0, 1020)->text(), "somewhere/");
}

// Cancel after generation rejects the dialog but removes neither the page already written nor the
// iscut value written during the steps.
TEST(WizardFlow, CancelKeepsGeneratedPagesAndSettingsWrites) {
    WizardHarness w;
    w.Open();
    w.ToStep2(1);
    w.ChosenStep2({{w.input + "a.txt", w.output + "a.html"}});
    w.SettingsToPlan();
    w.Next();
    w.Generate();
    w.Guide().PressCancel();
    EXPECT_EQ(w.Guide().result(), QDialog::Rejected);
    EXPECT_TRUE(Exists(w.output + "a.html"));
    EXPECT_EQ(KeyOf(w.settings, "FILECUT", "iscut"), "no");
}

} // namespace
