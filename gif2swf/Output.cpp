#include "gif2swf/Output.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "gif2swf/Signals.h"

namespace gif2swf {

namespace {

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// A replaced movie keeps the old one's permissions; a new one gets what
// any new file gets.
mode_t ModeFor(const std::string& target)
{
    struct stat st {};
    if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 0777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string ProcPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

std::string RandomSuffix()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[8] = {};
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        timespec t {};
        clock_gettime(CLOCK_MONOTONIC, &t);
        const unsigned long mix = static_cast<unsigned long>(t.tv_nsec) ^
                                  (static_cast<unsigned long>(getpid()) << 20);
        std::memcpy(bytes, &mix, std::min(sizeof bytes, sizeof mix));
    }
    std::string s;
    for (unsigned char b : bytes)
        s += kChars[b % (sizeof kChars - 1)];
    return s;
}

OutputError CreateError(int error)
{
    return OutputError(error == ENOENT ? "output folder does not exist"
                                       : "cannot create a file in the output folder: " +
                                             SystemReason(error));
}

}  // namespace

std::string SystemReason(int error)
{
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

std::string CheckOutputPath(const std::string& output, const std::vector<std::string>& inputs)
{
    struct stat folder {};
    if (stat(FolderOf(output).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return "output folder does not exist";
    struct stat target {};
    if (stat(output.c_str(), &target) != 0)
        return "";  // a new file
    if (S_ISDIR(target.st_mode))
        return "is a folder";
    for (const std::string& in : inputs) {
        struct stat st {};
        if (stat(in.c_str(), &st) == 0 && st.st_dev == target.st_dev && st.st_ino == target.st_ino)
            return "output is one of the inputs";
    }
    return "";
}

AtomicFile::AtomicFile(std::string target, bool allowUnnamed)
    : target_(std::move(target)), folder_(FolderOf(target_))
{
    const mode_t mode = ModeFor(target_);
    if (!allowUnnamed || !OpenUnnamed(mode))
        OpenNamed();
    // Both ways of creating apply the umask; set the mode we chose.
    fchmod(fd_, mode);
    buffer_.reserve(1 << 16);
}

bool AtomicFile::OpenUnnamed(mode_t mode)
{
#ifdef O_TMPFILE
    fd_ = open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd_ < 0) {
        // Kernels and file systems without unnamed files say so in one of
        // these ways; anything else is a real problem with the folder.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return false;
        throw CreateError(errno);
    }
    // Linking it into place goes through /proc (linkat with AT_EMPTY_PATH
    // needs a privilege); without /proc use a named file.
    struct stat st {};
    if (stat(ProcPath(fd_).c_str(), &st) != 0) {
        close(fd_);
        fd_ = -1;
        return false;
    }
    unnamed_ = true;
    return true;
#else
    (void)mode;
    return false;
#endif
}

void AtomicFile::OpenNamed()
{
    std::string name = folder_ + "/.gif2swf-XXXXXX";
    CleanupSignalsBlocked blocked;
    fd_ = mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0)
        throw CreateError(errno);
    if (!ArmTemporaryName(name)) {
        unlink(name.c_str());
        close(fd_);
        fd_ = -1;
        throw OutputError("path too long");
    }
    temp_ = name;
    named_ = true;
}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Discard()
{
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (named_) {
        CleanupSignalsBlocked blocked;
        DisarmTemporaryName();
        named_ = false;
        unlink(temp_.c_str());
    }
}

namespace {

void WriteAll(int fd, const unsigned char* p, std::size_t left)
{
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw OutputError("cannot write: " + SystemReason(errno));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

void AtomicFile::Flush()
{
    WriteAll(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
}

void AtomicFile::Write(const void* data, std::size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    if (buffer_.size() + size <= buffer_.capacity()) {
        buffer_.insert(buffer_.end(), p, p + size);
        return;
    }
    Flush();
    if (size >= buffer_.capacity())
        WriteAll(fd_, p, size);
    else
        buffer_.insert(buffer_.end(), p, p + size);
}

int AtomicFile::LinkUnnamedTo(const std::string& path)
{
    if (linkat(AT_FDCWD, ProcPath(fd_).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    return 0;
}

// linkat cannot replace a file: give the unnamed file a hidden name first,
// armed for the cleanup signals, and rename that over the target.
void AtomicFile::LinkToTemporaryName()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = folder_ + "/.gif2swf-" + RandomSuffix();
        CleanupSignalsBlocked blocked;
        if (!ArmTemporaryName(name))
            throw OutputError("path too long");
        const int error = LinkUnnamedTo(name);
        if (error == 0) {
            temp_ = name;
            named_ = true;
            return;
        }
        DisarmTemporaryName();
        if (error != EEXIST)
            throw OutputError("cannot replace the output: " + SystemReason(error));
    }
    throw OutputError("cannot replace the output: no free temporary name");
}

void AtomicFile::Commit()
{
    Flush();
    bool linkedInPlace = false;
    if (unnamed_) {
        struct stat st {};
        if (lstat(target_.c_str(), &st) != 0 && errno == ENOENT) {
            const int error = LinkUnnamedTo(target_);
            // EEXIST: someone made it meanwhile; replace it as usual.
            if (error != 0 && error != EEXIST)
                throw OutputError("cannot create the output: " + SystemReason(error));
            linkedInPlace = error == 0;
        }
        if (!linkedInPlace)
            LinkToTemporaryName();
    }
    const int closed = close(fd_);
    const int closeError = errno;
    fd_ = -1;
    if (closed != 0) {
        if (linkedInPlace)
            unlink(target_.c_str());
        throw OutputError("cannot write: " + SystemReason(closeError));
    }
    if (linkedInPlace)
        return;
    CleanupSignalsBlocked blocked;
    if (rename(temp_.c_str(), target_.c_str()) != 0)
        throw OutputError("cannot replace the output: " + SystemReason(errno));
    DisarmTemporaryName();
    named_ = false;
}

}  // namespace gif2swf
