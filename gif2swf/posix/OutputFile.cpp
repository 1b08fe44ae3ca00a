// The output on Linux. A plain file is written to an unnamed file
// (O_TMPFILE) in the output's folder and linked into place at the end, so
// not even SIGKILL leaves anything visible; where the file system refuses
// unnamed files it is written to a hidden temporary name that the cleanup
// signals remove.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include "gif2swf/System.h"
#include "gif2swf/posix/Signals.h"

namespace gif2swf::sys {

namespace {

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

SystemError CreateError(int error)
{
    return SystemError(error == ENOENT ? "output folder does not exist"
                                       : "cannot create a file in the output folder: " + Reason(error));
}

// The file a chain of symbolic links ends at, existing or not: the movie
// replaces that file and the links stay links. A relative link is read
// from the link's own folder.
std::string FollowLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        char target[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0)
            throw SystemError(Reason(errno));
        const std::string next(target, static_cast<std::size_t>(n));
        path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
    }
    throw SystemError(Reason(ELOOP));
}

void WriteAll(int fd, const unsigned char* p, std::size_t left)
{
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw SystemError("cannot write: " + Reason(errno));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

struct OutputFile::State {
    std::string target;
    std::string folder;
    std::string temp;  // our named file while `named`
    int fd = -1;
    bool unnamed = false;
    bool named = false;
    bool direct = false;
    bool ownsFd = true;

    bool OpenUnnamed(mode_t mode);
    void OpenNamed();
    int LinkUnnamedTo(const std::string& path);  // 0 or errno
    void LinkToTemporaryName();
    void Commit();
    void Discard();
};

OutputFile::OutputFile(const std::string& target, bool allowUnnamed) : state_(std::make_unique<State>())
{
    State& s = *state_;
    if (target == "-") {
        s.fd = 1;
        s.ownsFd = false;
        s.direct = true;
        return;
    }
    s.target = FollowLinks(target);
    s.folder = FolderOf(s.target);
    if (KindOf(s.target) == FileKind::Other) {
        // A device or a FIFO: the node stays; a FIFO waits here for its reader.
        s.fd = open(s.target.c_str(), O_WRONLY | O_CLOEXEC);
        if (s.fd < 0)
            throw SystemError(Reason(errno));
        s.direct = true;
        return;
    }
    const mode_t mode = ModeFor(s.target);
    if (!allowUnnamed || !s.OpenUnnamed(mode))
        s.OpenNamed();
    // Both ways of creating apply the umask; set the mode we chose.
    fchmod(s.fd, mode);
}

bool OutputFile::State::OpenUnnamed(mode_t mode)
{
#ifdef O_TMPFILE
    fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd < 0) {
        // Kernels and file systems without unnamed files say so in one of
        // these ways; anything else is a real problem with the folder.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return false;
        throw CreateError(errno);
    }
    // Linking it into place goes through /proc (linkat with AT_EMPTY_PATH
    // needs a privilege); without /proc use a named file.
    struct stat st {};
    if (stat(ProcPath(fd).c_str(), &st) != 0) {
        close(fd);
        fd = -1;
        return false;
    }
    unnamed = true;
    return true;
#else
    (void)mode;
    return false;
#endif
}

void OutputFile::State::OpenNamed()
{
    std::string name = folder + "/.gif2swf-XXXXXX";
    CleanupSignalsBlocked blocked;
    fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        throw CreateError(errno);
    if (!ArmTemporaryName(name)) {
        unlink(name.c_str());
        close(fd);
        fd = -1;
        throw SystemError("path too long");
    }
    temp = name;
    named = true;
}

OutputFile::~OutputFile() { state_->Discard(); }

void OutputFile::State::Discard()
{
    if (fd >= 0 && ownsFd)
        close(fd);
    fd = -1;
    if (named) {
        CleanupSignalsBlocked blocked;
        DisarmTemporaryName();
        named = false;
        unlink(temp.c_str());
    }
}

bool OutputFile::Unnamed() const { return state_->unnamed; }

bool OutputFile::Direct() const { return state_->direct; }

void OutputFile::Write(const void* data, std::size_t size)
{
    WriteAll(state_->fd, static_cast<const unsigned char*>(data), size);
}

int OutputFile::State::LinkUnnamedTo(const std::string& path)
{
    if (linkat(AT_FDCWD, ProcPath(fd).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    return 0;
}

// linkat cannot replace a file: give the unnamed file a hidden name first,
// armed for the cleanup signals, and rename that over the target.
void OutputFile::State::LinkToTemporaryName()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = folder + "/.gif2swf-" + RandomSuffix();
        CleanupSignalsBlocked blocked;
        if (!ArmTemporaryName(name))
            throw SystemError("path too long");
        const int error = LinkUnnamedTo(name);
        if (error == 0) {
            temp = name;
            named = true;
            return;
        }
        DisarmTemporaryName();
        if (error != EEXIST)
            throw SystemError("cannot replace the output: " + Reason(error));
    }
    throw SystemError("cannot replace the output: no free temporary name");
}

void OutputFile::Commit() { state_->Commit(); }

void OutputFile::State::Commit()
{
    if (direct) {
        const int closed = ownsFd ? close(fd) : 0;
        fd = -1;
        if (closed != 0)
            throw SystemError("cannot write: " + Reason(errno));
        return;
    }
    bool linkedInPlace = false;
    if (unnamed) {
        struct stat st {};
        if (lstat(target.c_str(), &st) != 0 && errno == ENOENT) {
            const int error = LinkUnnamedTo(target);
            // EEXIST: someone made it meanwhile; replace it as usual.
            if (error != 0 && error != EEXIST)
                throw SystemError("cannot create the output: " + Reason(error));
            linkedInPlace = error == 0;
        }
        if (!linkedInPlace)
            LinkToTemporaryName();
    }
    const int closed = close(fd);
    const int closeError = errno;
    fd = -1;
    if (closed != 0) {
        if (linkedInPlace)
            unlink(target.c_str());
        throw SystemError("cannot write: " + Reason(closeError));
    }
    if (linkedInPlace)
        return;
    CleanupSignalsBlocked blocked;
    if (rename(temp.c_str(), target.c_str()) != 0)
        throw SystemError("cannot replace the output: " + Reason(errno));
    DisarmTemporaryName();
    named = false;
}

}  // namespace gif2swf::sys
