/*
 * Shows a path in Explorer, selecting the file when it is one, otherwise opening its folder
 * through the caller's opener.
 */
#include "platform/FileManager.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>
#include <shlobj.h>

namespace gp {

void ShowInFileManager(const QString& path, FolderOpener openFolder, const QString&)
{
    const QFileInfo file(path);
    if (file.isFile()) {
        // Explorer opens the folder with the movie selected.
        const std::wstring native = QDir::toNativeSeparators(file.absoluteFilePath()).toStdWString();
        if (PIDLIST_ABSOLUTE item = ILCreateFromPathW(native.c_str())) {
            const HRESULT shown = SHOpenFolderAndSelectItems(item, 0, nullptr, 0);
            ILFree(item);
            if (SUCCEEDED(shown))
                return;
        }
    }
    // Reached for folders and missing paths, and when Explorer could not select the file.
    openFolder(ExistingFolderOf(path));
}

}  // namespace gp
