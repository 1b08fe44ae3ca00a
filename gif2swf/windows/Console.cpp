// The command line as UTF-16 and the standard streams: a console gets
// UTF-16 text (so non-ASCII names show right whatever its code page), a
// file or pipe the bytes as they are.
#include "gif2swf/windows/Windows.h"

#include <shellapi.h>

#include "gif2swf/System.h"

namespace gif2swf::sys {

std::wstring Wide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8(const wchar_t* wide, std::size_t length)
{
    if (length == 0)
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::vector<std::string> Arguments(int, char*[])
{
    // The narrow argv is in the ANSI code page, which cannot hold every name.
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> args;
    for (int i = 1; argv != nullptr && i < argc; ++i)
        args.push_back(Utf8(argv[i], wcslen(argv[i])));
    LocalFree(argv);
    return args;
}

namespace {

bool WriteTo(DWORD which, const void* data, std::size_t size)
{
    const HANDLE h = GetStdHandle(which);
    if (h == INVALID_HANDLE_VALUE || h == nullptr)
        return false;
    DWORD mode = 0;
    if (GetConsoleMode(h, &mode)) {
        const std::wstring text = Wide(std::string(static_cast<const char*>(data), size));
        DWORD written = 0;
        return WriteConsoleW(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
    }
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(h, p, chunk, &written, nullptr))
            return false;
        p += written;
        size -= written;
    }
    return true;
}

}  // namespace

void WriteError(std::string_view text) { WriteTo(STD_ERROR_HANDLE, text.data(), text.size()); }

bool WriteOutput(const void* data, std::size_t size) { return WriteTo(STD_OUTPUT_HANDLE, data, size); }

}  // namespace gif2swf::sys
