// The output on Windows. A plain file is written to a temporary file in the
// output's folder that is marked for deletion from the moment it exists:
// whatever ends the process, TerminateProcess included, the system removes
// it with the last handle. When the movie is complete the mark is cleared
// and the file renamed over the output through its handle, in one step.
// Where a file system refuses renaming by handle, MoveFileExW replaces the
// output instead, and the console's stop handler removes the temporary file.
#include <cstring>

#include "gif2swf/System.h"
#include "gif2swf/windows/Windows.h"

namespace gif2swf::sys {

namespace {

std::wstring TemporaryName(const std::wstring& folder)
{
    static unsigned counter = 0;
    const unsigned long long mix = (static_cast<unsigned long long>(GetCurrentProcessId()) << 32) ^
                                   GetTickCount64() ^ (++counter * 0x9E3779B97F4A7C15ull);
    wchar_t suffix[17];
    for (int i = 0; i < 16; ++i)
        suffix[i] = L"0123456789abcdef"[(mix >> (4 * i)) & 15];
    suffix[16] = L'\0';
    std::wstring name = folder;
    if (!name.empty() && name.back() != L'\\')
        name += L'\\';
    return name + L".gif2swf-" + suffix + L".tmp";
}

bool SetDeletion(HANDLE h, bool remove)
{
    FILE_DISPOSITION_INFO info {};
    info.DeleteFile = remove ? TRUE : FALSE;
    return SetFileInformationByHandle(h, FileDispositionInfo, &info, sizeof info) != 0;
}

// Renames the open file `h` to `target`, replacing it.
bool RenameByHandle(HANDLE h, const std::wstring& target)
{
    const std::size_t bytes = sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t);
    std::string storage(bytes, '\0');
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(storage.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, target.data(), target.size() * sizeof(wchar_t));
    return SetFileInformationByHandle(h, FileRenameInfo, info, static_cast<DWORD>(bytes)) != 0;
}

SystemError CreateError(DWORD error)
{
    return SystemError(error == ERROR_PATH_NOT_FOUND ? "output folder does not exist"
                                                     : "cannot create a file in the output folder: " +
                                                           Reason(error));
}

}  // namespace

struct OutputFile::State {
    HANDLE h = INVALID_HANDLE_VALUE;
    std::wstring target;
    std::wstring temp;
    bool direct = false;
    bool owned = true;
    bool markedForDeletion = false;  // else armed for the stop handler

    void Discard()
    {
        if (h != INVALID_HANDLE_VALUE && owned)
            CloseHandle(h);
        h = INVALID_HANDLE_VALUE;
        if (!temp.empty() && !markedForDeletion) {
            LockStop();
            DisarmTemporaryName();
            DeleteFileW(temp.c_str());
            UnlockStop();
        }
        temp.clear();
    }
};

OutputFile::OutputFile(const std::string& target, bool allowUnnamed) : state_(std::make_unique<State>())
{
    State& s = *state_;
    if (target == "-") {
        s.h = GetStdHandle(STD_OUTPUT_HANDLE);
        s.owned = false;
        s.direct = true;
        return;
    }
    s.target = LongPath(target);
    if (KindOf(target) == FileKind::Other) {
        s.h = CreateFileW(s.target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (s.h == INVALID_HANDLE_VALUE)
            throw SystemError(Reason(GetLastError()));
        s.direct = true;
        return;
    }
    const std::wstring folder = LongPath(FolderOf(target));
    for (int attempt = 0; attempt < 100 && s.h == INVALID_HANDLE_VALUE; ++attempt) {
        const std::wstring name = TemporaryName(folder);
        LockStop();
        s.h = CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_HIDDEN, nullptr);
        const DWORD error = GetLastError();
        if (s.h != INVALID_HANDLE_VALUE) {
            s.temp = name;
            s.markedForDeletion = allowUnnamed && SetDeletion(s.h, true);
            if (!s.markedForDeletion)
                ArmTemporaryName(name);
        }
        UnlockStop();
        if (s.h == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS)
            throw CreateError(error);
    }
    if (s.h == INVALID_HANDLE_VALUE)
        throw SystemError("cannot create a file in the output folder: no free temporary name");
}

OutputFile::~OutputFile() { state_->Discard(); }

bool OutputFile::Unnamed() const { return state_->markedForDeletion; }

bool OutputFile::Direct() const { return state_->direct; }

void OutputFile::Write(const void* data, std::size_t size)
{
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(state_->h, p, chunk, &written, nullptr))
            throw SystemError("cannot write: " + Reason(GetLastError()));
        p += written;
        size -= written;
    }
}

void OutputFile::Commit()
{
    State& s = *state_;
    if (s.direct) {
        const BOOL closed = s.owned ? CloseHandle(s.h) : TRUE;
        s.h = INVALID_HANDLE_VALUE;
        if (!closed)
            throw SystemError("cannot write: " + Reason(GetLastError()));
        return;
    }
    if (!FlushFileBuffers(s.h))
        throw SystemError("cannot write: " + Reason(GetLastError()));
    if (s.markedForDeletion) {
        // The mark goes only once the rename is sure to be tried at once;
        // put back, it removes the file again.
        if (!SetDeletion(s.h, false))
            throw SystemError("cannot replace the output: " + Reason(GetLastError()));
        if (RenameByHandle(s.h, s.target)) {
            CloseHandle(s.h);
            s.h = INVALID_HANDLE_VALUE;
            s.temp.clear();
            return;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_INVALID_PARAMETER && error != ERROR_NOT_SUPPORTED && error != ERROR_INVALID_FUNCTION) {
            SetDeletion(s.h, true);
            throw SystemError("cannot replace the output: " + Reason(error));
        }
        // No renaming by handle here: fall back to MoveFileExW.
        LockStop();
        s.markedForDeletion = false;
        ArmTemporaryName(s.temp);
        UnlockStop();
    }
    CloseHandle(s.h);
    s.h = INVALID_HANDLE_VALUE;
    if (!MoveFileExW(s.temp.c_str(), s.target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw SystemError("cannot replace the output: " + Reason(GetLastError()));
    LockStop();
    DisarmTemporaryName();
    s.temp.clear();
    UnlockStop();
}

}  // namespace gif2swf::sys
