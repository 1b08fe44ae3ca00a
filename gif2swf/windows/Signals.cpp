// Ctrl+C, Ctrl+Break and closing the console end the run as a signal ends
// it on Linux: the named temporary file, if there is one, is removed
// first. The system removes one marked for deletion by itself.
#include <mutex>

#include "gif2swf/System.h"
#include "gif2swf/windows/Windows.h"

namespace gif2swf::sys {

namespace {

std::recursive_mutex& StopMutex()
{
    static std::recursive_mutex m;
    return m;
}

std::wstring g_temp;
bool g_armed = false;

BOOL WINAPI OnConsoleStop(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    // Runs on a thread of its own; the lock waits out a name being made.
    StopMutex().lock();
    if (g_armed)
        DeleteFileW(g_temp.c_str());
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    return TRUE;
}

}  // namespace

void LockStop() { StopMutex().lock(); }

void UnlockStop() { StopMutex().unlock(); }

void ArmTemporaryName(const std::wstring& path)
{
    g_temp = path;
    g_armed = true;
}

void DisarmTemporaryName() { g_armed = false; }

void InstallStopHandlers() { SetConsoleCtrlHandler(OnConsoleStop, TRUE); }

void WithStopSignalsBlocked(const std::function<void()>& fn)
{
    const std::lock_guard<std::recursive_mutex> lock(StopMutex());
    fn();
}

}  // namespace gif2swf::sys
