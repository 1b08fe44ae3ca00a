// Stand-in for the desktop's services in tests, on the bus at argv[1]:
// org.freedesktop.Notifications, appending every Notify call to the file
// argv[2] as "APP|ICON|SUMMARY|BODY", and the file manager's
// org.freedesktop.FileManager1, appending "ShowItems|URI URI ...|STARTUP".
// One a line. Prints "ready" on standard output once both names are owned.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QObject>
#include <QVariantMap>

#include <cstdio>

namespace {

void AppendLine(const QString& log, const QString& line)
{
    QFile file(log);
    if (file.open(QIODevice::Append))
        file.write((line + u'\n').toUtf8());
}

}  // namespace

class Notifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit Notifications(QString log) : log_(std::move(log)) {}

public slots:
    uint Notify(const QString& app, uint /*replaces*/, const QString& icon, const QString& summary, const QString& body,
                const QStringList& /*actions*/, const QVariantMap& /*hints*/, int /*timeout*/)
    {
        AppendLine(log_, app + u'|' + icon + u'|' + summary + u'|' + body);
        return ++count_;
    }

private:
    QString log_;
    uint count_ = 0;
};

class FileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    explicit FileManager(QString log) : log_(std::move(log)) {}

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        AppendLine(log_, QStringLiteral("ShowItems|") + uris.join(u' ') + u'|' + startupId);
    }

private:
    QString log_;
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), QStringLiteral("fake"));
    const QString log = QString::fromLocal8Bit(argv[2]);
    Notifications notifications(log);
    FileManager files(log);
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                            QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))
        || !bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &files, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.FileManager1")))
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "fake_desktop_services.moc"
