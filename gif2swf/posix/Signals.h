#pragma once
// The POSIX side's own helpers behind System.h: errno as a reason, and the
// one named temporary file the cleanup signals remove.

#include <csignal>
#include <string>

namespace gif2swf::sys {

// errno as a short reason.
std::string Reason(int error);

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

}  // namespace gif2swf::sys
