// Looking at paths and reading files with the wide API.
#include <cwctype>

#include "gif2swf/System.h"
#include "gif2swf/windows/Windows.h"

namespace gif2swf::sys {

// Common errors get fixed short phrases. Any other code takes the system's message text, or "error
// N" when there is none.
std::string Reason(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return "no such file";
    case ERROR_ACCESS_DENIED:
        return "permission denied";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return "in use by another program";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "disk full";
    case ERROR_WRITE_PROTECT:
        return "read-only file system";
    case ERROR_FILE_TOO_LARGE:
        return "file too large";
    default:
        break;
    }
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = n > 0 ? Utf8(text, n) : "error " + std::to_string(error);
    LocalFree(text);
    // System messages end in a full stop and a line break, which would break a sentence that goes
    // on after the reason.
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

namespace {

bool IsSlash(char c) { return c == '\\' || c == '/'; }

// \\.\ names a device or a pipe, never a file in a folder.
bool IsDevicePath(const std::string& path)
{
    // Exactly the four-character prefix is checked, with either slash in any place, so
    // "//./pipe/x" counts too.
    return path.size() >= 4 && IsSlash(path[0]) && IsSlash(path[1]) && path[2] == '.' && IsSlash(path[3]);
}

}  // namespace

std::wstring LongPath(const std::string& path)
{
    std::wstring wide = Wide(path);
    for (wchar_t& c : wide)
        if (c == L'/')
            c = L'\\';
    if (wide.rfind(L"\\\\?\\", 0) == 0 || wide.rfind(L"\\\\.\\", 0) == 0)
        return wide;
    // This size query counts the terminating NUL.
    const DWORD n = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (n == 0)
        return wide;
    std::wstring full(n, L'\0');
    const DWORD got = GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
    // The second call's count leaves out the NUL, so the resize trims it.
    full.resize(got);
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// A device path is answered without opening it. Any failure to read attributes, a denied access
// included, counts as Missing, and anything that is not a folder counts as Regular.
FileKind KindOf(const std::string& path)
{
    if (IsDevicePath(path))
        return FileKind::Other;
    const DWORD attributes = GetFileAttributesW(LongPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FileKind::Missing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::Folder : FileKind::Regular;
}

// Each path is opened for attributes only, with full sharing, so a file another program holds open
// still compares, and backup semantics lets folders open. Links and different spellings of one
// file match on volume serial and file index. If either path cannot be opened, the answer is
// false.
bool SameFile(const std::string& a, const std::string& b)
{
    BY_HANDLE_FILE_INFORMATION info[2] {};
    const std::string* paths[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        const HANDLE h = CreateFileW(LongPath(*paths[i]).c_str(), FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return false;
        const BOOL ok = GetFileInformationByHandle(h, &info[i]);
        CloseHandle(h);
        if (!ok)
            return false;
    }
    return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
           info[0].nFileIndexHigh == info[1].nFileIndexHigh && info[0].nFileIndexLow == info[1].nFileIndexLow;
}

// For example, "movie.swf" gives ".", "D:\movie.swf" gives "D:\", and "out\movie.swf" gives "out".
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos) {
        // "D:movie.swf": the current folder of drive D.
        if (path.size() >= 2 && path[1] == ':')
            return path.substr(0, 2);
        return ".";
    }
    // A drive's root keeps its backslash ("D:\"), as does "\".
    if (slash == 0 || (slash == 2 && path[1] == ':'))
        return path.substr(0, slash + 1);
    return path.substr(0, slash);
}

// Returns a message when the file name is a reserved device, and an empty string otherwise.
std::string ReservedName(const std::string& path)
{
    if (IsDevicePath(path))
        return "";
    // The colon counts as a separator, so "D:nul" yields "nul".
    const std::size_t slash = path.find_last_of("\\/:");
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    // Windows drops trailing dots and blanks, and a device name is reserved
    // with any extension ("con.swf", "NUL .txt").
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    // For example, "Con .swf." loses its trailing dot, is cut at the first dot to "Con ", and then
    // loses its blank, leaving "Con", which uppercases to CON.
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    for (char& c : name)
        c = static_cast<char>(std::towupper(static_cast<unsigned char>(c)));
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    bool reserved = false;
    for (const char* device : kDevices)
        reserved = reserved || name == device;
    // Only the digits 1 to 9 are matched, so "COM0" passes.
    if (name.size() == 4 && (name.rfind("COM", 0) == 0 || name.rfind("LPT", 0) == 0) && name[3] >= '1' &&
        name[3] <= '9')
        reserved = true;
    return reserved ? "a device name Windows reserves; choose another output name" : "";
}

namespace {

constexpr const char* kNotRegular = "not a regular file";

HANDLE Handle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }

}  // namespace

// Standard input is not owned, so it is never closed here.
Reader::~Reader()
{
    if (owned_)
        CloseHandle(Handle(handle_));
}

namespace {

HANDLE OpenToRead(const std::string& path)
{
    // Full sharing lets the program read a file that another program has open for writing or
    // deleting.
    return CreateFileW(LongPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

Reader Reader::OpenInput(const std::string& path)
{
    const FileKind kind = KindOf(path);
    // Folders and devices are refused before anything is opened.
    if (kind == FileKind::Folder || kind == FileKind::Other)
        throw SystemError(kNotRegular);
    const HANDLE h = OpenToRead(path);
    if (h == INVALID_HANDLE_VALUE)
        throw SystemError(Reason(GetLastError()));
    // Once the reader owns the handle, each throw below closes it through the destructor.
    Reader reader(reinterpret_cast<std::intptr_t>(h), true);
    LARGE_INTEGER size {};
    // Pipes and character devices are refused, so the size read below is a real file length.
    if (GetFileType(h) != FILE_TYPE_DISK)
        throw SystemError(kNotRegular);
    if (!GetFileSizeEx(h, &size))
        throw SystemError(Reason(GetLastError()));
    reader.size_ = static_cast<std::uint64_t>(size.QuadPart);
    return reader;
}

Reader Reader::OpenList(const std::string& path)
{
    // Only a folder is refused here, so a list can come from a pipe or a device. No size is
    // recorded.
    if (KindOf(path) == FileKind::Folder)
        throw SystemError("is a folder");
    const HANDLE h = OpenToRead(path);
    if (h == INVALID_HANDLE_VALUE)
        throw SystemError(Reason(GetLastError()));
    Reader reader(reinterpret_cast<std::intptr_t>(h), true);
    reader.stream_ = GetFileType(h) == FILE_TYPE_PIPE;
    return reader;
}

Reader Reader::StandardInput()
{
    const HANDLE h = GetStdHandle(STD_INPUT_HANDLE);
    if (h == INVALID_HANDLE_VALUE || h == nullptr)
        throw SystemError("cannot read: no standard input");
    Reader reader(reinterpret_cast<std::intptr_t>(h), false);
    reader.stream_ = GetFileType(h) == FILE_TYPE_PIPE;
    return reader;
}

std::size_t Reader::Read(void* buffer, std::size_t size)
{
    // ReadFile takes a DWORD count, so each call asks for at most 1 GiB. The caller gets that many
    // bytes or fewer, and 0 means the end.
    const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    DWORD got = 0;
    if (ReadFile(Handle(handle_), buffer, chunk, &got, nullptr))
        return got;
    const DWORD error = GetLastError();
    // The writer of a pipe closed its end.
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
        return 0;
    throw SystemError("cannot read: " + Reason(error));
}

}  // namespace gif2swf::sys
