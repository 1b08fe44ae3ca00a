/*
 * Fills the list from a folder tree in two passes. CollectSubfolders first grows the one starting
 * item into every folder to visit. Each folder's matching file names are then joined onto it and
 * appended.
 */
#include "filelist/TreeIntake.h"

#include "filelist/FileList.h"
#include "filelist/FolderScan.h"
#include "platform/EventPump.h"
#include "platform/PathSeparator.h"
#include "platform/PathUtils.h"

namespace gp {

int AppendFolderTree(FileList& list, const QString& folderItem, const TreeIntakeRules& rules, EventPump& pump)
{
    int appended = 0;
    QStringList folders{folderItem};
    CollectSubfolders(folders, true, pump);
    for (const QString& item : folders) {
        // Items end in a separator, and chopping it off gives the folder that is listed and
        // joined, so "dir/" becomes "dir".
        const QString folder = item.chopped(1);  // its trailing separator
        for (const QString& name : ListMatchingFiles(folder, rules.patterns)) {
            if (name.startsWith(u'~'))
                continue;
            const QString path = JoinPath(folder, name);
            list.Append(rules.collapseRoot ? CollapseRootSeparator(path) : path);
            ++appended;
        }
        // Events are pumped once per folder, after all of its files are appended.
        pump.Poll();
    }
    return appended;
}

}  // namespace gp
