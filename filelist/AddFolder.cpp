#include "filelist/AddFolder.h"

#include "filelist/ExtensionAnswer.h"
#include "filelist/FolderPicker.h"
#include "filelist/TreeIntake.h"
#include "platform/Dialogs.h"
#include "platform/PathSeparator.h"
#include "platform/PointerState.h"

#include <QCoreApplication>

namespace gp {

namespace {

// The default pointer comes back however the walk ends.
class BusyPointer {
public:
    explicit BusyPointer(PointerState& pointer) : pointer_(pointer) { pointer_.Set(Pointer::Busy); }
    ~BusyPointer() { pointer_.Set(Pointer::Default); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    PointerState& pointer_;
};

}  // namespace

void AddFolder(FileList& list, Dialogs& dialogs, PointerState& pointer, EventPump& pump)
{
    const QString extension = dialogs.InputBox(
        //: The box that asks which files of a folder tree to add. The examples * txt doc are what the user types.
        QCoreApplication::translate("AddFolder",
                                    "Enter file extension to load:\n\n(* for all files, txt for all txt "
                                    "files, doc for all doc files, etc.)"),
        AppTitle(), QStringLiteral("gif"));
    if (extension.isEmpty())
        return;
    const QString folder = PickFolder(dialogs, FolderPrompt());
    if (folder.isEmpty())
        return;
    const QStringList patterns = ExtensionPatterns(extension);
    int found = 0;
    {
        const BusyPointer busy(pointer);
        found = AppendFolderTree(list, folder + Separator(), {patterns, true}, pump);
    }
    if (found == 0)
        dialogs.ShowMessage(NothingFoundMessage(patterns, folder));
}

}  // namespace gp
