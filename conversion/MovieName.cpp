/*
 * Checks a typed movie name against what both Windows and other systems accept as a file name, and
 * gives the movie file its ".swf" extension.
 */
#include "conversion/MovieName.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace gp {

QString MovieNameProblem(const QString& name)
{
    // Matches a device name alone or with any extension, in any case: "con" and "LPT1.swf" both
    // match.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    bool bad = name.isEmpty() || name.endsWith(u'.') || name.endsWith(u' ') || device.match(name).hasMatch();
    for (const QChar c : name)
        bad = bad || c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c);
    if (!bad)
        return {};
    //: %1 is the movie name as typed on the options tab.
    return QCoreApplication::translate("RunMessages",
                                       "The movie name \"%1\" cannot be a file name: it must not be empty, hold "
                                       "any of \\ / : * ? \" < > |, end in a dot or a blank, or be a device name "
                                       "such as CON.")
        .arg(name);
}

QString MovieFileName(const QString& name)
{
    // "Clip.SWF" is kept as typed; "clip" becomes "clip.swf".
    if (name.endsWith(QStringLiteral(".swf"), Qt::CaseInsensitive))
        return name;
    return name + QStringLiteral(".swf");
}

}  // namespace gp
