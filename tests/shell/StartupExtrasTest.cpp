/*
 * Checks two startup helpers. DrawsHomePageVisit is true only for draws from 0.06 up to, but not
 * including, 0.07, and MaybeVisitHomePage opens the home page on the fake desktop only for such a
 * draw. WaitSeconds keeps events running, so a 10 ms timer ticks during a 0.2 s wait, and zero or
 * negative seconds still return.
 */
#include "shell/HomePageVisit.h"
#include "shell/WaitSeconds.h"
#include "support/FakeDialogs.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace gp {
namespace {

TEST(HomePageVisit, OnlyADrawnSevenOpensTheHomePage)
{
    EXPECT_FALSE(DrawsHomePageVisit(0.0));     // n = 1
    EXPECT_FALSE(DrawsHomePageVisit(0.0599));  // n = 6
    EXPECT_TRUE(DrawsHomePageVisit(0.06));     // n = 7
    EXPECT_TRUE(DrawsHomePageVisit(0.0699));
    EXPECT_FALSE(DrawsHomePageVisit(0.07));
    EXPECT_FALSE(DrawsHomePageVisit(0.9999));  // n = 100

    test::FakeDesktop desktop;
    MaybeVisitHomePage(desktop, [] { return 0.5; });
    EXPECT_TRUE(desktop.opened.isEmpty());
    MaybeVisitHomePage(desktop, [] { return 0.065; });
    EXPECT_EQ(desktop.opened, QStringList{"https://tarnwick.example/"});
}

TEST(WaitSeconds, RunsEventsAndEndsOnTime)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    QElapsedTimer clock;
    clock.start();
    WaitSeconds(0.2);
    EXPECT_GE(clock.elapsed(), 195);
    EXPECT_GE(ticks, 3);
    WaitSeconds(0);
    WaitSeconds(-1);
}

}  // namespace
}  // namespace gp
