/*
 * Builds and runs the numbered steps of the output folder button. They pick a folder, stop when
 * the pick is empty, add a separator when the folder lacks one, and store the result in the run
 * options.
 */
#include "conversion/OutputFolderChoice.h"

#include "conversion/ErrorReport.h"
#include "conversion/NumberedSteps.h"
#include "conversion/RunOptions.h"
#include "filelist/FolderPicker.h"
#include "platform/PathSeparator.h"

#include <memory>

namespace gp {

std::vector<NumberedStep> PushButton2_ClickSteps(Dialogs& dialogs, RunOptions& options)
{
    // Shared by the step lambdas so the folder picked in step 100 reaches step 108; each call to
    // the builder makes a fresh one.
    const auto folder = std::make_shared<QString>();
    return {
        {100, [folder, &dialogs] { *folder = PickFolder(dialogs, FolderPrompt()); return kNextStep; }},
        // Cancelled: Text2 and the saved setting stay as they are.
        {102, [folder] { return folder->isEmpty() ? kEndProcedure : kNextStep; }},
        {104, [folder] { return folder->endsWith(Separator()) ? 108 : kNextStep; }, {108}},
        {106, [folder] { *folder += Separator(); return kNextStep; }},
        {108, [folder, &options] { options.SetOutputFolderText(*folder); return kEndProcedure; }, {}, kEndProcedure},
    };
}

void PushButton2_Click(Dialogs& dialogs, RunOptions& options)
{
    RunNumberedSteps(PushButton2_ClickSteps(dialogs, options), OriginLabel(QStringLiteral("PushButton2_Click")),
                     dialogs);
}

}  // namespace gp
