#pragma once
// The name the user gives a many-to-one movie ("Movie name" on the options
// tab), checked before anything is converted: it becomes a file name in a
// folder that may be shared with Windows, so it is held to what both
// systems accept.

#include <QString>

namespace gp {

// The box's default: "output.swf" when untouched.
inline constexpr const char* kDefaultMovieName = "output";

// Why `name` cannot name the movie's file, in the window's words; empty
// when it can. Refused: an empty name, any of \ / : * ? " < > | or a
// control character, a name ending in a dot or a blank, and the device
// names CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 (with any
// extension).
QString MovieNameProblem(const QString& name);

// The file the movie is written to: `name` and ".swf", unless it ends in
// ".swf" already (in any case).
QString MovieFileName(const QString& name);

}  // namespace gp
