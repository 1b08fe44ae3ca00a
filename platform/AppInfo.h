#pragma once
#include <QString>

namespace gp {

// Caption of the main window and of every message box or input box that
// gives no title of its own.
inline QString AppTitle() { return QStringLiteral("Glimmerpress"); }

}  // namespace gp
