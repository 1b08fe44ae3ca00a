#include "filelist/DropIntake.h"

#include "filelist/FileList.h"
#include "filelist/TreeIntake.h"
#include "platform/EventPump.h"
#include "platform/FileTree.h"
#include "platform/PathSeparator.h"
#include "platform/PathUtils.h"

#include <QMimeData>
#include <QUrl>

namespace gp {

namespace {

// A hidden folder is not listed by the folder walk's own rules either, so it
// counts as a plain entry.
bool IsWalkableFolder(const QString& path)
{
    const FileTree& tree = RealFileTree();
    return tree.IsFolder(path) && !tree.IsHidden(path);
}

}  // namespace

QStringList DroppedPaths(const QMimeData& data)
{
    if (!data.hasUrls())
        return {};
    QStringList paths;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            return {};
        QString path = NativeSeparators(url.toLocalFile());
        if (path.size() > 1 && path.endsWith(Separator()))
            path.chop(1);  // a folder comes without its trailing separator
        paths << path;
    }
    return paths;
}

Qt::DropAction SafeDropAction(Qt::DropActions offered)
{
    if (offered & Qt::CopyAction)
        return Qt::CopyAction;
    if (offered & Qt::LinkAction)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

void DropPaths(FileList& list, const QStringList& paths, EventPump& pump)
{
    for (const QString& path : paths) {
        if (IsWalkableFolder(path))
            AppendFolderTree(list, path + Separator(), {{QStringLiteral("*.*")}, false}, pump);
        else
            list.Append(path);
    }
}

}  // namespace gp
