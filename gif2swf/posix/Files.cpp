// Looking at paths and reading files with open/fstat/read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "gif2swf/System.h"
#include "gif2swf/posix/Signals.h"

namespace gif2swf::sys {

std::string Reason(int error)
{
    // Common errno values get short phrases; every other value falls back to strerror.
    switch (error) {
    case ENOENT:
        return "no such file";
    case EACCES:
    case EPERM:
        return "permission denied";
    case EISDIR:
        return "is a folder";
    case ENOSPC:
        return "disk full";
    case EROFS:
        return "read-only file system";
    case EFBIG:
        return "file too large";
    default:
        return std::strerror(error);
    }
}

FileKind KindOf(const std::string& path)
{
    struct stat st {};
    // stat follows symbolic links, so a link to a file counts as Regular, and any stat failure,
    // not only ENOENT, counts as Missing.
    if (stat(path.c_str(), &st) != 0)
        return FileKind::Missing;
    if (S_ISREG(st.st_mode))
        return FileKind::Regular;
    return S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::Other;
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    // Equal device and inode numbers mean one file even when the paths differ through links; false
    // whenever either stat fails.
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::string FolderOf(const std::string& path)
{
    // For example, "a.swf" gives ".", "/a.swf" gives "/", and "x/y/a.swf" gives "x/y".
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Every path gets an empty string here.
std::string ReservedName(const std::string&) { return ""; }

namespace {

constexpr const char* kNotRegular = "not a regular file";

}  // namespace

Reader::~Reader()
{
    // Standard input is not owned, so it is never closed.
    if (owned_)
        close(static_cast<int>(handle_));
}

Reader Reader::OpenInput(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO without a writer would wait for one.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved first, because the stat inside KindOf may overwrite it.
        const int error = errno;
        // A socket cannot be opened at all (ENXIO).
        if (KindOf(path) == FileKind::Other)
            throw SystemError(kNotRegular);
        throw SystemError(Reason(error));
    }
    // The Reader owns fd from here, so its destructor closes fd when a later check throws.
    Reader reader(fd, true);
    struct stat st {};
    if (fstat(fd, &st) != 0)
        throw SystemError(Reason(errno));
    // A FIFO opened without waiting is refused here, as are devices.
    if (!S_ISREG(st.st_mode))
        throw SystemError(kNotRegular);
    reader.size_ = static_cast<std::uint64_t>(st.st_size);
    return reader;
}

namespace {

void DescribeList(int fd, bool& stream)
{
    struct stat st {};
    if (fstat(fd, &st) != 0)
        throw SystemError("cannot read: " + Reason(errno));
    if (S_ISDIR(st.st_mode))
        throw SystemError(Reason(EISDIR));
    // Pipes and sockets are marked as streams; a folder is refused, and regular files and devices
    // are not streams.
    stream = S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
}

}  // namespace

// The list itself may well be a pipe (a shell's <(...)): no O_NONBLOCK.
Reader Reader::OpenList(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw SystemError(Reason(errno));
    Reader reader(fd, true);
    DescribeList(fd, reader.stream_);
    return reader;
}

Reader Reader::StandardInput()
{
    Reader reader(0, false);
    DescribeList(0, reader.stream_);
    return reader;
}

std::size_t Reader::Read(void* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = read(static_cast<int>(handle_), buffer, size);
        // 0 means end of input; a short read is returned as it is, and only EINTR is retried.
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw SystemError("cannot read: " + Reason(errno));
    }
}

}  // namespace gif2swf::sys
