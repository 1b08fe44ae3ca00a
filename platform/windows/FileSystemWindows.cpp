#include "platform/FileSystem.h"

#include <QDir>

#include <windows.h>
#include <shlobj.h>
#include <knownfolders.h>

namespace gp {

namespace {

std::int64_t Nanoseconds(LARGE_INTEGER t)
{
    // 100 ns since 1601 to ns since 1970.
    constexpr std::int64_t kEpochDifference = 116444736000000000LL;
    return (t.QuadPart - kEpochDifference) * 100;
}

}  // namespace

FileIdentity IdentityOf(const QString& path)
{
    FileIdentity identity;
    if (path.isEmpty() || path.contains(QChar(0)))
        return identity;
    // Opened for its attributes only, sharing everything, so the look
    // never gets in a converter's way; folders need backup semantics.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                    FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return identity;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    if (GetFileInformationByHandle(file, &info)
        && GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times)) {
        identity.exists = true;
        identity.device = info.dwVolumeSerialNumber;
        identity.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        identity.size = static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32)
                                                  | info.nFileSizeLow);
        identity.modifiedNs = Nanoseconds(times.LastWriteTime);
        identity.changedNs = Nanoseconds(times.ChangeTime);
    }
    CloseHandle(file);
    return identity;
}

QString DesktopLocation()
{
    // The shell's own answer follows a desktop moved to another drive or
    // into a synced folder; Qt's guess would not.
    wchar_t* folder = nullptr;
    QString desktop;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Desktop, KF_FLAG_DEFAULT, nullptr, &folder)))
        desktop = QString::fromWCharArray(folder);
    CoTaskMemFree(folder);
    const DWORD attributes =
        desktop.isEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(reinterpret_cast<const wchar_t*>(desktop.utf16()));
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return QDir::toNativeSeparators(desktop);
}

}  // namespace gp
