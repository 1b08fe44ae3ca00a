#pragma once
// What a run needs to know about its output folder before it converts
// anything: a folder that is missing or cannot be written would otherwise
// fail file by file, once per queue entry.

#include <QString>

namespace gp {

struct FolderState {
    enum class Kind { Writable, Missing, Unusable };
    Kind kind = Kind::Writable;
    // The system's reason when the folder is unusable ("Permission denied",
    // "Not a directory", "Read-only file system" ...).
    QString reason;
};

// Whether files can be created in `folder` now. Writing is tried for real
// (an unnamed file that never appears), so read-only mounts, access lists
// and root's privileges all get the answer the converter will get. Never
// throws.
FolderState ProbeFolder(const QString& folder);

// Creates `folder` and any missing parents; empty text on success, else the
// system's reason. Never throws.
QString MakeFolder(const QString& folder);

// The probe and the creation a run uses; tests give it stand-ins for what
// root cannot be refused.
struct FolderAccess {
    FolderState (*probe)(const QString&) = ProbeFolder;
    QString (*make)(const QString&) = MakeFolder;
};

}  // namespace gp
