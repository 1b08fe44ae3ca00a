#pragma once
// A word to the desktop when a long run ends while the user works
// elsewhere: a notification through the desktop's notification service
// (org.freedesktop.Notifications on D-Bus).

#include <QString>

namespace gp {

// Shows `summary` and `body` as a notification of the program. Nothing
// happens, and nothing waits, when no notification service answers.
// `busAddress` names a bus other than the session's (tests start their own).
void ShowDesktopNotification(const QString& summary, const QString& body, const QString& busAddress = {});

}  // namespace gp
