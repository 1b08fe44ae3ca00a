#include "platform/FileManager.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QUrl>

namespace gp {

namespace {

// A file manager that starts on demand may take a moment to answer.
constexpr int kAnswerWithinMs = 10000;

}  // namespace

void ShowInFileManager(const QString& path, FolderOpener openFolder, const QString& busAddress)
{
    const QString folder = ExistingFolderOf(path);
    const QFileInfo file(path);
    const QDBusConnection bus = busAddress.isEmpty()
        ? QDBusConnection::sessionBus()
        : QDBusConnection::connectToBus(busAddress, QStringLiteral("glimmerpress-files ") + busAddress);
    if (file.isDir() || !file.exists() || !bus.isConnected()) {
        openFolder(folder);
        return;
    }
    QDBusMessage show = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // uris, startup id
    show << QStringList{QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded)} << QString();
    // Answered in the event loop, so a slow file manager never freezes the window.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(show, kAnswerWithinMs), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, folder, openFolder] {
        if (watcher->isError())
            openFolder(folder);
        watcher->deleteLater();
    });
}

}  // namespace gp
