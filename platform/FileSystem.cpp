#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gp {

bool CanReadMetadata(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    return QFileInfo(path).exists();
}

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QByteArray FileNameBytes(const QString& path)
{
#ifdef _WIN32
    // The converter keeps names as UTF-8 and opens them through the wide API.
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

QString HomeLocation() { return QDir::toNativeSeparators(QDir::homePath()); }

QString CurrentFolder() { return QDir::toNativeSeparators(QDir::currentPath()); }

}  // namespace gp
