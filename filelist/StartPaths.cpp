/*
 * Makes each command-line path absolute against the start folder, then passes the whole list to
 * DropPaths to be queued.
 */
#include "filelist/StartPaths.h"

#include "filelist/DropIntake.h"
#include "platform/PathUtils.h"

namespace gp {

void QueueStartPaths(FileList& list, const QStringList& given, const QString& currentFolder, EventPump& pump)
{
    QStringList paths;
    for (const QString& path : given)
        paths << AbsolutePathFrom(currentFolder, path);
    DropPaths(list, paths, pump);
}

}  // namespace gp
