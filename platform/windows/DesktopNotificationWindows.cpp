#include "platform/DesktopNotification.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

namespace gp {

namespace {

// Long enough for Windows to show the note and keep it in the action
// centre; the icon then goes, so the program never leaves one behind.
constexpr int kTrayIconMs = 15000;

}  // namespace

void ShowDesktopNotification(const QString& summary, const QString& body, const QString&)
{
    // Windows has no notification service to ask; a notification comes from
    // a tray icon. The taskbar button flashes as well (the caller's alert).
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return;
    auto* tray = new QSystemTrayIcon(QApplication::windowIcon(), qApp);
    tray->setToolTip(summary);
    tray->show();
    tray->showMessage(summary, body, QSystemTrayIcon::Information, kTrayIconMs);
    QTimer::singleShot(kTrayIconMs, tray, &QObject::deleteLater);
}

}  // namespace gp
