// The Windows side of Run.h: one command line for CreateProcessW, quoted
// as CommandLineToArgvW reads it back, pipes read by threads, and a job
// object for the memory limit (the counterpart of RLIMIT_AS).
#include "support/Run.h"

#include <io.h>

#include <mutex>
#include <thread>

#include "gif2swf/windows/Windows.h"

namespace gif2swf::test {

namespace {

// Backslashes are literal except before a quote, where they are doubled.
std::wstring Quoted(const std::wstring& arg)
{
    // A non-empty argument with no space, tab or quote passes as it is; an empty argument becomes
    // "".
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos)
        return arg;
    std::wstring q = L"\"";
    std::size_t slashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++slashes;
        } else {
            // Backslashes before a quote are doubled and one more escapes the quote, so a\"b
            // becomes a\\\"b. Backslashes elsewhere are copied as they are.
            q.append(c == L'"' ? 2 * slashes + 1 : slashes, L'\\');
            slashes = 0;
        }
        q += c;
    }
    q.append(2 * slashes, L'\\');
    return q + L"\"";
}

// Handles are made inheritable only for the one CreateProcessW that
// should inherit them, so runs in parallel threads never share pipes.
std::mutex& StartMutex()
{
    static std::mutex m;
    return m;
}

struct Pipe {
    HANDLE read = nullptr, write = nullptr;
    // Null security attributes leave both ends non-inheritable until Inheritable sets them.
    Pipe() { CreatePipe(&read, &write, nullptr, 1 << 16); }
};

void Inheritable(HANDLE h, bool on) { SetHandleInformation(h, HANDLE_FLAG_INHERIT, on ? HANDLE_FLAG_INHERIT : 0); }

// Resets the handle to nullptr, so a second Close of the same handle does nothing.
void Close(HANDLE& h)
{
    if (h != nullptr && h != INVALID_HANDLE_VALUE)
        CloseHandle(h);
    h = nullptr;
}

}  // namespace

// Holds the process and thread handles, the job, the threads that feed and drain the pipes, and
// the text they collect.
struct Running::Native {
    PROCESS_INFORMATION pi{};
    HANDLE job = nullptr;
    std::thread feeder, outReader, errReader;
    std::string out, err;
};

Running::Running(const RunSpec& spec) : native_(std::make_unique<Native>()), watchdog_(spec.watchdogSeconds)
{
    std::wstring command = Quoted(sys::Wide(GP_GIF2SWF));
    for (const std::string& a : spec.args)
        command += L" " + Quoted(sys::Wide(a));

    Pipe in, out, err;
    HANDLE nul = nullptr;
    if (!spec.input) {
        SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, FALSE};
        nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr);
    }
    // With a descriptor given, the child gets that descriptor's OS handle and the err pipe goes
    // unused.
    HANDLE childErr = spec.stderrFd >= 0 ? reinterpret_cast<HANDLE>(_get_osfhandle(spec.stderrFd)) : err.write;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = spec.input ? in.read : nul;
    si.hStdOutput = out.write;
    si.hStdError = childErr;

    if (spec.addressSpaceLimit >= 0) {
        native_->job = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit{};
        // KILL_ON_JOB_CLOSE ends the process when the destructor closes the job handle.
        limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        limit.ProcessMemoryLimit = static_cast<SIZE_T>(spec.addressSpaceLimit);
        SetInformationJobObject(native_->job, JobObjectExtendedLimitInformation, &limit, sizeof limit);
    }
    const std::wstring folder = sys::Wide(spec.folder);
    bool started = false;
    {
        const std::lock_guard<std::mutex> lock(StartMutex());
        // The lock covers the whole window in which these handles are inheritable.
        for (HANDLE h : {si.hStdInput, si.hStdOutput, si.hStdError})
            Inheritable(h, true);
        // Suspended until it is in its job, so no allocation escapes the limit.
        started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
                                 CREATE_NO_WINDOW | CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT, nullptr,
                                 folder.c_str(), &si, &native_->pi) != 0;
        for (HANDLE h : {si.hStdInput, si.hStdOutput, si.hStdError})
            Inheritable(h, false);
    }
    // The child's ends are closed in the parent, so the reader threads see end of file once the
    // child exits.
    Close(in.read);
    Close(out.write);
    Close(err.write);
    Close(nul);
    if (!started) {
        Close(in.write);
        Close(out.read);
        Close(err.read);
        return;
    }
    // Assigned to the job before ResumeThread, while the process is still suspended.
    if (native_->job != nullptr)
        AssignProcessToJobObject(native_->job, native_->pi.hProcess);
    ResumeThread(native_->pi.hThread);
    pid_ = static_cast<pid_t>(native_->pi.dwProcessId);

    // Appends until the pipe reports end of file or an error, then closes its own handle.
    auto drain = [](HANDLE h, std::string& into) {
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0)
            into.append(buffer, got);
        CloseHandle(h);
    };
    native_->outReader = std::thread(drain, out.read, std::ref(native_->out));
    if (err.read != nullptr && spec.stderrFd < 0)
        native_->errReader = std::thread(drain, err.read, std::ref(native_->err));
    else
        Close(err.read);
    if (spec.input) {
        // A converter that stops reading ends the write with an error, not the test.
        native_->feeder = std::thread([h = in.write, data = *spec.input]() {
            const char* p = data.data();
            std::size_t left = data.size();
            DWORD n = 0;
            // Writes in chunks of at most 64 KiB, so each length fits a DWORD.
            while (left > 0 && WriteFile(h, p, static_cast<DWORD>(std::min<std::size_t>(left, 1 << 16)), &n, nullptr) && n > 0) {
                p += n;
                left -= n;
            }
            CloseHandle(h);
        });
    }
}

Running::~Running()
{
    if (!waited_ && pid_ > 0) {
        TerminateProcess(native_->pi.hProcess, 9);
        Wait();
    }
    for (std::thread* t : {&native_->feeder, &native_->outReader, &native_->errReader})
        if (t->joinable())
            t->join();
    Close(native_->pi.hProcess);
    Close(native_->pi.hThread);
    Close(native_->job);
}

Outcome Running::Wait()
{
    Outcome r;
    waited_ = true;
    if (pid_ <= 0)
        return r;
    // For example, the default 300 seconds becomes 300000 ms.
    const DWORD ms = static_cast<DWORD>(watchdog_ * 1000);
    if (WaitForSingleObject(native_->pi.hProcess, ms) != WAIT_OBJECT_0) {
        r.hung = true;
        TerminateProcess(native_->pi.hProcess, 9);
        WaitForSingleObject(native_->pi.hProcess, INFINITE);
    }
    DWORD code = 0;
    GetExitCodeProcess(native_->pi.hProcess, &code);
    // A run the watchdog ended reports -1 instead of the termination code 9.
    r.code = r.hung ? -1 : static_cast<int>(code);
    // The threads are joined before their text is moved out, since the readers keep appending
    // until their pipes close.
    for (std::thread* t : {&native_->feeder, &native_->outReader, &native_->errReader})
        if (t->joinable())
            t->join();
    r.out = std::move(native_->out);
    r.err = std::move(native_->err);
    return r;
}

Outcome RunGif2swf(const RunSpec& spec) { return Running(spec).Wait(); }

bool UnderWine()
{
    // The check looks for an export named wine_get_version in ntdll.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace gif2swf::test
