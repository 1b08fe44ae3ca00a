#include "gif2swf/Signals.h"

#include <unistd.h>

#include <cstring>

namespace gif2swf {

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

void InstallSignalHandlers()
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
    sigprocmask(SIG_BLOCK, &block, &old_);
}

CleanupSignalsBlocked::~CleanupSignalsBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

bool ArmTemporaryName(const std::string& path)
{
    if (path.size() >= sizeof g_tempPath)
        return false;
    std::memcpy(g_tempPath, path.c_str(), path.size() + 1);
    g_tempArmed = 1;
    return true;
}

void DisarmTemporaryName() { g_tempArmed = 0; }

}  // namespace gif2swf
