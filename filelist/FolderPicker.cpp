#include "filelist/FolderPicker.h"

#include "platform/AppFolder.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"

namespace gp {

QString PickFolder(Dialogs& dialogs, const QString& prompt)
{
    // Choosers differ about trailing separators; callers rely on the rule.
    // They start among the user's own folders, not wherever the program
    // was started from.
    return WithoutTrailingSeparator(dialogs.ChooseFolder(prompt, HomeLocation()));
}

}  // namespace gp
