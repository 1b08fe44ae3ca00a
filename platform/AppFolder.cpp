/*
 * Finds the folder of the running executable, in native separators, and trims its trailing
 * separators, keeping the single one that a bare root such as "/" or "C:\" needs.
 */
#include "platform/AppFolder.h"

#include "platform/PathSeparator.h"

#include <QCoreApplication>
#include <QDir>

namespace gp {

QString WithoutTrailingSeparator(const QString& folder)
{
    QString result = folder;
    // The size check keeps "/" whole, and on Windows "C:\\\" stops at "C:\".
    while (result.size() > 1 && result.endsWith(Separator())) {
#ifdef _WIN32
        if (result.size() == 3 && result.at(1) == u':')
            break;  // "C:\" is a root
#endif
        result.chop(1);
    }
    return result;
}

QString ApplicationFolder()
{
    return WithoutTrailingSeparator(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

}  // namespace gp
