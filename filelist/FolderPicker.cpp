#include "filelist/FolderPicker.h"

#include "platform/AppFolder.h"
#include "platform/Dialogs.h"

namespace gp {

QString PickFolder(Dialogs& dialogs, const QString& prompt)
{
    // Choosers differ about trailing separators; callers rely on the rule.
    return WithoutTrailingSeparator(dialogs.ChooseFolder(prompt));
}

}  // namespace gp
