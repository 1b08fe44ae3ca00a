#pragma once
// `PickFolder`: asks the user for one folder. Callers decide what to do with
// the answer, including whether to add a trailing separator.

#include <QCoreApplication>
#include <QString>

namespace gp {

class Dialogs;

// The prompt both callers (the output-folder button, add folder) show.
inline QString FolderPrompt()
{
    //: The title of the folder chooser.
    return QCoreApplication::translate("FolderPicker", "Please select folder:");
}

// The folder chooser of `dialogs` (modal to its owner, the main window) with
// `prompt` as its caption, opened at the user's home folder. The chosen
// folder without a trailing separator, except for the root, which keeps its
// own; empty text when cancelled.
QString PickFolder(Dialogs& dialogs, const QString& prompt);

}  // namespace gp
