/*
 * Drives SplashShow through SplashRun, which records each value passed to the save callback, each
 * wait and whether the splash was visible during that wait. The first test writes two pictures and
 * expects the one whose name sorts first to be shown, sized to the picture plus room for the check
 * box, and hidden after a single wait. Clicking the box twice must save 1 and then 0. The second
 * test expects neither a show nor a wait for a missing or empty folder, an unloadable file, or
 * show-again values of 1 or -2.5.
 */
#include "shell/Splash.h"
#include "shell/WaitSeconds.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace gp {
namespace {

QString WritePicture(const test::TempDir& app, const QString& name, QSize size)
{
    const QString path = app.file("Splash/" + name);
    QDir().mkpath(app.file("Splash"));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

struct SplashRun {
    Splash splash;
    QList<double> waits;
    QList<int> saved;
    bool shownDuringWait = false;
    bool Show(const QString& app, double showAgain)
    {
        SplashEnvironment env{app, showAgain, [this](int v) { saved << v; },
                              [this](double s) { waits << s; shownDuringWait = splash.isVisible(); }};
        return SplashShow(splash, env);
    }
};

TEST(Splash, ShowsTheFirstPictureSizedWithRoomForTheCheckBox)
{
    test::TempDir app;
    WritePicture(app, "b-second.png", QSize(100, 50));
    WritePicture(app, "A-first.png", QSize(240, 120));
    SplashRun run;
    ASSERT_TRUE(run.Show(app.path(), 0));
    EXPECT_TRUE(run.shownDuringWait);
    EXPECT_FALSE(run.splash.isVisible());  // hidden after the wait
    // Exactly one wait is expected, and its length depends on IsDevelopmentRun.
    EXPECT_EQ(run.waits, QList<double>{IsDevelopmentRun() ? 0.4 : 4.0});
    EXPECT_EQ(run.splash.windowTitle(), "Glimmerpress");
    EXPECT_EQ(run.splash.size(), QSize(240, 140));  // 300 twips = 20 px at 96 dpi
    EXPECT_EQ(run.splash.Image1->pixmap().size(), QSize(240, 120));
    const QRect check = run.splash.Check1->geometry();
    EXPECT_EQ(check.left(), 8);
    EXPECT_EQ(check.bottom() + 1, 140 - 1);  // 20 twips above the bottom edge
    EXPECT_EQ(run.splash.Check1->text(), "Hide this at next startup");

    QTest::mouseClick(run.splash.Check1, Qt::LeftButton);
    QTest::mouseClick(run.splash.Check1, Qt::LeftButton);
    EXPECT_EQ(run.saved, (QList<int>{1, 0}));
}

TEST(Splash, NotShownWhenSwitchedOffMissingOrUnloadable)
{
    test::TempDir app;
    SplashRun missing;
    EXPECT_FALSE(missing.Show(app.path(), 0));  // no folder
    app.mkdir("Splash");
    EXPECT_FALSE(missing.Show(app.path(), 0));  // empty folder
    app.write("Splash/a.png", "not a picture");
    EXPECT_FALSE(missing.Show(app.path(), 0));  // unloadable first file
    EXPECT_TRUE(missing.waits.isEmpty());

    WritePicture(app, "0.png", QSize(50, 50));
    SplashRun off;
    EXPECT_FALSE(off.Show(app.path(), 1));
    EXPECT_FALSE(off.Show(app.path(), -2.5));
    EXPECT_TRUE(off.waits.isEmpty());
    EXPECT_EQ(SplashImagePath(app.path()), app.file("Splash/0.png"));
}

}  // namespace
}  // namespace gp
