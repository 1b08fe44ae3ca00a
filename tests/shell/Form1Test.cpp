/*
 * Exercises the main window through the Harness: first-run defaults and bars, options read back
 * from stored settings, the home page and splash at start, placement saved on unload, layout
 * against the window size, hover and command handlers, the progress bar and notification during a
 * run, and ending converter processes when the window closes. Each test builds its own Harness, so
 * settings and folders never carry over. Runs use the fake converter installed in the application
 * folder and steered by environment variables set around the call.
 */
#include "filelist/ListView.h"
#include "platform/PathUtils.h"
#include "shell/Form1.h"
#include "shell/OptionsPanel.h"
#include "shell/SettingsStore.h"
#include "shell/TabControl.h"
#include "Form1Harness.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace gp {
namespace {

using test::Harness;

TEST(Form1, FirstRunShowsTheDefaultsAndBuildsTheBars)
{
    Harness h;
    Form1& form = h.Load();
    EXPECT_EQ(form.windowTitle(), "Glimmerpress");
    EXPECT_FALSE(form.windowIcon().isNull());
    // With no settings file, the output folder starts as the desktop folder and the delay as 1.
    EXPECT_EQ(form.Options()->Text2()->text(), GetDesktopFolder());
    EXPECT_EQ(form.Options()->Text1()->text(), "1");
    EXPECT_TRUE(form.Options()->Option1()->isChecked());
    EXPECT_FALSE(form.Options()->Option2()->isChecked());
    EXPECT_EQ(form.TabControl1()->currentIndex(), 0);
    // Three top-level menus; the toolbar named Standard has five actions.
    EXPECT_EQ(form.menuBar()->actions().size(), 3);
    const QList<QAction*> buttons = form.findChild<QToolBar*>("Standard")->actions();
    EXPECT_EQ(buttons.size(), 5);
    EXPECT_FALSE(buttons.last()->isVisible());  // Stop, until a run works
    EXPECT_EQ(h.events, QStringList{"draw"});  // no splash picture: no splash
    EXPECT_TRUE(h.desktop.opened.isEmpty());
    EXPECT_EQ(h.Stored("Option1"), "True");  // the restore path fills in a first run
}

// The stored values show the reading rules: True and False in any letter case, a delay kept as the
// raw text even when it is not a number, and the stored tab brought to the front.
TEST(Form1, StoredOptionsComeBackIntoTheControls)
{
    Harness h("Option1=False\nOption2=TRUE\nDelay=abc\nText2=/x/\nTabControl1=1\n");
    Form1& form = h.Load();
    EXPECT_FALSE(form.Options()->Option1()->isChecked());
    EXPECT_TRUE(form.Options()->Option2()->isChecked());
    EXPECT_EQ(form.Options()->Text1()->text(), "abc");
    EXPECT_EQ(form.Options()->Text2()->text(), "/x/");
    EXPECT_EQ(form.TabControl1()->currentIndex(), 1);

    // Both options may come back unchecked, and 0 reads as false.
    Harness neither("Option1=False\nOption2=0\n");
    Form1& f2 = neither.Load();
    EXPECT_FALSE(f2.Options()->Option1()->isChecked());
    EXPECT_FALSE(f2.Options()->Option2()->isChecked());
}

TEST(Form1, HomePageOnlyOnASevenAndBeforeTheSplash)
{
    Harness h;
    h.WriteSplashPicture();
    h.draw = 0.065;  // n = 7
    h.Load();
    EXPECT_EQ(h.desktop.opened, QStringList{"https://tarnwick.example/"});
    EXPECT_EQ(h.events, (QStringList{"draw", "splash"}));

    // ShowAgain=1 turns the splash off; with the default draw of 0.5 the home page stays shut too,
    // so only the draw is recorded.
    Harness quiet("ShowAgain=1\n");
    quiet.WriteSplashPicture();
    quiet.Load();
    EXPECT_TRUE(quiet.desktop.opened.isEmpty());
    EXPECT_EQ(quiet.events, QStringList{"draw"});  // splash switched off
}

// While maximized, unloading stores no placement yet still ends the program; in the normal state
// the Exit item stores it.
TEST(Form1, PlacementIsWrittenOnlyInTheNormalStateThenTheProgramEnds)
{
    Harness h;
    Form1& form = h.Load();
    form.showMaximized();
    QTest::qWait(20);
    form.Form_Unload();
    EXPECT_EQ(h.Stored("Left"), "");
    EXPECT_EQ(h.events.last(), "end");

    form.showNormal();
    QTest::qWait(20);
    // Exit is taken as the last item of the first menu.
    form.CommandBars_Execute(form.menuBar()->actions()[0]->menu()->actions().last());  // &Exit
    // Width is stored as the frame width times 15, so a 575-pixel frame is stored as 8625.
    EXPECT_EQ(h.Stored("Width").toDouble(), form.frameGeometry().width() * 15.0);
    EXPECT_FALSE(h.Stored("Left").isEmpty());
    EXPECT_FALSE(h.Stored("Height").isEmpty());
    EXPECT_EQ(h.events.count("end"), 2);
}

TEST(Form1, LayoutFollowsTheWindowSize)
{
    Harness h;
    Form1& form = h.Load();
    form.show();
    form.resize(575, 536);  // the design size at 96 dpi
    QTest::qWait(20);
    EXPECT_EQ(form.TabControl1()->width(), 559);   // 8385 twips
    EXPECT_EQ(form.ListView1()->width(), 527);     // 7905
    EXPECT_EQ(form.Options()->Frame1()->width(), 527);
    EXPECT_EQ(form.Options()->Text2()->width(), 440);  // 6605
    EXPECT_EQ(form.ProgressBar1()->width(), 559);
    // The bottom of the progress bar stays 7 pixels above the bottom of the window at every size.
    EXPECT_EQ(form.ProgressBar1()->mapTo(&form, QPoint(0, form.ProgressBar1()->height())).y(), 536 - 7);

    form.resize(1200, 900);
    QTest::qWait(20);
    EXPECT_EQ(form.TabControl1()->width(), 1200 - 16);
    EXPECT_EQ(form.ProgressBar1()->mapTo(&form, QPoint(0, form.ProgressBar1()->height())).y(), 900 - 7);
    // At 60 by 60 the margins exceed the window, and the test checks that Text2 still gets no
    // negative width.
    form.resize(60, 60);  // narrower than the margins: nothing negative
    QTest::qWait(20);
    EXPECT_GE(form.Options()->Text2()->width(), 0);
}

TEST(Form1, HoverAndCommandsReachTheirHandlers)
{
    Harness h;
    Form1& form = h.Load();
    form.SelectTab(1);
    form.show();
    QTest::qWait(20);
    QTest::mouseMove(form.Options()->PushButton1(), QPoint(10, 5));
    EXPECT_EQ(form.Pointer().Get(), Pointer::Hand);
    QTest::mouseMove(form.Options()->Text1(), QPoint(3, 3));
    EXPECT_EQ(form.Pointer().Get(), Pointer::Default);

    form.Start();  // empty queue
    ASSERT_EQ(h.dialogs.messages.size(), 1);
    EXPECT_EQ(h.dialogs.messages[0].text, "No files added.");
    // Queues an empty answer for the extension prompt that Add Folder shows, and the test expects
    // that one prompt only.
    h.dialogs.inputAnswers << "";
    form.AddFolder();
    EXPECT_EQ(h.dialogs.inputPrompts.size(), 1);
    form.Pointer().Set(Pointer::Default);
}

TEST(Form1, TheBarCountsWhileARunWorksAndALongRunAnnouncesItselfFromBehind)
{
    // Option2 is checked, so the run takes the settings for Option2 rather than Option1.
    Harness h("Option1=False\nOption2=True\n");
    ASSERT_TRUE(h.app.installConverter(GP_FAKE_TOOL));
    test::TempDir out;
    Form1& form = h.Load();
    form.Options()->SetOutputFolderText(out.file(""));
    form.List().Append(test::Native("/q/a.gif"));
    form.List().Append(test::Native("/q/b.gif"));
    qputenv("FAKE_TOOL_WRITE", "1");
    std::int64_t now = 0;
    // Every read of the clock moves it on by 6000, so the run sees time pass without any real
    // wait.
    form.Run().SetClock([&] { return now += 6000; });  // every look at the clock: 6 s later
    QString barText;
    // Records the bar's text at the moment the final message appears, before the run hides it.
    h.dialogs.onMessage = [&](const auto&) { barText = form.ProgressBar1()->isTextVisible() ? form.ProgressBar1()->text() : ""; };

    form.Start();  // the window is not the active one
    // Both files counted when the message shows, then the text is hidden and, the window not being
    // active, one notification is sent.
    EXPECT_EQ(barText, "2 of 2");
    EXPECT_FALSE(form.ProgressBar1()->isTextVisible());
    EXPECT_EQ(h.notifications, QStringList{"Done.|Output SWF files are located in " + out.file("")});

    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Start();  // in front: the message is enough
    // A second run with the window active adds no notification.
    EXPECT_EQ(h.notifications.size(), 1);
    qunsetenv("FAKE_TOOL_WRITE");
}

// True once process `pid` has ended (gone, or a zombie not yet reaped),
// looking for up to 10 s without running any event.
bool Ends(const QByteArray& pid)
{
    // Up to 1000 looks 10 ms apart, about 10 s, using msleep, so no event of the test's program
    // runs meanwhile.
    for (int i = 0; i < 1000; ++i) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray text = stat.readAll();
        // The state letter follows the last ')' after one space, so taking the last ')' keeps a
        // name that contains ')' from misleading the parse.
        const qsizetype close = text.lastIndexOf(')');
        if (close > 0 && text.mid(close + 2, 1) == "Z")
            return true;
        QThread::msleep(10);
    }
    return false;
}

// With at most two converters at a time and three files, the run blocks on waiting converters; the
// timer's handler closes the window from inside the run's own event loop.
TEST(Form1, ClosingTheWindowDuringARunEndsItsConverters)
{
    Harness h("Option1=False\nOption2=True\n");
    ASSERT_TRUE(h.app.installConverter(GP_FAKE_TOOL));
    test::TempDir out;
    Form1& form = h.Load();
    form.Run().SetMaxConverters(2);
    form.Options()->SetOutputFolderText(out.file(""));
    for (const char* entry : {"/q/a.gif", "/q/b.gif", "/q/c.gif"})
        form.List().Append(entry);
    // The converters would wait for ever.
    qputenv("FAKE_TOOL_WAIT_FOR", h.app.file("never").toLocal8Bit());
    // The fake tool records process ids here, one piece of the file read back for each.
    qputenv("FAKE_TOOL_PID_FILE", h.app.file("pids").toLocal8Bit());
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &form, [&] {
        QFile file(h.app.file("pids"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QList<QByteArray> pids = file.readAll().split('\n');
        // Waits until the file splits into at least three pieces, then checks the first two as
        // converter ids.
        if (pids.size() < 3)
            return;
        poll.stop();
        form.Exit();  // as the close box does; the program would end here
        for (const QByteArray& pid : pids.mid(0, 2))
            EXPECT_TRUE(Ends(pid)) << "converter " << pid.constData() << " still runs after the window closed";
        form.Stop();  // the test's program lives on: end the run too
    });
    poll.start(5);
    form.Start();
    qunsetenv("FAKE_TOOL_WAIT_FOR");
    qunsetenv("FAKE_TOOL_PID_FILE");
    // Exactly one end event is recorded, though both Exit and Stop ran.
    EXPECT_EQ(h.events.filter("end").size(), 1);
}

}  // namespace
}  // namespace gp
