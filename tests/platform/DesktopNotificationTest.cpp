/*
 * Starts a private bus with its own daemon and calls ShowDesktopNotification twice: first with no
 * notification service on it, then with the test service started, which appends each notification
 * to a log as "APP|ICON|SUMMARY|BODY".
 */
#include "platform/DesktopNotification.h"
#include "support/PrivateBus.h"

#include <QTest>

#include <gtest/gtest.h>

namespace gp {
namespace {

TEST(DesktopNotification, ReachesTheServiceAndIsHarmlessWithoutOne)
{
    if (!test::PrivateBus::Available())
        GTEST_SKIP() << "dbus-daemon is not installed";
    test::PrivateBus bus;
    ASSERT_FALSE(bus.Address().isEmpty());

    // No service on the bus: the call returns and nothing else happens.
    ShowDesktopNotification(QStringLiteral("Done."), QStringLiteral("nobody listens"), bus.Address());

    ASSERT_TRUE(bus.StartServices());
    ShowDesktopNotification(QStringLiteral("Done."),
                            QStringLiteral("Output SWF files are located in /home/ü/out/"), bus.Address());
    // The service writes its log after the call has returned, so the test polls for up to 10
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bus.Calls().isEmpty(); }, 10000));
    // The empty field between the two bars is the icon; the non-ASCII body arrives unchanged.
    EXPECT_EQ(bus.Calls(), QStringLiteral("Glimmerpress||Done.|Output SWF files are located in /home/ü/out/\n"));
}

}  // namespace
}  // namespace gp
