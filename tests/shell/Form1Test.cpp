#include "filelist/ListView.h"
#include "platform/PathUtils.h"
#include "shell/Form1.h"
#include "shell/OptionsPanel.h"
#include "shell/SettingsStore.h"
#include "shell/TabControl.h"
#include "Form1Harness.h"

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
    EXPECT_EQ(form.Options()->Text2()->text(), GetDesktopFolder());
    EXPECT_EQ(form.Options()->Text1()->text(), "1");
    EXPECT_TRUE(form.Options()->Option1()->isChecked());
    EXPECT_FALSE(form.Options()->Option2()->isChecked());
    EXPECT_EQ(form.TabControl1()->currentIndex(), 0);
    EXPECT_EQ(form.menuBar()->actions().size(), 3);
    EXPECT_EQ(form.findChild<QToolBar*>("Standard")->actions().size(), 4);
    EXPECT_EQ(h.events, QStringList{"draw"});  // no splash picture: no splash
    EXPECT_TRUE(h.desktop.opened.isEmpty());
    EXPECT_EQ(h.Stored("Option1"), "True");  // the restore path fills in a first run
}

TEST(Form1, StoredOptionsComeBackIntoTheControls)
{
    Harness h("Option1=False\nOption2=TRUE\nDelay=abc\nText2=/x/\nTabControl1=1\n");
    Form1& form = h.Load();
    EXPECT_FALSE(form.Options()->Option1()->isChecked());
    EXPECT_TRUE(form.Options()->Option2()->isChecked());
    EXPECT_EQ(form.Options()->Text1()->text(), "abc");
    EXPECT_EQ(form.Options()->Text2()->text(), "/x/");
    EXPECT_EQ(form.TabControl1()->currentIndex(), 1);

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

    Harness quiet("ShowAgain=1\n");
    quiet.WriteSplashPicture();
    quiet.Load();
    EXPECT_TRUE(quiet.desktop.opened.isEmpty());
    EXPECT_EQ(quiet.events, QStringList{"draw"});  // splash switched off
}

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
    form.CommandBars_Execute(form.menuBar()->actions()[0]->menu()->actions().last());  // &Exit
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
    EXPECT_EQ(form.ProgressBar1()->mapTo(&form, QPoint(0, form.ProgressBar1()->height())).y(), 536 - 7);

    form.resize(1200, 900);
    QTest::qWait(20);
    EXPECT_EQ(form.TabControl1()->width(), 1200 - 16);
    EXPECT_EQ(form.ProgressBar1()->mapTo(&form, QPoint(0, form.ProgressBar1()->height())).y(), 900 - 7);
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
    h.dialogs.inputAnswers << "";
    form.AddFolder();
    EXPECT_EQ(h.dialogs.inputPrompts.size(), 1);
    form.Pointer().Set(Pointer::Default);
}

TEST(Form1, TheBarCountsWhileARunWorksAndALongRunAnnouncesItselfFromBehind)
{
    Harness h("Option1=False\nOption2=True\n");
    ASSERT_TRUE(QFile::link(GP_FAKE_TOOL, h.app.file("gif2swf")));
    test::TempDir out;
    Form1& form = h.Load();
    form.Options()->SetOutputFolderText(out.path() + "/");
    form.List().Append("/q/a.gif");
    form.List().Append("/q/b.gif");
    qputenv("FAKE_TOOL_WRITE", "1");
    std::int64_t now = 0;
    form.Run().SetClock([&] { return now += 6000; });  // every look at the clock: 6 s later
    QString barText;
    h.dialogs.onMessage = [&](const auto&) { barText = form.ProgressBar1()->isTextVisible() ? form.ProgressBar1()->text() : ""; };

    form.Start();  // the window is not the active one
    EXPECT_EQ(barText, "2 of 2");
    EXPECT_FALSE(form.ProgressBar1()->isTextVisible());
    EXPECT_EQ(h.notifications, QStringList{"Done.|Output SWF files are located in " + out.path() + "/"});

    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Start();  // in front: the message is enough
    EXPECT_EQ(h.notifications.size(), 1);
    qunsetenv("FAKE_TOOL_WRITE");
}

}  // namespace
}  // namespace gp
