#include "platform/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace gp {

bool CanReadMetadata(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    return QFileInfo(path).exists();
}

QString DesktopLocation()
{
    // Qt names $HOME/Desktop (or the user-dirs entry) whether or not it is
    // there; many systems without a desktop environment have no such folder.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty() || !QFileInfo(desktop).isDir())
        return {};
    return QDir::toNativeSeparators(desktop);
}

QString HomeLocation() { return QDir::toNativeSeparators(QDir::homePath()); }

}  // namespace gp
