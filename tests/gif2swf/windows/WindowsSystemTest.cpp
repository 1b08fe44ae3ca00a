// The Windows side of the converter's system calls, run under Wine in CI:
// the temporary output and its replace by handle, long, UNC-style and
// non-ASCII paths, reserved device names, and what a killed or stopped
// converter leaves (the counterparts of the POSIX signal tests).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gif2swf/Output.h"
#include "gif2swf/System.h"
#include "gif2swf/windows/Windows.h"
#include "support/Run.h"

namespace gif2swf::test {
namespace {

namespace fs = std::filesystem;

// libstdc++'s std::filesystem gives the system paths as they are, which
// fails over 260 characters (and misreads the \\?\ form), so the test's
// own folder is handled with the wide API in the \\?\ form. The
// converter is given plain paths.
std::wstring Long(const fs::path& p) { return L"\\\\?\\" + p.wstring(); }

std::vector<std::wstring> Names(const fs::path& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW((Long(folder) + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = data.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(find, &data));
    FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

void RemoveTree(const fs::path& p)
{
    if ((GetFileAttributesW(Long(p).c_str()) & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        DeleteFileW(Long(p).c_str());
        return;
    }
    for (const std::wstring& name : Names(p))
        RemoveTree(p / name);
    RemoveDirectoryW(Long(p).c_str());
}

class Folder {
public:
    explicit Folder(std::vector<std::wstring> levels = {})
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        top_ = fs::absolute(fs::temp_directory_path()) /
               (L"gif2swf-" + std::to_wstring(GetCurrentProcessId()) + L"-" + fs::path(info->name()).wstring());
        path_ = top_;
        CreateDirectoryW(Long(path_).c_str(), nullptr);
        for (const std::wstring& level : levels) {
            path_ /= level;
            CreateDirectoryW(Long(path_).c_str(), nullptr);
        }
    }
    ~Folder() { RemoveTree(top_); }
    std::string Utf8(const std::wstring& name) const
    {
        const std::u8string u8 = (path_ / name).u8string();
        return std::string(u8.begin(), u8.end());
    }
    std::vector<std::wstring> List() const { return Names(path_); }
    std::string Read(const std::wstring& name) const
    {
        const HANDLE h = CreateFileW(Long(path_ / name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
        std::string bytes;
        char buffer[4096];
        DWORD got = 0;
        while (h != INVALID_HANDLE_VALUE && ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0)
            bytes.append(buffer, got);
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
        return bytes;
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path top_;
    fs::path path_;
};

TEST(WindowsOutput, ReplacesByHandleAndLeavesNothingElseAlsoOnLongAndNonAsciiPaths)
{
    // Over 260 characters in all, with a name that is not ASCII.
    Folder dir({std::wstring(150, L'd'), std::wstring(100, L'e')});
    const std::wstring name = L"K\u00fcche \u2013 \u65e5\u672c (1).swf";
    ASSERT_GT((dir.Path() / name).wstring().size(), 300u);
    const std::string target = dir.Utf8(name);
    for (const char* content : {"first", "second"}) {
        AtomicFile file(target);
        // Marked for deletion from the start: nothing survives a kill.
        EXPECT_TRUE(file.Unnamed());
        file.Write(content, std::strlen(content));
        file.Commit();
        EXPECT_EQ(dir.Read(name), content);
        EXPECT_EQ(dir.List(), std::vector<std::wstring>{name});
    }
    {
        AtomicFile file(target);
        file.Write("lost", 4);
    }
    EXPECT_EQ(dir.Read(name), "second");
    EXPECT_EQ(dir.List(), std::vector<std::wstring>{name});

    // The fallback through MoveFileExW and a forward-slash path.
    std::string slashed = target;
    for (char& c : slashed)
        if (c == '\\')
            c = '/';
    AtomicFile file(slashed, false);
    EXPECT_FALSE(file.Unnamed());
    file.Write("third", 5);
    file.Commit();
    EXPECT_EQ(dir.Read(name), "third");
    EXPECT_EQ(dir.List(), std::vector<std::wstring>{name});
}

TEST(WindowsOutput, ReservedDeviceNamesAreRefusedOthersAreNot)
{
    Folder dir;
    for (const std::string name : {"con.swf", "CON", "Aux.png", "nul.swf.", "com1 .swf", "LPT9.x.swf", "prn"})
        EXPECT_EQ(CheckOutputPath(dir.Utf8(L"") + name, {}), "a device name Windows reserves; choose another output name")
            << name;
    for (const std::string name : {"icon.swf", "con1.swf", "com0.swf", "console.swf", "nul-x.swf"})
        EXPECT_EQ(CheckOutputPath(dir.Utf8(L"") + name, {}), "") << name;
    EXPECT_EQ(sys::FolderOf("D:\\output.swf"), "D:\\");
    EXPECT_EQ(sys::FolderOf("\\\\server\\share\\a.swf"), "\\\\server\\share");
}

// scripts/wine-prefix.sh shares drive C as \\localhost\gp-c (Wine's
// dosdevices/unc); on Windows the administrative share C$ would do.
TEST(WindowsOutput, InputsAndOutputOnAUncPath)
{
    Folder dir;
    const std::wstring local = dir.Path().wstring();
    const std::wstring share = L"\\\\localhost\\gp-c\\";
    if (local.rfind(L"C:\\", 0) != 0 || GetFileAttributesW(share.c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no share \\\\localhost\\gp-c of drive C here";
    const std::wstring unc = share + local.substr(3) + L"\\";
    const fs::path gif = fs::path(GP_GIF_CORPUS) / "valid";
    ASSERT_TRUE(fs::is_directory(gif)) << "no GIF corpus at " << GP_GIF_CORPUS;
    fs::path first;
    for (const auto& e : fs::directory_iterator(gif))
        if (e.path().extension() == ".gif" && (first.empty() || e.path() < first))
            first = e.path();
    ASSERT_TRUE(CopyFileW(first.wstring().c_str(), (local + L"\\in.gif").c_str(), TRUE));
    RunSpec spec;
    spec.args = {"-o", sys::Utf8(unc + L"out.swf"), sys::Utf8(unc + L"in.gif")};
    const Outcome made = RunGif2swf(spec);
    EXPECT_EQ(made.code, 0) << made.err;
    EXPECT_EQ(dir.List(), (std::vector<std::wstring>{L"in.gif", L"out.swf"}));
    EXPECT_EQ(dir.Read(L"out.swf").substr(0, 3), "FWS");
    spec.args = {"-o", sys::Utf8(unc + L"out.swf"), sys::Utf8(unc + L"missing.gif")};
    const Outcome failed = RunGif2swf(spec);
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.err, "gif2swf: " + sys::Utf8(unc + L"missing.gif") + ": no such file\n");
}

// Starts gif2swf.exe on a long slideshow; returns its process.
PROCESS_INFORMATION StartConverter(const std::wstring& output, DWORD flags)
{
    std::wstring command = L"\"" + fs::path(GP_GIF2SWF).wstring() + L"\" -q -j 1 -z -o \"" + output + L"\"";
    for (const auto& e : fs::directory_iterator(fs::path(GP_GIF_CORPUS) / "valid"))
        if (e.path().extension() == ".gif")
            command += L" \"" + e.path().wstring() + L"\"";
    STARTUPINFOW si {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &si, &pi))
        ADD_FAILURE() << "CreateProcessW: " << GetLastError();
    return pi;
}

// Waits until the converter has its temporary file in `dir`.
bool WaitForTemporaryFile(const Folder& dir, HANDLE process)
{
    for (int i = 0; i < 600; ++i) {
        if (!dir.List().empty())
            return true;
        if (WaitForSingleObject(process, 50) == WAIT_OBJECT_0)
            return false;
    }
    return false;
}

TEST(WindowsOutput, AConverterKilledMidWriteLeavesNoTemporaryFile)
{
    if (!fs::is_directory(fs::path(GP_GIF_CORPUS) / "valid"))
        GTEST_SKIP() << "no GIF corpus at " << GP_GIF_CORPUS;
    Folder dir;
    const PROCESS_INFORMATION pi = StartConverter((dir.Path() / L"movie.swf").wstring(), 0);
    ASSERT_NE(pi.hProcess, nullptr);
    ASSERT_TRUE(WaitForTemporaryFile(dir, pi.hProcess)) << "no temporary file appeared";
    Sleep(300);  // mid-write
    TerminateProcess(pi.hProcess, 9);
    WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    for (int i = 0; i < 40 && !dir.List().empty(); ++i)
        Sleep(50);
    EXPECT_EQ(dir.List(), std::vector<std::wstring>{});
}

// Ctrl+C and Ctrl+Break as a user at the converter's console gives them:
// the converter has a console of its own, the test attaches to it and
// sends the event to every process there (itself ignoring it).
TEST(WindowsOutput, CtrlCAndCtrlBreakEndTheRunAndLeaveNoTemporaryFile)
{
    if (!fs::is_directory(fs::path(GP_GIF_CORPUS) / "valid"))
        GTEST_SKIP() << "no GIF corpus at " << GP_GIF_CORPUS;
    for (const DWORD event : {CTRL_C_EVENT, CTRL_BREAK_EVENT}) {
        Folder dir;
        const PROCESS_INFORMATION pi = StartConverter((dir.Path() / L"movie.swf").wstring(), CREATE_NEW_CONSOLE);
        ASSERT_NE(pi.hProcess, nullptr);
        ASSERT_TRUE(WaitForTemporaryFile(dir, pi.hProcess)) << "no temporary file appeared";
        FreeConsole();
        const bool attached = AttachConsole(pi.dwProcessId) != 0;
        SetConsoleCtrlHandler(nullptr, TRUE);
        const bool sent = attached && GenerateConsoleCtrlEvent(event, 0) != 0;
        const DWORD error = GetLastError();
        const bool ended = WaitForSingleObject(pi.hProcess, 10000) == WAIT_OBJECT_0;
        FreeConsole();
        SetConsoleCtrlHandler(nullptr, FALSE);
        DWORD code = 0;
        GetExitCodeProcess(pi.hProcess, &code);
        if (!ended)
            TerminateProcess(pi.hProcess, 9);
        WaitForSingleObject(pi.hProcess, INFINITE);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
        ASSERT_TRUE(attached) << "AttachConsole: " << GetLastError();
        // Wine 8 refuses the event (ERROR_INVALID_HANDLE) or drops it (the
        // movie is then made whole); Windows delivers it.
        if (!sent || (ended && code == 0))
            GTEST_SKIP() << "this system delivered no console event to the converter (error " << error << ")";
        ASSERT_TRUE(ended) << "event " << event << " did not end the converter";
        EXPECT_EQ(code, static_cast<DWORD>(STATUS_CONTROL_C_EXIT)) << event;
        EXPECT_EQ(dir.List(), std::vector<std::wstring>{}) << event;
    }
}

}  // namespace
}  // namespace gif2swf::test
