/*
 * Finds the nearest existing folder for a path, and opens a folder by giving its local-file URL to
 * the desktop services.
 */
#include "platform/FileManager.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace gp {

QString ExistingFolderOf(const QString& path)
{
    QFileInfo info(path);
    if (!info.isDir())
        info = QFileInfo(info.absolutePath());
    QDir folder(info.absoluteFilePath());
    // Stops at an existing folder, at the root, or when cdUp fails.
    while (!folder.exists() && !folder.isRoot() && folder.cdUp()) {}
    return folder.absolutePath();
}

bool OpenFolderWithDesktop(const QString& folder) { return QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

}  // namespace gp
