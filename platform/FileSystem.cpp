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
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString HomeLocation() { return QDir::toNativeSeparators(QDir::homePath()); }

}  // namespace gp
