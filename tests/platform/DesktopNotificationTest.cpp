#include "platform/DesktopNotification.h"
#include "support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace gp {
namespace {

// A private bus, so the test neither needs nor disturbs a desktop's own.
class PrivateBus {
public:
    PrivateBus()
    {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {"--session", "--nofork", "--print-address", "--address=unix:tmpdir=" + dir_.path()});
        if (daemon_.waitForReadyRead(10000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        daemon_.kill();
        daemon_.waitForFinished();
    }
    const QString& Address() const { return address_; }

private:
    test::TempDir dir_;
    QProcess daemon_;
    QString address_;
};

QString Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(DesktopNotification, ReachesTheServiceAndIsHarmlessWithoutOne)
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().isEmpty());

    // No service on the bus: the call returns and nothing else happens.
    ShowDesktopNotification(QStringLiteral("Done."), QStringLiteral("nobody listens"), bus.Address());

    test::TempDir dir;
    const QString log = dir.file("notifications");
    QProcess service;
    service.start(QStringLiteral(GP_FAKE_NOTIFICATIONS), {bus.Address(), log});
    ASSERT_TRUE(service.waitForReadyRead(10000)) << service.readAllStandardError().toStdString();
    ShowDesktopNotification(QStringLiteral("Done."),
                            QStringLiteral("Output SWF files are located in /home/ü/out/"), bus.Address());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Read(log).isEmpty(); }, 10000));
    EXPECT_EQ(Read(log), QStringLiteral("Glimmerpress||Done.|Output SWF files are located in /home/ü/out/\n"));
    service.kill();
    service.waitForFinished();
}

}  // namespace
}  // namespace gp
