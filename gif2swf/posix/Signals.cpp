// Only a named temporary file can outlive the process, so the handlers of
// the signals that end it remove the one that is "armed" and then die of
// the same signal.
#include "gif2swf/posix/Signals.h"

#include <pthread.h>
#include <unistd.h>

#include <cstring>

#include "gif2swf/System.h"

namespace gif2swf::sys {

namespace {

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXCPU};

// Set only while the file exists and is ours.
char g_tempPath[4096];
volatile std::sig_atomic_t g_tempArmed = 0;

extern "C" void RemoveTempAndDie(int sig)
{
    if (g_tempArmed)
        unlink(g_tempPath);
    std::signal(sig, SIG_DFL);
    std::raise(sig);  // delivered when the handler returns
}

}  // namespace

// SIGPIPE: the desktop program may close our standard error. SIGXFSZ: a
// file-size limit then fails the write with EFBIG, which is reported.
void InstallStopHandlers()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction sa {};
    sa.sa_handler = RemoveTempAndDie;
    sigemptyset(&sa.sa_mask);
    // One cleanup at a time: a second signal waits until the first has
    // ended the process.
    for (int sig : kCleanupSignals)
        sigaddset(&sa.sa_mask, sig);
    for (int sig : kCleanupSignals)
        sigaction(sig, &sa, nullptr);
}

CleanupSignalsBlocked::CleanupSignalsBlocked()
{
    sigset_t block;
    sigemptyset(&block);
    for (int sig : kCleanupSignals)
        sigaddset(&block, sig);
    pthread_sigmask(SIG_BLOCK, &block, &old_);
}

CleanupSignalsBlocked::~CleanupSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

void WithStopSignalsBlocked(const std::function<void()>& fn)
{
    const CleanupSignalsBlocked blocked;
    fn();
}

bool ArmTemporaryName(const std::string& path)
{
    if (path.size() >= sizeof g_tempPath)
        return false;
    std::memcpy(g_tempPath, path.c_str(), path.size() + 1);
    g_tempArmed = 1;
    return true;
}

void DisarmTemporaryName() { g_tempArmed = 0; }

}  // namespace gif2swf::sys
