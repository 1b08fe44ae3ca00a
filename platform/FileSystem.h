#pragma once
#include <QString>

namespace gp {

// True when the file system can give the metadata of `path` (an existing
// file or folder we may stat), false for anything else, empty text included.
// Never throws.
bool CanReadMetadata(const QString& path);

// The user's desktop folder as a clean path, or empty text when the
// platform names none or the folder it names does not exist.
QString DesktopLocation();

// The user's home folder.
QString HomeLocation();

}  // namespace gp
