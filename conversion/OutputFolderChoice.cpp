#include "conversion/OutputFolderChoice.h"

#include "conversion/ErrorReport.h"
#include "conversion/NumberedSteps.h"
#include "conversion/RunOptions.h"
#include "filelist/FolderPicker.h"
#include "platform/PathSeparator.h"

namespace gp {

void PushButton2_Click(Dialogs& dialogs, RunOptions& options)
{
    QString folder;
    RunNumberedSteps(
        {
            {100, [&] { folder = PickFolder(dialogs, FolderPrompt()); return kNextStep; }},
            // Cancelled: Text2 and the saved setting stay as they are.
            {102, [&] { return folder.isEmpty() ? kEndProcedure : kNextStep; }},
            {104, [&] { return folder.endsWith(Separator()) ? 108 : kNextStep; }},
            {106, [&] { folder += Separator(); return kNextStep; }},
            {108, [&] { options.SetOutputFolderText(folder); return kEndProcedure; }, kEndProcedure},
        },
        OriginLabel(QStringLiteral("PushButton2_Click")), dialogs);
}

}  // namespace gp
