#pragma once
// Files and folders dropped on the list from a file manager.

#include <QStringList>
#include <Qt>

class QMimeData;

namespace gp {

class EventPump;
class FileList;

// The local paths a drop offers (a list of file URLs), in the drop's order;
// none when it offers anything else, or any address that is not a local
// file, so that such a drop is refused as a whole.
QStringList DroppedPaths(const QMimeData& data);

// The action a drop on the list is taken with: Copy, or Link where the
// source offers no Copy, never Move, since a source told its files were
// moved may delete them. IgnoreAction when it offers neither.
Qt::DropAction SafeDropAction(Qt::DropActions offered);

// Queues the dropped paths in order: a file (or anything that is not a
// visible folder, a hidden folder included) as it is; a visible folder
// walked on its own with every name, "~" names skipped.
void DropPaths(FileList& list, const QStringList& paths, EventPump& pump);

}  // namespace gp
