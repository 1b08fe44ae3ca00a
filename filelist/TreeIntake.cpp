#include "filelist/TreeIntake.h"

#include "filelist/FileList.h"
#include "filelist/FolderScan.h"
#include "platform/EventPump.h"
#include "platform/PathSeparator.h"
#include "platform/PathUtils.h"

namespace gp {

void AppendFolderTree(FileList& list, const QString& folderItem, const TreeIntakeRules& rules, EventPump& pump)
{
    QStringList folders{folderItem};
    CollectSubfolders(folders, true, pump);
    for (const QString& item : folders) {
        const QString folder = item.chopped(1);  // its trailing separator
        for (const QString& name : ListMatchingFiles(folder, rules.pattern)) {
            if (name.startsWith(u'~'))
                continue;
            const QString path = JoinPath(folder, name);
            list.Append(rules.collapseRoot ? CollapseRootSeparator(path) : path);
        }
        pump.Poll();
    }
}

}  // namespace gp
