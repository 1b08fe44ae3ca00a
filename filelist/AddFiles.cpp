#include "filelist/AddFiles.h"

#include "filelist/FileList.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/PathUtils.h"

namespace gp {

void AddFiles(FileList& list, Dialogs& dialogs)
{
    // GIF first and chosen; the converter reads the other pictures too.
    const QStringList chosen =
        dialogs.OpenFiles(QStringLiteral("Add File(s) - Hold Ctrl to select multiple files"),
                          QStringLiteral("GIF Files (*.gif);;Pictures (*.gif *.png *.apng *.jpg *.jpeg *.webp)"));
    if (chosen.size() == 1) {
        list.Append(chosen.first());
        return;
    }
    for (const QString& file : chosen) {
        const QString path = CollapseRootSeparator(file);
        if (HasBadCharacters(path)) {
            dialogs.ShowMessage(path + QStringLiteral("\n\nwas not added because it has bad characters in the filename."));
            continue;
        }
        list.Append(path);
    }
}

}  // namespace gp
