#include "gif2swf/Output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace gif2swf {

namespace {

// The temporary file a signal handler must remove; set only while one exists.
char g_tempPath[4096];
volatile std::sig_atomic_t g_tempArmed = 0;

extern "C" void RemoveTempAndDie(int sig)
{
    if (g_tempArmed)
        unlink(g_tempPath);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

}  // namespace

void InstallSignalHandlers()
{
    std::signal(SIGPIPE, SIG_IGN);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction sa {};
        sa.sa_handler = RemoveTempAndDie;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
}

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

AtomicFile::AtomicFile(std::string target) : target_(std::move(target))
{
    const std::string folder = FolderOf(target_);
    temp_ = folder + "/.gif2swf-XXXXXX";
    if (temp_.size() >= sizeof g_tempPath)
        throw OutputError("path too long");
    std::vector<char> name(temp_.begin(), temp_.end());
    name.push_back('\0');
    // Block the cleanup signals while the name is being published.
    sigset_t block, old;
    sigemptyset(&block);
    sigaddset(&block, SIGINT);
    sigaddset(&block, SIGTERM);
    sigaddset(&block, SIGHUP);
    sigprocmask(SIG_BLOCK, &block, &old);
    fd_ = mkstemp(name.data());
    const int error = errno;
    if (fd_ >= 0) {
        temp_.assign(name.data());
        std::memcpy(g_tempPath, name.data(), name.size());
        g_tempArmed = 1;
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (fd_ < 0)
        throw OutputError(error == ENOENT ? "output folder does not exist"
                                          : "cannot create a file in the output folder: " +
                                                SystemReason(error));
    // mkstemp makes the file private; give it the mode a new file gets.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd_, 0666 & ~mask);
    buffer_.reserve(1 << 16);
}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Discard()
{
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (g_tempArmed) {
        g_tempArmed = 0;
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

void AtomicFile::Commit()
{
    Flush();
    if (close(fd_) != 0) {
        fd_ = -1;
        throw OutputError("cannot write: " + SystemReason(errno));
    }
    fd_ = -1;
    if (rename(temp_.c_str(), target_.c_str()) != 0)
        throw OutputError("cannot replace the output: " + SystemReason(errno));
    g_tempArmed = 0;
}

}  // namespace gif2swf
