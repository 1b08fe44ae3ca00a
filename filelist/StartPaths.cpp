#include "filelist/StartPaths.h"

#include "filelist/DropIntake.h"

#include <QDir>

namespace gp {

void QueueStartPaths(FileList& list, const QStringList& given, const QString& currentFolder, EventPump& pump)
{
    const QDir base(currentFolder);
    QStringList paths;
    for (const QString& path : given)
        paths << QDir::toNativeSeparators(QDir::cleanPath(base.absoluteFilePath(path)));
    DropPaths(list, paths, pump);
}

}  // namespace gp
