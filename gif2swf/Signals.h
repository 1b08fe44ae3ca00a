#pragma once
// What the process does on the signals that end it. Only a named temporary
// file can outlive the process, so the handlers remove the one that is
// "armed" and then die of the same signal.

#include <csignal>
#include <string>

namespace gif2swf {

// Ignores SIGPIPE (the desktop program may close our standard error) and
// SIGXFSZ (a file-size limit then fails the write with EFBIG, which is
// reported, instead of killing us mid-write); SIGINT, SIGTERM, SIGHUP,
// SIGQUIT and SIGXCPU remove the armed temporary file before the process
// dies of them.
void InstallSignalHandlers();

// Blocks the cleanup signals for the life of the object, so that a name
// can be created and armed (or disarmed and removed) as one step.
class CleanupSignalsBlocked {
public:
    CleanupSignalsBlocked();
    ~CleanupSignalsBlocked();
    CleanupSignalsBlocked(const CleanupSignalsBlocked&) = delete;
    CleanupSignalsBlocked& operator=(const CleanupSignalsBlocked&) = delete;

private:
    sigset_t old_;
};

// The file a cleanup signal removes; false when the path is too long to
// keep. Call with the cleanup signals blocked.
bool ArmTemporaryName(const std::string& path);
void DisarmTemporaryName();

}  // namespace gif2swf
