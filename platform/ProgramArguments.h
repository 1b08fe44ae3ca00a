#pragma once
// The program's own command-line arguments (without its name), as the
// system gave them: on Windows the UTF-16 command line, since argv holds
// them in the code page, which loses every name outside it.

#include <QStringList>

namespace gp {

QStringList ProgramArguments(int argc, char* argv[]);

}  // namespace gp
