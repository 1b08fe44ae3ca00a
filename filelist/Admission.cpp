/*
 * Treats any path whose metadata cannot be read as badly named.
 */
#include "filelist/Admission.h"

#include "platform/FileSystem.h"

namespace gp {

bool HasBadCharacters(const QString& path) { return !CanReadMetadata(path); }

}  // namespace gp
