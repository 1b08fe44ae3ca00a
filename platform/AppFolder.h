#pragma once
#include <QString>

namespace gp {

// The folder that holds the running program file, without a trailing
// separator (the root keeps its own). Resolved from the executable itself,
// never from the current directory, so the build tree and an installed copy
// behave alike. Needs a QCoreApplication.
QString ApplicationFolder();

// Drops trailing separators except the one a root needs.
QString WithoutTrailingSeparator(const QString& folder);

}  // namespace gp
