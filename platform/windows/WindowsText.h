#pragma once
// Small helpers the Windows sides of platform/ share.

#include <QString>

namespace gp {

// The system's message for a Windows error code, without its line end.
QString WindowsMessage(unsigned long error);

}  // namespace gp
