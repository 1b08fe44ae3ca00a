#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace gp {

#ifdef _WIN32
// The volume and file index stand for device and inode; times in 100 ns steps.
FileIdentity IdentityOf(const QString& path)
{
    FileIdentity identity;
    if (path.isEmpty() || path.contains(QChar(0)))
        return identity;
    const std::wstring wide = QDir::toNativeSeparators(path).toStdWString();
    HANDLE file = ::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return identity;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    const bool known = ::GetFileInformationByHandle(file, &info) != 0
                       && ::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) != 0;
    ::CloseHandle(file);
    if (!known)
        return identity;
    const auto join = [](DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; };
    identity.exists = true;
    identity.device = info.dwVolumeSerialNumber;
    identity.inode = join(info.nFileIndexHigh, info.nFileIndexLow);
    identity.size = static_cast<std::int64_t>(join(info.nFileSizeHigh, info.nFileSizeLow));
    identity.modifiedNs = basic.LastWriteTime.QuadPart * 100;
    identity.changedNs = basic.ChangeTime.QuadPart * 100;
    return identity;
}
#else
namespace {

std::int64_t Nanoseconds(const timespec& t)
{
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

FileIdentity IdentityOf(const QString& path)
{
    FileIdentity identity;
    struct stat info {};
    if (path.isEmpty() || path.contains(QChar(0)) || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return identity;
    identity.exists = true;
    identity.device = static_cast<std::uint64_t>(info.st_dev);
    identity.inode = static_cast<std::uint64_t>(info.st_ino);
    identity.size = static_cast<std::int64_t>(info.st_size);
    identity.modifiedNs = Nanoseconds(info.st_mtim);
    identity.changedNs = Nanoseconds(info.st_ctim);
    return identity;
}
#endif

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

QByteArray FileNameBytes(const QString& path) { return QFile::encodeName(path); }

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

QString CurrentFolder() { return QDir::toNativeSeparators(QDir::currentPath()); }

}  // namespace gp
