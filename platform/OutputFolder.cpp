#include "platform/OutputFolder.h"

#include <QDir>
#include <QFile>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gp {

#ifdef _WIN32
namespace {

QString Reason(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString reason = length ? QString::fromWCharArray(text, length).trimmed() : QString::number(error);
    ::LocalFree(text);
    return reason;
}

std::wstring Wide(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// ERROR_SUCCESS, or why no file can be made in the folder `attributes` belong to.
DWORD FolderAttributes(const std::wstring& path, DWORD& attributes)
{
    attributes = ::GetFileAttributesW(path.c_str());
    return attributes == INVALID_FILE_ATTRIBUTES ? ::GetLastError() : ERROR_SUCCESS;
}

}  // namespace

FolderState ProbeFolder(const QString& folder)
{
    if (folder.contains(QChar(0)))
        return {FolderState::Kind::Unusable, Reason(ERROR_INVALID_NAME)};
    const std::wstring path = Wide(folder.isEmpty() ? QStringLiteral("\\") : folder);
    DWORD attributes = 0;
    if (const DWORD error = FolderAttributes(path, attributes)) {
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return {FolderState::Kind::Missing, {}};
        return {FolderState::Kind::Unusable, Reason(error)};
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {FolderState::Kind::Unusable, Reason(ERROR_DIRECTORY)};
    // A file that is gone again when its handle closes.
    const std::wstring probe = path + (path.ends_with(L'\\') ? L"" : L"\\") + L".glimmerpress-probe-"
                               + std::to_wstring(::GetCurrentProcessId());
    HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {FolderState::Kind::Unusable, Reason(::GetLastError())};
    ::CloseHandle(file);
    return {};
}

QString MakeFolder(const QString& folder)
{
    if (folder.isEmpty() || folder.contains(QChar(0)))
        return Reason(ERROR_INVALID_NAME);
    const std::wstring path = Wide(folder);
    // Each missing parent in turn, like mkdir -p (a drive or share refuses
    // to be made and is checked at the end).
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != L'\\')
            continue;
        const std::wstring part = path.substr(0, i);
        if (!::CreateDirectoryW(part.c_str(), nullptr)) {
            const DWORD error = ::GetLastError();
            if (error != ERROR_ALREADY_EXISTS && error != ERROR_ACCESS_DENIED && error != ERROR_INVALID_NAME)
                return Reason(error);
        }
    }
    DWORD attributes = 0;
    if (const DWORD error = FolderAttributes(path, attributes))
        return Reason(error);
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? QString() : Reason(ERROR_DIRECTORY);
}
#else

namespace {

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Creates and removes a file in `folder`; 0 or the errno of the failure.
int TryWrite(const QByteArray& folder)
{
    int fd = -1;
#ifdef O_TMPFILE
    fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    // Only a file system without unnamed files goes on to the named try.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return errno;
#endif
    QByteArray name = folder + "/.glimmerpress-XXXXXX";
    fd = ::mkstemp(name.data());
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(name.constData());
    return 0;
}

}  // namespace

FolderState ProbeFolder(const QString& folder)
{
    if (folder.contains(QChar(0)))
        return {FolderState::Kind::Unusable, Reason(EINVAL)};
    const QByteArray path = QFile::encodeName(folder.isEmpty() ? QStringLiteral("/") : folder);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        if (errno == ENOENT)
            return {FolderState::Kind::Missing, {}};
        return {FolderState::Kind::Unusable, Reason(errno)};
    }
    if (!S_ISDIR(info.st_mode))
        return {FolderState::Kind::Unusable, Reason(ENOTDIR)};
    if (const int error = TryWrite(path))
        return {FolderState::Kind::Unusable, Reason(error)};
    return {};
}

QString MakeFolder(const QString& folder)
{
    if (folder.isEmpty() || folder.contains(QChar(0)))
        return Reason(EINVAL);
    QByteArray path = QFile::encodeName(folder);
    // Each missing parent in turn, like mkdir -p.
    for (qsizetype i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/')
            continue;
        const QByteArray part = path.left(i);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return Reason(errno);
    }
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return Reason(errno);
    return S_ISDIR(info.st_mode) ? QString() : Reason(ENOTDIR);
}

#endif

}  // namespace gp
