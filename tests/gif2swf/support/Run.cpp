/*
 * Runs the converter on POSIX. Running forks it with standard output, and standard error unless a
 * descriptor is given, sent to memory files. Standard input comes from a pipe written by a second
 * forked process, or from /dev/null, and limits are set in the child before execv. Wait polls
 * waitpid until the child exits or the watchdog's deadline passes, then reaps the feeder and reads
 * the memory files back. The destructor kills and reaps a child that was never waited for.
 */
#include "support/Run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace gif2swf::test {

namespace {

// The child's writes moved the shared file offset, so this rewinds to 0 before reading. A
// descriptor of -1 (output not captured) gives empty text.
std::string ReadBack(int fd)
{
    std::string text;
    if (fd < 0)
        return text;
    lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// A separate process writes standard input, so a converter that stops
// reading can neither block the test nor kill it with SIGPIPE.
pid_t Feed(int writeEnd, const std::string& data)
{
    // The forked writer stops at the first failed write, then uses _exit so the parent's atexit
    // handlers and stdio buffers do not run twice.
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGPIPE, SIG_IGN);
        const char* p = data.data();
        std::size_t left = data.size();
        while (left > 0) {
            const ssize_t n = write(writeEnd, p, left);
            if (n <= 0)
                break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    return pid;
}

}  // namespace

Running::Running(const RunSpec& spec) : watchdog_(spec.watchdogSeconds)
{
    std::vector<std::string> args = spec.args;
    // GP_GIF2SWF serves as both argv[0] and the path execv runs.
    args.insert(args.begin(), GP_GIF2SWF);
    std::vector<char*> argv;
    // argv points into args, so args must live until execv.
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Captured output lives in memory, never in the folder under test.
    outFd_ = memfd_create("stdout", MFD_CLOEXEC);
    if (spec.stderrFd < 0)
        errFd_ = memfd_create("stderr", MFD_CLOEXEC);
    int in[2] = {-1, -1};
    // If the pipe cannot be made, pid_ stays -1 and Wait returns a default Outcome.
    if (spec.input && pipe2(in, O_CLOEXEC) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        // The dup2 copies on descriptors 0, 1 and 2 lack close-on-exec, so they survive execv
        // while the originals close.
        dup2(spec.input ? in[0] : open("/dev/null", O_RDONLY), 0);
        dup2(outFd_, 1);
        dup2(spec.stderrFd >= 0 ? spec.stderrFd : errFd_, 2);
        // SIGQUIT and SIGXCPU would dump a core of the whole converter.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        if (spec.fileSizeLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(spec.fileSizeLimit),
                               static_cast<rlim_t>(spec.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (spec.addressSpaceLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(spec.addressSpaceLimit),
                               static_cast<rlim_t>(spec.addressSpaceLimit)};
            setrlimit(RLIMIT_AS, &limit);
        }
        // Exit 126 means the folder could not be entered; 127 means execv failed.
        if (chdir(spec.folder.c_str()) != 0)
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (spec.input) {
        // The parent drops both pipe ends, leaving the feeder holding the only write end, so the
        // converter sees end of file once the feeder is done.
        close(in[0]);
        feeder_ = Feed(in[1], *spec.input);
        close(in[1]);
    }
}

Running::~Running()
{
    if (!waited_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        Wait();
    }
    if (outFd_ >= 0)
        close(outFd_);
    if (errFd_ >= 0)
        close(errFd_);
}

Outcome Running::Wait()
{
    Outcome r;
    waited_ = true;
    if (pid_ <= 0)
        return r;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(watchdog_);
    int status = 0;
    // Polls every millisecond rather than blocking, so the deadline can be checked.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            r.hung = true;
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The feeder may still be blocked writing to a pipe nobody reads, so it is killed before it is
    // reaped.
    if (feeder_ > 0) {
        kill(feeder_, SIGKILL);
        waitpid(feeder_, nullptr, 0);
    }
    // For example, a run killed by the watchdog gives code -1, signal 9 (SIGKILL) and hung true.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    r.out = ReadBack(outFd_);
    r.err = ReadBack(errFd_);
    return r;
}

Outcome RunGif2swf(const RunSpec& spec) { return Running(spec).Wait(); }

bool UnderWine() { return false; }

}  // namespace gif2swf::test
