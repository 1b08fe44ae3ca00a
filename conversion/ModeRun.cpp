/*
 * Starts and ends one call of Start and gives both mode runs their shared helpers. Begin sets the
 * busy pointer, the stop ticket and the start time, and EndPointer and EndProgress undo them. Show
 * drops the ticket before the last message, so Stop no longer reaches the run. ClaimOutput checks
 * the folder first and only then claims a name, leaving either problem_ or claim_ for the caller.
 */
#include "conversion/ModeRun.h"

#include "conversion/DescribedOptions.h"
#include "filelist/FileList.h"
#include "platform/Dialogs.h"
#include "platform/PathUtils.h"
#include "platform/PointerState.h"
#include "platform/RuntimeError.h"

namespace gp {

void RunContext::Begin()
{
    surface.pointer.Set(Pointer::Busy);
    // Without a control there is no ticket, and Stopped stays false for the whole run.
    if (control)
        ticket.emplace(*control);
    startMs = clock();
}

void RunContext::EndPointer() { surface.pointer.Set(Pointer::Default); }

void RunContext::EndProgress()
{
    surface.setProgress(0);
    if (surface.setProgressText)
        surface.setProgressText({});
    ticket.reset();
}

ModeRun::ModeRun(RunContext& run) : run_(run), gate_(run.surface.dialogs, run.folders) {}

void ModeRun::Progress(int position)
{
    // Re-read on purpose: the queue may have changed during a wait.
    const int count = run_.queue.Count();
    // With 4 queued, position 2 gives 50.
    if (count == 0)
        throw DivisionByZeroError();
    run_.surface.setProgress(position * 100.0 / count);
}

void ModeRun::ProgressText(const QString& text)
{
    if (run_.surface.setProgressText)
        run_.surface.setProgressText(text);
}

void ModeRun::Show(const QString& text, const QString& linkText, const QString& target)
{
    // Every converter has ended by now: Stop must not stand beside the
    // run's last word.
    run_.ticket.reset();
    if (run_.surface.announce && run_.clock() - run_.startMs >= kAnnounceAfterMs) {
        // The text before the first empty line is the announcement's first part and the rest is
        // its second; with no empty line, left(-1) gives the whole text and the second part is
        // empty.
        const qsizetype gap = text.indexOf(QStringLiteral("\n\n"));
        run_.surface.announce(text.left(gap), gap < 0 ? QString() : text.mid(gap + 2));
    }
    if (linkText.isEmpty())
        run_.surface.dialogs.ShowMessage(text, AppTitle(), MessageIcon::None);
    else
        run_.surface.dialogs.ShowMessageWithLink(text, linkText, target);
}

QString ModeRun::OutputFolder() const { return ExpandHome(run_.options.OutputFolderText()); }

bool ModeRun::ClaimOutput(const QString& wanted)
{
    if (!gate_.Ready(FolderOf(wanted))) {
        problem_ = gate_.Problem();
        return false;
    }
    claim_ = names_.Take(wanted, IfOutputExists(run_.options));
    outputPath_ = claim_.path;
    // An empty claimed path means nothing is to be written.
    return !outputPath_.isEmpty();
}

}  // namespace gp
