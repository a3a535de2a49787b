// The property sheet in tab and wizard mode: first display, validation, apply, steps.
#include "platform/ui/PropertySheet.h"
#include "platform/ui/IntegerField.h"
#include "platform/ui/PicShowCtrl.h"
#include "platform/ui/PropertyPage.h"
#include "support/ScriptedUiHost.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Records what the sheet asks of it.
class LogPage : public PropertyPage {
public:
    // Each page's title is its id as text, and its log entries read "init 100", "kill 101" and so
    // on.
    LogPage(int id, QStringList& log) : PropertyPage(id, QString::number(id)), m_log(log) {}
    // Returned by OnKillActive. false makes the sheet refuse to leave this page.
    bool valid = true;
    // Returned by OnWizardNext. In the tests, 0 moves one page on from the current page and -1
    // refuses the step.
    int next = 0;
    int back = 0;
    // Runs inside OnWizardNext before next is returned, so a test can move the sheet during the
    // step.
    std::function<void()> onNext;

protected:
    void OnInitDialog() override { m_log << QString("init %1").arg(DialogId()); }
    void OnSetActive() override { m_log << QString("active %1").arg(DialogId()); }
    bool OnKillActive() override {
        m_log << QString("kill %1").arg(DialogId());
        return valid;
    }
    bool OnApply() override {
        m_log << QString("apply %1").arg(DialogId());
        return true;
    }
    int OnWizardNext() override {
        if (onNext)
            onNext();
        return next;
    }
    int OnWizardBack() override { return back; }

private:
    // The log belongs to the Fixture. log is declared before sheet there, so it is destroyed after
    // the sheet.
    QStringList& m_log;
};

struct Fixture {
    QStringList log;
    PropertySheet sheet{"caption"};
    std::vector<LogPage*> pages;
    explicit Fixture(int count) {
        for (int i = 0; i < count; ++i) {
            // Page ids are 100 + index, so index 2 logs as "102".
            pages.push_back(new LogPage(100 + i, log));
            sheet.AddPage(pages.back());
        }
    }
};

// Visits indexes 2 and then 0, so index 1 is never displayed. Apply first validates the current
// page (kill 100), then applies only the displayed pages in index order (100, 102), and disables
// Apply again. OK repeats the same sequence even with no further change.
TEST(PropertySheet, TabModeInitialisesOnFirstDisplayAndAppliesVisitedPagesInOrder) {
    Fixture f(3);
    f.sheet.Start();
    EXPECT_TRUE(f.sheet.SelectTab(2));
    EXPECT_TRUE(f.sheet.SelectTab(0));
    EXPECT_FALSE(f.sheet.Button(PropertySheet::kApplyId)->isEnabled());
    f.pages[0]->SetModified();
    EXPECT_TRUE(f.sheet.Button(PropertySheet::kApplyId)->isEnabled());
    f.log.clear();
    EXPECT_TRUE(f.sheet.PressApply());
    EXPECT_EQ(f.log, QStringList({"kill 100", "apply 100", "apply 102"}));
    EXPECT_FALSE(f.sheet.Button(PropertySheet::kApplyId)->isEnabled());
    f.log.clear();
    EXPECT_TRUE(f.sheet.PressOk());
    EXPECT_EQ(f.sheet.result(), QDialog::Accepted);
    EXPECT_EQ(f.log, QStringList({"kill 100", "apply 100", "apply 102"}));
}

// An invalid page blocks both switching tabs and OK, and no page is applied. Cancel still closes
// the sheet as Rejected without applying.
TEST(PropertySheet, ValidationKeepsThePage) {
    Fixture f(2);
    f.sheet.Start();
    f.pages[0]->valid = false;
    EXPECT_FALSE(f.sheet.SelectTab(1));
    EXPECT_EQ(f.sheet.ActiveIndex(), 0);
    EXPECT_FALSE(f.sheet.PressOk());
    EXPECT_FALSE(f.log.contains("apply 100"));
    f.sheet.PressCancel();
    EXPECT_EQ(f.sheet.result(), QDialog::Rejected);
    EXPECT_FALSE(f.log.contains("apply 100"));
}

// Only the start page is initialised and activated. Pages 100 and 102 get no calls at Start.
TEST(PropertySheet, StartPageIsShownFirst) {
    Fixture f(3);
    f.sheet.SetStartPage(1);
    f.sheet.Start();
    EXPECT_EQ(f.log, QStringList({"init 101", "active 101"}));
}

// After a step, a next of 0 counts from whichever page is current. The handler moves to 2, so the
// sheet lands on 3, and page 102 is initialised and activated on the way. A refused step (-1)
// keeps the page the handler chose.
TEST(PropertySheet, WizardStepsJumpsAndRefusals) {
    Fixture f(5);
    f.sheet.SetWizardMode();
    f.sheet.Start();
    EXPECT_TRUE(f.sheet.PressNext());
    EXPECT_EQ(f.sheet.ActiveIndex(), 1);
    // A handler that makes page 2 current lands on page 3, passing page 2's first display.
    f.pages[1]->onNext = [&] { f.sheet.SetActivePage(2); };
    f.log.clear();
    EXPECT_TRUE(f.sheet.PressNext());
    EXPECT_EQ(f.sheet.ActiveIndex(), 3);
    EXPECT_EQ(f.log, QStringList({"kill 101", "init 102", "active 102", "init 103", "active 103"}));
    // Refusing keeps the wizard where the handler left it.
    f.pages[3]->next = -1;
    f.pages[3]->onNext = [&] { f.sheet.SetActivePage(0); };
    EXPECT_FALSE(f.sheet.PressNext());
    EXPECT_EQ(f.sheet.ActiveIndex(), 0);
    // Back from page 0 has nowhere to go.
    EXPECT_FALSE(f.sheet.PressBack());
    // With only kBack allowed, Next fails even from the last page, while Back still moves from
    // index 4 to 3.
    f.sheet.SetWizardButtons(PropertySheet::kBack);
    f.sheet.SetActivePage(4);
    EXPECT_FALSE(f.sheet.PressNext());
    EXPECT_TRUE(f.sheet.PressBack());
    EXPECT_EQ(f.sheet.ActiveIndex(), 3);
    // Adding kFinish shows the Finish button in place of Next. Finish accepts the dialog.
    f.sheet.SetWizardButtons(PropertySheet::kBack | PropertySheet::kFinish);
    EXPECT_TRUE(f.sheet.Button(PropertySheet::kFinishId)->isVisibleTo(&f.sheet));
    EXPECT_FALSE(f.sheet.Button(PropertySheet::kNextId)->isVisibleTo(&f.sheet));
    EXPECT_TRUE(f.sheet.PressFinish());
    EXPECT_EQ(f.sheet.result(), QDialog::Accepted);
}

// Surrounding spaces are accepted: " -3 " parses as -3 and fails only the range 1..10. Text that
// is not a number, empty text, and 99999999999, which exceeds int, all get the plain integer
// message instead.
TEST(IntegerField, RefusesWhatIsNotAnIntegerInRange) {
    ScriptedUiHost host;
    QLineEdit edit;
    struct Case {
        QString text;
        bool ok;
        QString message;
    };
    const Case cases[] = {
        {"5", true, ""},
        {" -3 ", false, "Please enter an integer between 1 and 10."},
        {"12", false, "Please enter an integer between 1 and 10."},
        {"1x", false, "Please enter an integer."},
        {"", false, "Please enter an integer."},
        {"99999999999", false, "Please enter an integer."},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        edit.setText(c.text);
        int value = 0;
        // A null parent is passed. Each failure must post exactly one message through the host.
        EXPECT_EQ(CheckInteger(nullptr, &edit, 1, 10, value), c.ok) << c.text.toStdString();
        if (c.ok) {
            EXPECT_TRUE(host.messages.empty());
        } else {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, c.message);
        }
    }
}

// The stored height 185 sets the drawn height. The 200x100 picture keeps its 2:1 aspect, giving a
// width of 370, which is wider than both the widget's 300 and the stored 315. A missing or
// unreadable file, or no picture at all, gives an empty rect.
TEST(PicShowCtrl, DrawsAtTheStoredHeightKeepingTheAspect) {
    testing_support::ScratchFolder scratch;
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save("wide.png"));
    CPicShowCtrl control;
    control.resize(300, 150);
    control.SetWidth(315);
    control.SetHeight(185);
    EXPECT_EQ(control.PictureRect(), QRect());
    control.SetPicture("wide.png");
    EXPECT_EQ(control.PictureRect(), QRect(0, 0, 370, 185));
    control.SetPicture("missing.png");
    EXPECT_EQ(control.PictureRect(), QRect());
    testing_support::WriteBytes("bad.png", "not a picture");
    control.SetPicture("bad.png");
    EXPECT_EQ(control.PictureRect(), QRect());
    // Without SetWidth and SetHeight the rect matches the widget's 120x60 size, which here has the
    // picture's own 2:1 aspect.
    CPicShowCtrl fresh;
    fresh.resize(120, 60);
    fresh.SetPicture("wide.png");
    EXPECT_EQ(fresh.PictureRect(), QRect(0, 0, 120, 60));
}

} // namespace
