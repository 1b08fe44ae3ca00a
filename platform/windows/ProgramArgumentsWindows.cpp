/*
 * Reads the arguments from the wide command line, so names outside the local code page survive;
 * argv is the fallback.
 */
#include "platform/ProgramArguments.h"

#include <windows.h>
#include <shellapi.h>

namespace gp {

QStringList ProgramArguments(int argc, char* argv[])
{
    int count = 0;
    // Entry 0 is the program itself, so both loops start at 1.
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return arguments;
    }
    QStringList arguments;
    for (int i = 1; i < count; ++i)
        arguments << QString::fromWCharArray(wide[i]);
    LocalFree(wide);
    return arguments;
}

}  // namespace gp
