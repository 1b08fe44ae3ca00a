#pragma once
// Showing a file the program wrote: in the desktop's file manager, selected
// in its folder (org.freedesktop.FileManager1 on D-Bus, Explorer through
// SHOpenFolderAndSelectItems on Windows), or at least its
// folder opened, since most desktops have no program that opens a movie.

#include <QString>

#include <functional>

namespace gp {

// Opens a folder with the user's file manager; false when the desktop
// refused.
using FolderOpener = std::function<bool(const QString& folder)>;

// `path` when it is a folder, else the folder that holds it; for one that
// is gone, the nearest folder above it that is still there.
QString ExistingFolderOf(const QString& path);

// The folder through QDesktopServices.
bool OpenFolderWithDesktop(const QString& folder);

// Shows `path`: a file that exists is selected in its folder by the file
// manager's ShowItems; a folder, a missing file, or a desktop where no file
// manager answers gets `openFolder` with the folder (for a missing one, the
// nearest that exists). Returns at once: the file manager's answer arrives
// in the event loop. `busAddress` names a bus other than the session's
// (tests start their own).
void ShowInFileManager(const QString& path, FolderOpener openFolder = OpenFolderWithDesktop,
                       const QString& busAddress = {});

}  // namespace gp
