/*
 * Case-folding keys and device-name checks for file names. At build time, the native rule becomes
 * Windows' rule or the empty POSIX rule.
 */
#include "platform/FileNameRule.h"

namespace gp {

FileNameRule NativeFileNameRule()
{
#ifdef _WIN32
    return kWindowsFileNames;
#else
    return {};
#endif
}

QString FileNameKey(const QString& path, FileNameRule rule) { return rule.ignoresCase ? path.toCaseFolded() : path; }

bool IsDeviceName(const QString& fileName, FileNameRule rule)
{
    if (!rule.reservesDeviceNames)
        return false;
    QString name = fileName;
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    // Keeps the part before the first dot, or all of it when there is none: "nul .x.swf" becomes
    // "nul ", then "nul", then "NUL".
    name = name.left(name.indexOf(u'.'));
    while (name.endsWith(u' '))
        name.chop(1);
    name = name.toUpper();
    static const QString kDevices[] = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                       QStringLiteral("NUL")};
    for (const QString& device : kDevices)
        if (name == device)
            return true;
    // Only digits 1 to 9 count, so "com0" and "com10" are ordinary names.
    return name.size() == 4 && (name.startsWith(u"COM") || name.startsWith(u"LPT")) && name[3] >= u'1'
           && name[3] <= u'9';
}

}  // namespace gp
