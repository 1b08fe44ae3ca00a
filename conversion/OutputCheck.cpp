#include "conversion/OutputCheck.h"

#include <QFile>

#include <sys/stat.h>

namespace gp {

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

bool OutputWritten(const FileIdentity& before, const FileIdentity& after, const RunResult& result)
{
    return result.started && !result.crashed && result.exitCode == 0 && after.exists && after != before;
}

}  // namespace gp
