#include "platform/FileManager.h"

#include <QCoreApplication>
#ifndef _WIN32
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#endif
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace gp {

namespace {

// A file manager that starts on demand may take a moment to answer.
constexpr int kAnswerWithinMs = 10000;

// `path` when it is a folder, else the folder that holds it; for one that
// is gone, the nearest folder above it that is still there.
QString ExistingFolderOf(const QString& path)
{
    QFileInfo info(path);
    if (!info.isDir())
        info = QFileInfo(info.absolutePath());
    QDir folder(info.absoluteFilePath());
    while (!folder.exists() && !folder.isRoot() && folder.cdUp()) {}
    return folder.absolutePath();
}

}  // namespace

bool OpenFolderWithDesktop(const QString& folder) { return QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

#ifdef _WIN32
// No D-Bus on Windows: the folder is opened; selecting the file in
// Explorer is still to be written.
void ShowInFileManager(const QString& path, FolderOpener openFolder, const QString&)
{
    openFolder(ExistingFolderOf(path));
}
#else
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
#endif

}  // namespace gp
