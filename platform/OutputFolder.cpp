/*
 * Checks and creates output folders with POSIX calls. ProbeFolder stats the path and tells an
 * absent folder from an unusable one. It then proves the folder is writable by creating a file
 * there through TryWrite. MakeFolder creates each path prefix that ends at a slash, then confirms
 * that the result is a folder. Failures come back as the strerror text for the errno.
 */
#include "platform/OutputFolder.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gp {

namespace {

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Creates and removes a file in `folder`; 0 or the errno of the failure.
int TryWrite(const QByteArray& folder)
{
    int fd = -1;
#ifdef O_TMPFILE
    // An O_TMPFILE file has no name and goes away on close, so no entry ever shows in the folder.
    fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    // Only a file system without unnamed files goes on to the named try.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return errno;
#endif
    // The named try leaves a short-lived entry that is unlinked at once.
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
    // Empty text probes the root folder.
    const QByteArray path = QFile::encodeName(folder.isEmpty() ? QStringLiteral("/") : folder);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        // Only ENOENT means missing; EACCES and the like make the folder unusable.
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
        // For "a/b/c" this makes "a", "a/b", and, at the end of the text, "a/b/c". Starting at
        // index 1 means a leading "/" alone is never made.
        if (i < path.size() && path[i] != '/')
            continue;
        const QByteArray part = path.left(i);
        // EEXIST is accepted for every step, because existing parents are expected.
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return Reason(errno);
    }
    struct stat info {};
    // EEXIST is also returned when a file has the name, so only this stat tells a folder from a
    // file.
    if (::stat(path.constData(), &info) != 0)
        return Reason(errno);
    return S_ISDIR(info.st_mode) ? QString() : Reason(ENOTDIR);
}

}  // namespace gp
