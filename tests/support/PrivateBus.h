#pragma once
// A D-Bus daemon of the test's own, so a test neither needs nor disturbs a
// desktop's session bus, and the fake desktop services on it.

#include "support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace gp::test {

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
        StopServices();
        daemon_.kill();
        daemon_.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    static bool Available() { return !QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty(); }
    const QString& Address() const { return address_; }

    // Starts the fake notification service and file manager; false when
    // they did not come up.
    bool StartServices()
    {
        services_.start(QStringLiteral(GP_FAKE_DESKTOP_SERVICES), {address_, dir_.file("calls")});
        return services_.waitForReadyRead(10000);
    }
    void StopServices()
    {
        services_.kill();
        services_.waitForFinished();
    }
    // What the services were asked, one call a line.
    QString Calls() const
    {
        QFile f(dir_.file("calls"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    TempDir dir_;
    QProcess daemon_;
    QProcess services_;
    QString address_;
};

}  // namespace gp::test
