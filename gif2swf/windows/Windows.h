#pragma once
// The Windows side's own helpers behind System.h: UTF-8 <-> UTF-16, paths
// the wide API takes at any length, errors as reasons.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace gif2swf::sys {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const wchar_t* wide, std::size_t length);
inline std::string Utf8(const std::wstring& wide) { return Utf8(wide.data(), wide.size()); }

// `path` in the \\?\ form (\\?\UNC\ for \\server\share), absolute, so
// that no length limit applies and "." and ".." are resolved first.
std::wstring LongPath(const std::string& path);

// GetLastError() as a short reason.
std::string Reason(DWORD error);

// Serialises the console's stop handler with creating and removing the
// named temporary file.
void LockStop();
void UnlockStop();
// The file the stop handler removes (only the MoveFileExW way has one).
void ArmTemporaryName(const std::wstring& path);
void DisarmTemporaryName();

}  // namespace gif2swf::sys
