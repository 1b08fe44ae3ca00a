#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace gp {

// True when the file system can give the metadata of `path` (an existing
// file or folder we may stat), false for anything else, empty text included.
// Never throws.
//
// This is the program's one existence check. The design names it twice,
// after the question each caller asks, and those names stay as thin
// wrappers so the callers read as the design does: FileExists (start-up, the
// splash picture) and HasBadCharacters (the add-files admission; it looks
// at no characters, a path whose metadata cannot be read counts as bad).
bool CanReadMetadata(const QString& path);
inline bool FileExists(const QString& path) { return CanReadMetadata(path); }
inline bool HasBadCharacters(const QString& path) { return !CanReadMetadata(path); }

// The user's desktop folder as a clean path, or empty text when the
// platform names none or the folder it names does not exist.
QString DesktopLocation();

// The user's home folder.
QString HomeLocation();

// The process's current folder, with the platform's separators.
QString CurrentFolder();

// The content of a small file (a skin, a list), or nothing when it cannot
// be read. Never throws.
std::optional<QByteArray> ReadWholeFile(const QString& path);

// `path` in the encoding programs receive it in: the file system's own on
// POSIX, UTF-8 on Windows (what the converter reads).
QByteArray FileNameBytes(const QString& path);

// A file as the file system identifies it: a file replaced meanwhile differs
// in inode, times or size.
struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;  // nanoseconds since the epoch
    std::int64_t changedNs = 0;   // status change, also nanoseconds
    bool operator==(const FileIdentity&) const = default;
};

// What the file system says about `path` now; `exists` is false when its
// metadata cannot be read. Never throws.
FileIdentity IdentityOf(const QString& path);

}  // namespace gp
