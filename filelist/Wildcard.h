#pragma once
#include <QString>

namespace gp {

// File-name wildcards as the folder intake understands them: "*" any run of
// characters (none too), "?" one character, letters regardless of case, and
// a trailing ".*" also matching names without any dot, so "*.*" matches
// every name.
bool WildcardMatch(const QString& name, const QString& pattern);

}  // namespace gp
