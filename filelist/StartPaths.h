#pragma once
// Files and folders named on the command line, queued after start-up.

#include <QStringList>

namespace gp {

class EventPump;
class FileList;

// Queues `given` in order by the rules of a drop on the list, each path made
// absolute against `currentFolder` first (a relative path means the folder
// the program was started in, not the application folder).
void QueueStartPaths(FileList& list, const QStringList& given, const QString& currentFolder, EventPump& pump);

}  // namespace gp
