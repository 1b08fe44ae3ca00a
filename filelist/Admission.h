#pragma once
#include <QString>

namespace gp {

// True when the file system cannot give the path's metadata, for any
// reason; false when it can. Never throws.
bool HasBadCharacters(const QString& path);

}  // namespace gp
