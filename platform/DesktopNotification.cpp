#include "platform/DesktopNotification.h"

#include "platform/AppInfo.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QVariantMap>

namespace gp {

void ShowDesktopNotification(const QString& summary, const QString& body, const QString& busAddress)
{
    const QDBusConnection bus = busAddress.isEmpty()
                                    ? QDBusConnection::sessionBus()
                                    : QDBusConnection::connectToBus(busAddress, QStringLiteral("glimmerpress-notify"));
    if (!bus.isConnected())
        return;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout
    // The icon is named after the application id, which is also the desktop entry's name.
    notify << AppTitle() << 0u << QGuiApplication::desktopFileName() << summary << body << QStringList() << QVariantMap() << -1;
    // Sent without waiting for the answer: a desktop without the service
    // must not hold up the result message.
    bus.send(notify);
}

}  // namespace gp
