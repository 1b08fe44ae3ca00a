/*
 * Tests the options panel and the tab control against a real settings file in a temporary folder.
 * Each test builds a SettingsStore on that path and builds the panel on it with FakeDialogs, which
 * records messages instead of showing them. It then drives the controls with simulated mouse and
 * key input and reads the file back through its own QSettings to see what was saved. Restore fills
 * the controls from the store and is expected to write the values back. Building a tab control
 * writes nothing until its current tab changes. A second panel on the same store stands for the
 * next start of the program.
 */
#include "conversion/DescribedOptions.h"
#include "conversion/SlideSize.h"
#include "filelist/FileList.h"
#include "filelist/ListView.h"
#include "platform/PathUtils.h"
#include "platform/QtDialogs.h"
#include "shell/OptionsPanel.h"
#include "shell/SettingsStore.h"
#include "shell/TabControl.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace gp {
namespace {

class OptionsPanelTest : public ::testing::Test {
protected:
    // What the file on disk holds for `key`, or "<absent>".
    QString OnDisk(const QString& key) const
    {
        // A fresh QSettings is opened on each call, so it reads what is in the file at that moment
        // rather than anything a store holds in memory; keys live under the Glimmerpress group,
        // and a missing key yields the "<absent>" marker.
        return QSettings(path_, QSettings::IniFormat)
            .value(QStringLiteral("Glimmerpress/") + key, QStringLiteral("<absent>"))
            .toString();
    }
    // Writes through a separate SettingsStore on the same file, the way an earlier run would have
    // left it.
    void Store(const QString& key, const QString& value) { SettingsStore(path_).Save(key, value); }

    // The panel in an active window, as the user meets it.
    void ShowActive(QWidget& window)
    {
        window.show();
        // Making the window active and waiting for it lets focus changes happen for real, so
        // leaving a text box sends the focus-out the panel reacts to.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // dir_ is declared before path_ because members are initialised in declaration order, and
    // path_ is built from dir_.
    test::TempDir dir_;
    QString path_ = dir_.file("Tarnwick.conf");
    test::FakeDialogs dialogs_;
};

TEST_F(OptionsPanelTest, RestoreFillsTheControlsThroughTheirChangeHandling)
{
    SettingsStore store(path_);
    OptionsPanel panel(store, dialogs_);
    // No file exists yet, so every control takes its default.
    panel.Restore();
    EXPECT_EQ(panel.OutputFolderText(), GetDesktopFolder());
    EXPECT_EQ(panel.DelayText(), "1");
    EXPECT_EQ(panel.Mode(), ConversionMode::ManyToOne);
    // A first run writes the defaults back, as edits would.
    EXPECT_EQ(OnDisk("Text2"), GetDesktopFolder());
    EXPECT_EQ(OnDisk("Delay"), "1");
    EXPECT_EQ(OnDisk("Option1"), "True");
    EXPECT_EQ(OnDisk("Option2"), "False");
}

TEST_F(OptionsPanelTest, ModeButtonsCanBothBeClearAndSaveBothKeysOnEveryClick)
{
    Store("Option1", "False");
    Store("Option2", "False");
    SettingsStore store(path_);
    OptionsPanel panel(store, dialogs_);
    panel.Restore();
    EXPECT_FALSE(panel.Option1()->isChecked());
    EXPECT_FALSE(panel.Option2()->isChecked());
    // With both buttons clear, the mode is None.
    EXPECT_EQ(panel.Mode(), ConversionMode::None);
    EXPECT_EQ(OnDisk("Option1"), "False");  // start-up does not repair it

    panel.show();
    // Each click stores both keys, so the button that was not clicked is written as False in the
    // same step.
    QTest::mouseClick(panel.Option2(), Qt::LeftButton);
    EXPECT_EQ(panel.Mode(), ConversionMode::OneToOne);
    EXPECT_EQ(OnDisk("Option1"), "False");
    EXPECT_EQ(OnDisk("Option2"), "True");

    QTest::mouseClick(panel.Option1(), Qt::LeftButton);
    EXPECT_EQ(OnDisk("Option1"), "True");
    EXPECT_EQ(OnDisk("Option2"), "False");
    QTest::mouseClick(panel.Option1(), Qt::LeftButton);  // a radio button stays on
    EXPECT_TRUE(panel.Option1()->isChecked());

    // Both stored as True: the second assignment wins, as in the group.
    Store("Option2", "True");
    panel.Restore();
    EXPECT_EQ(panel.Mode(), ConversionMode::OneToOne);
}

TEST_F(OptionsPanelTest, WhatToDoWithExistingOutputsIsSavedAndRestored)
{
    SettingsStore store(path_);
    {
        OptionsPanel panel(store, dialogs_);
        panel.Restore();
        EXPECT_EQ(IfOutputExists(panel), ExistingOutput::Replace);  // as every run did before
        EXPECT_EQ(panel.Combo1()->currentText(), "Replace it");
        panel.show();
        panel.Combo1()->setFocus();
        // Key_Down on a focused combo box moves to the next item without opening the list; each
        // change is saved at once as the item's index, so Replace, KeepBoth and Skip are stored as
        // 0, 1 and 2.
        QTest::keyClick(panel.Combo1(), Qt::Key_Down);
        EXPECT_EQ(IfOutputExists(panel), ExistingOutput::KeepBoth);
        EXPECT_EQ(OnDisk("Combo1"), "1");
        QTest::keyClick(panel.Combo1(), Qt::Key_Down);
        EXPECT_EQ(OnDisk("Combo1"), "2");
    }
    // The first panel was destroyed at the end of the block; a new panel on the same store shows
    // what the next start restores.
    OptionsPanel next(store, dialogs_);
    next.Restore();
    EXPECT_EQ(IfOutputExists(next), ExistingOutput::Skip);
    EXPECT_EQ(next.Combo1()->currentText(), "Skip the file");
    // After the player button in the tab order, then the slide size.
    const auto nextTabStop = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(nextTabStop(next.PushButton1()), next.Combo1());
    EXPECT_EQ(nextTabStop(next.Combo1()), next.Combo2());
}

TEST_F(OptionsPanelTest, SlideSizeIsSavedAndRestored)
{
    SettingsStore store(path_);
    {
        OptionsPanel panel(store, dialogs_);
        panel.Restore();
        // Index 0 maps to a default-constructed SlideSize.
        EXPECT_EQ(SlideSizeAt(panel.Value(kSlideSize)), SlideSize{});  // the largest picture
        EXPECT_EQ(panel.Combo2()->currentText(), "Largest picture");
        panel.show();
        panel.Combo2()->setFocus();
        // End selects the last item, index 4, and Up steps back to 3, which the next panel reads
        // as 1280 x 720.
        QTest::keyClick(panel.Combo2(), Qt::Key_End);
        EXPECT_EQ(OnDisk("Combo2"), "4");
        QTest::keyClick(panel.Combo2(), Qt::Key_Up);
        EXPECT_EQ(OnDisk("Combo2"), "3");
    }
    OptionsPanel next(store, dialogs_);
    next.Restore();
    EXPECT_EQ(SlideSizeAt(next.Value(kSlideSize)), (SlideSize{1280, 720}));
    EXPECT_EQ(next.Combo2()->currentText(), "1280 x 720");
}

TEST_F(OptionsPanelTest, PlayOnceIsUntickedAtFirstAndSavedAndRestoredAsTruth)
{
    SettingsStore store(path_);
    {
        OptionsPanel panel(store, dialogs_);
        panel.Restore();
        auto* box = panel.findChild<QCheckBox*>("Check2");
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isChecked());  // the slideshow loops, as it always did
        EXPECT_EQ(box->text(), "Play the slideshow once, then stop (many to one)");
        const auto nextTabStop = [](QWidget* w) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        // The check box comes right after the slide size combo box in the tab order.
        EXPECT_EQ(nextTabStop(panel.Combo2()), box);
        panel.show();
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(OnDisk("Check2"), "True");
    }
    OptionsPanel next(store, dialogs_);
    next.Restore();
    EXPECT_TRUE(next.findChild<QCheckBox*>("Check2")->isChecked());
    Store("Check2", "no");  // unreadable: the default
    // Restoring the same panel again unticks the box, so an unreadable value resets it rather than
    // keeping its current state.
    next.Restore();
    EXPECT_FALSE(next.findChild<QCheckBox*>("Check2")->isChecked());
}

TEST_F(OptionsPanelTest, EveryKeystrokeAndEveryFolderChangeIsSaved)
{
    SettingsStore store(path_);
    OptionsPanel panel(store, dialogs_);
    panel.show();
    QStringList saved;
    // Each keystroke is saved before the next one, so the file passes through the partial texts
    // "1" and "1."; typing runs no numeric check.
    for (const char key : {'1', '.', '5'}) {
        QTest::keyClick(panel.Text1(), key);
        saved << OnDisk("Delay");
    }
    EXPECT_EQ(saved, (QStringList{"1", "1.", "1.5"}));
    EXPECT_EQ(panel.DelayText(), "1.5");

    QTest::keyClicks(panel.Text2(), "/out");
    EXPECT_EQ(OnDisk("Text2"), "/out");
    // Sets the box and the file in one step, as a folder chosen in a dialog would.
    panel.SetOutputFolderText("/chosen/");
    EXPECT_EQ(panel.Text2()->text(), "/chosen/");
    EXPECT_EQ(OnDisk("Text2"), "/chosen/");
}

TEST_F(OptionsPanelTest, LeavingANonNumericDelayWarnsAndReturnsTheFocus)
{
    SettingsStore store(path_);
    QWidget window;
    // The window owns the panel; a second window shown later lets the test tell the window losing
    // focus apart from the box losing it.
    auto* panel = new OptionsPanel(store, dialogs_, &window);
    panel->Restore();
    ShowActive(window);

    panel->Text1()->setFocus();
    panel->Text1()->clear();
    // Tabbing away from the emptied box gives one warning and puts the focus back; the empty text
    // stays saved, because saving happens on each edit and the check only on leaving.
    QTest::keyClick(panel->Text1(), Qt::Key_Tab);
    QTest::qWait(20);
    ASSERT_EQ(dialogs_.messages.size(), 1);
    EXPECT_EQ(dialogs_.messages[0].text, "Must be numeric entry.");
    EXPECT_EQ(dialogs_.messages[0].title, "Glimmerpress");
    EXPECT_EQ(dialogs_.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(QApplication::focusWidget(), panel->Text1());
    EXPECT_EQ(OnDisk("Delay"), "");  // kept as typed

    // Each time it is left while not numeric.
    QTest::mouseClick(panel->Text2(), Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(dialogs_.messages.size(), 2);

    // Another window taking the focus is not leaving the box.
    QWidget other;
    ShowActive(other);
    QTest::qWait(20);
    EXPECT_EQ(dialogs_.messages.size(), 2);
    ShowActive(window);

    // keyClicks appends to the empty box; the padded exponent form " 2.5e1 " counts as numeric, so
    // leaving the box adds no message.
    QTest::keyClicks(panel->Text1(), " 2.5e1 ");
    QTest::keyClick(panel->Text1(), Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(dialogs_.messages.size(), 2);
}

// The real message box takes the focus itself; that must not count as
// leaving the box again, or the message would come back forever.
TEST_F(OptionsPanelTest, ARealMessageBoxShowsOnce)
{
    SettingsStore store(path_);
    QWidget window;
    QtDialogs dialogs(&window);
    auto* panel = new OptionsPanel(store, dialogs, &window);
    ShowActive(window);

    // Every 20 ms the timer looks for a modal message box and accepts it, counting each one; a box
    // shown again during the 600 ms wait would be counted again.
    int shown = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++shown;
            box->accept();
        }
    });
    closer.start(20);

    panel->Text1()->setFocus();
    QTest::keyClicks(panel->Text1(), "x");
    QTest::keyClick(panel->Text1(), Qt::Key_Tab);
    QTest::qWait(600);
    EXPECT_EQ(shown, 1);
    // After the box is closed, the focus is back in the delay box.
    EXPECT_EQ(QApplication::focusWidget(), panel->Text1());
}

TEST_F(OptionsPanelTest, TabControlSavesTheFrontTabAndRestoresIt)
{
    FileList list;
    SettingsStore store(path_);
    auto* view = new ListView(list);
    auto* options = new OptionsPanel(store, dialogs_);
    // The tab control takes the list view and the options panel as its two pages; building it must
    // not write TabControl1.
    TabControl tabs(*view, *options, store);
    EXPECT_EQ(tabs.tabText(0), "GIF Files");
    EXPECT_EQ(tabs.tabText(1), "Conversion Options");
    EXPECT_EQ(OnDisk("TabControl1"), "<absent>");  // building it is no change

    tabs.show();
    // The click goes to the centre of the second tab's rect on the tab bar.
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(1).center());
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_EQ(OnDisk("TabControl1"), "1");
    tabs.setCurrentIndex(0);  // as the "Show Files Tab" command does
    EXPECT_EQ(OnDisk("TabControl1"), "0");

    // The file is written through another store before a second store is opened on it, and Restore
    // then brings tab 1 to the front.
    Store("TabControl1", "1");
    SettingsStore next(path_);
    auto* view2 = new ListView(list);
    auto* options2 = new OptionsPanel(next, dialogs_);
    TabControl restored(*view2, *options2, next);
    restored.Restore();
    EXPECT_EQ(restored.currentIndex(), 1);
}

// Positions were designed relative to the whole tab control; the page sits
// below the tab strip, wherever the style and font put it.
TEST_F(OptionsPanelTest, ControlsKeepTheirDesignPlaceOnTheTabControl)
{
    FileList list;
    SettingsStore store(path_);
    auto* view = new ListView(list);
    auto* options = new OptionsPanel(store, dialogs_);
    TabControl tabs(*view, *options, store);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));

    // Each page's top left is mapped into the tab control's coordinates and compared with a
    // DesignRect of zero size, so the check holds wherever the page sits below the tab strip.
    const auto expectPlaces = [&] {
        EXPECT_EQ(view->mapTo(&tabs, QPoint()), DesignRect(240, 585, 0, 0).topLeft());
        EXPECT_EQ(options->Frame1()->mapTo(&tabs, QPoint()), DesignRect(240, 480, 0, 0).topLeft());
        // Below the movie name's row (480 twips) in Frame1.
        EXPECT_EQ(options->Frame2()->mapTo(&tabs, QPoint()), DesignRect(240, 2550, 0, 0).topLeft());
        EXPECT_EQ(options->PushButton1()->mapTo(&tabs, QPoint()), DesignRect(240, 3540, 0, 0).topLeft());
        // Text1 and Text3 are compared by their full geometry within their own parent, not mapped
        // to the tab control.
        EXPECT_EQ(options->Text1()->geometry(), DesignRect(4080, 650, 735, 390));
        EXPECT_EQ(options->Text3()->geometry(), DesignRect(4080, 1130, 2400, 390));
    };
    expectPlaces();
    QFont big = tabs.font();
    big.setPointSize(20);  // a taller tab strip
    tabs.setFont(big);
    QTest::qWait(20);
    // The same places must hold after the tab strip grows.
    expectPlaces();
}

}  // namespace
}  // namespace gp
