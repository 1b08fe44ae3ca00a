#include "filelist/ExtensionAnswer.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace gp {

namespace {

const QString kStarDot = QStringLiteral("*.");

}  // namespace

QStringList ExtensionPatterns(const QString& answer)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QStringList patterns;
    for (QString word : answer.split(separators, Qt::SkipEmptyParts)) {
        if (word.startsWith(kStarDot))
            word.remove(0, 2);
        else if (word.startsWith(u'.'))
            word.remove(0, 1);
        const QString pattern = kStarDot + word;
        if (!word.isEmpty() && !patterns.contains(pattern, Qt::CaseInsensitive))
            patterns << pattern;
    }
    if (patterns.isEmpty())
        patterns << kStarDot + answer;
    return patterns;
}

QString NothingFoundMessage(const QStringList& patterns, const QString& folder)
{
    if (patterns.contains(QStringLiteral("*.*")))
        //: After Add Folder found no file at all; %1 is the folder.
        return QCoreApplication::translate("AddFolder", "No files were found in %1").arg(folder);
    QStringList endings;
    for (const QString& pattern : patterns)
        endings << pattern.mid(1);  // ".gif"
    QString named = endings.takeLast();
    if (!endings.isEmpty())
        //: %1 is a list of file endings the user typed, as ".gif, .png", %2 the last one, as ".jpg".
        named = QCoreApplication::translate("AddFolder", "%1 or %2", "the last of several file endings")
                    .arg(endings.join(QStringLiteral(", ")), named);
    //: After Add Folder found no file with the endings the user typed; %1 is the endings, as ".gif" or
    //: ".gif or .png", %2 the folder.
    return QCoreApplication::translate("AddFolder", "No files ending in %1 were found in %2").arg(named, folder);
}

}  // namespace gp
