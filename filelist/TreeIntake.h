#pragma once
// Appends the files of a whole folder tree to the queue: the way both the
// folder command and a dropped folder fill the list.

#include <QString>
#include <QStringList>

namespace gp {

class EventPump;
class FileList;

struct TreeIntakeRules {
    QStringList patterns;      // wildcards for file names, e.g. "*.gif"; a name matching any counts
    bool collapseRoot = false; // repair a root joined with one more separator
};

// Walks `folderItem` (a folder followed by a separator) breadth-first and
// appends folder + separator + name for every matching file, skipping names
// that start with "~". Window events run through `pump`; the list may change
// meanwhile, and appending goes on at its end. Returns how many were appended.
int AppendFolderTree(FileList& list, const QString& folderItem, const TreeIntakeRules& rules, EventPump& pump);

}  // namespace gp
