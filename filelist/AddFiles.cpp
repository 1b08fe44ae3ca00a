#include "filelist/AddFiles.h"

#include "filelist/FileList.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/PathUtils.h"

#include <QCoreApplication>

namespace gp {

void AddFiles(FileList& list, Dialogs& dialogs)
{
    //: The title of the open-file dialog.
    const QString title = QCoreApplication::translate("AddFiles", "Add File(s) - Hold Ctrl to select multiple files");
    //: A kind of file the open-file dialog shows.
    const QString gifs = QCoreApplication::translate("AddFiles", "GIF Files");
    //: A kind of file the open-file dialog shows: every picture the converter reads.
    const QString pictures = QCoreApplication::translate("AddFiles", "Pictures");
    // GIF first and chosen; the converter reads the other pictures too.
    const QStringList chosen = dialogs.OpenFiles(title,
                                                 gifs + QStringLiteral(" (*.gif);;") + pictures
                                                     + QStringLiteral(" (*.gif *.png *.apng *.jpg *.jpeg *.webp)"));
    if (chosen.size() == 1) {
        list.Append(chosen.first());
        return;
    }
    for (const QString& file : chosen) {
        const QString path = CollapseRootSeparator(file);
        if (HasBadCharacters(path)) {
            //: Follows the file's path, which stands on the line above.
            dialogs.ShowMessage(path + QStringLiteral("\n\n")
                                + QCoreApplication::translate(
                                    "AddFiles", "was not added because it has bad characters in the filename."));
            continue;
        }
        list.Append(path);
    }
}

}  // namespace gp
