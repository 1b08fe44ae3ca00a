/*
 * Checks what the form's pointer state becomes when the mouse moves over parts of the main window:
 * Hand over the two options-page push buttons, Default over the other listed controls and anywhere
 * else in the tab view, and unchanged over the progress bar, toolbar and menu bar. Busy is never
 * replaced by a hover. The fixture loads and shows a Harness form once per test, and MoveFrom
 * drives every check: it brings the wanted tab to the front, parks the mouse, forces a starting
 * state and then moves onto the target, so only that last move can change the result.
 */
#include "filelist/ListView.h"
#include "shell/OptionsPanel.h"
#include "shell/TabControl.h"
#include "Form1Harness.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace gp {
namespace {

using test::Harness;

// One hover target: a widget on a given tab, a point inside it and the state hovering there must
// produce.
struct Spot {
    const char* name;
    int tab;           // the tab in front
    QWidget* widget;
    // With x = -5 on a 559-pixel-wide widget the point used is x = 554.
    QPoint at;         // in the widget; a negative x counts from its right edge
    // Each check starts from the other of Hand and Default, so a pass shows the hover really set
    // this value.
    Pointer expected;  // from the opposite state
};

class Form1Hover : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_ = &h_.Load();
        form_->show();
        // Lets the event loop handle the show before any mouse move is sent to the window.
        QTest::qWait(20);
    }
    // Puts the pointer in `from`, then moves onto the spot.
    Pointer MoveFrom(Pointer from, int tab, QWidget* widget, QPoint at)
    {
        form_->SelectTab(tab);
        // Parking at the form's corner first makes the move onto the target a real change of
        // position, even when the previous check used the same point.
        QTest::mouseMove(form_, QPoint(1, 1));
        // Forced after parking, so that only the move onto the target can decide what is read
        // back.
        form_->Pointer().Set(from);
        QTest::mouseMove(widget, at);
        return form_->Pointer().Get();
    }
    Harness h_;
    Form1* form_ = nullptr;
};

TEST_F(Form1Hover, EveryListedControlSetsItsPointer)
{
    OptionsPanel& o = *form_->Options();
    TabControl& tabs = *form_->TabControl1();
    QWidget* filesPage = tabs.widget(0);
    const Spot spots[] = {
        {"PushButton1", 1, o.PushButton1(), {10, 5}, Pointer::Hand},
        {"PushButton2", 1, o.PushButton2(), {5, 5}, Pointer::Hand},
        {"Form1", 0, form_->centralWidget(), {3, 3}, Pointer::Default},
        {"Frame1", 1, o.Frame1(), {3, o.Frame1()->height() - 3}, Pointer::Default},
        {"Frame2", 1, o.Frame2(), {3, o.Frame2()->height() - 3}, Pointer::Default},
        {"Label1", 1, o.Label1(), {3, 3}, Pointer::Default},
        {"Option1", 1, o.Option1(), {3, 3}, Pointer::Default},
        {"Option2", 1, o.Option2(), {3, 3}, Pointer::Default},
        {"Text1", 1, o.Text1(), {3, 3}, Pointer::Default},
        {"Text2", 1, o.Text2(), {3, 3}, Pointer::Default},
        {"TabControl1 strip", 0, &tabs, {-5, 5}, Pointer::Default},
        {"TabControl1 tab", 1, tabs.tabBar(), {10, 5}, Pointer::Default},
        {"ListView1", 0, form_->ListView1()->viewport(), {10, 10}, Pointer::Default},
        {"ListView1 header", 0, form_->ListView1()->header()->viewport(), {10, 5}, Pointer::Default},
        {"GIF Files page margin", 0, filesPage, {-3, 3}, Pointer::Default},
        {"options page margin", 1, &o, {-3, 3}, Pointer::Default},
    };
    for (const Spot& s : spots) {
        form_->SelectTab(s.tab);
        ASSERT_TRUE(s.widget->isVisible()) << s.name;
        // Resolves a negative x against the widget's current width, read after the tab switch.
        const QPoint at(s.at.x() < 0 ? s.widget->width() + s.at.x() : s.at.x(), s.at.y());
        // childAt returns the deepest child, so null means the point lands on this widget and not
        // on something inside it that could have its own pointer handling.
        ASSERT_EQ(s.widget->childAt(at), nullptr) << s.name;  // the spot shows this widget itself
        const Pointer opposite = s.expected == Pointer::Hand ? Pointer::Default : Pointer::Hand;
        EXPECT_EQ(MoveFrom(opposite, s.tab, s.widget, at), s.expected) << s.name;
        // A Busy state set before the move must survive a hover over any spot, Hand spots
        // included.
        EXPECT_EQ(MoveFrom(Pointer::Busy, s.tab, s.widget, at), Pointer::Busy) << s.name;
    }
    // Leaves the form's pointer at Default when the test ends.
    form_->Pointer().Set(Pointer::Default);
}

// Scans a grid over the whole tab view on both tabs, every 23 pixels across and 9 down from (2,
// 2), starting each point from Hand.
TEST_F(Form1Hover, AnyPartOfTheTabViewButThePushButtonsGivesTheDefault)
{
    TabControl& tabs = *form_->TabControl1();
    const QList<QWidget*> buttons{form_->Options()->PushButton1(), form_->Options()->PushButton2()};
    for (int tab : {0, 1}) {
        for (int y = 2; y < tabs.height(); y += 9) {
            for (int x = 2; x < tabs.width(); x += 23) {
                const QWidget* under = tabs.childAt(QPoint(x, y));
                // Only points whose deepest widget is one of the two buttons are skipped; points
                // on a button's parent or siblings are still expected to give Default.
                if (under && buttons.contains(under))
                    continue;
                EXPECT_EQ(MoveFrom(Pointer::Hand, tab, &tabs, {x, y}), Pointer::Default)
                    << "tab " << tab << " at " << x << "," << y << " over "
                    << (under ? under->metaObject()->className() : "the tab view");
            }
        }
    }
    form_->Pointer().Set(Pointer::Default);
}

TEST_F(Form1Hover, BarsAndTheProgressBarLeaveThePointerAlone)
{
    QWidget* toolbar = form_->findChild<QToolBar*>("Standard");
    for (QWidget* w : {static_cast<QWidget*>(form_->ProgressBar1()), toolbar, static_cast<QWidget*>(form_->menuBar())}) {
        // The point sits 3 pixels in from the right edge, halfway down; starting from Hand and
        // from Default must both come back unchanged.
        EXPECT_EQ(MoveFrom(Pointer::Hand, 0, w, {w->width() - 3, w->height() / 2}), Pointer::Hand)
            << w->metaObject()->className();
        EXPECT_EQ(MoveFrom(Pointer::Default, 0, w, {w->width() - 3, w->height() / 2}), Pointer::Default)
            << w->metaObject()->className();
    }
    form_->Pointer().Set(Pointer::Default);
}

}  // namespace
}  // namespace gp
