#pragma once
// What the two modes of a run share: the values of one call of `Start` that
// exist before its mode is chosen (the stop ticket, the start time), and
// the base each mode's class builds on (progress, the result message,
// claiming output names). Each mode's class keeps only its own working
// values and gives its numbered steps.

#include "conversion/NumberedSteps.h"
#include "conversion/OutputFolderGate.h"
#include "conversion/OutputNames.h"
#include "conversion/RunClock.h"
#include "conversion/RunControl.h"
#include "conversion/RunMessages.h"
#include "conversion/RunSurface.h"
#include "platform/OutputFolder.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace gp {

class FileList;
class RunOptions;

// The step every run that found files ends at, whatever its mode.
inline constexpr int kRunEndStep = 172;

// One call of `Start`, as its common steps and its mode see it.
struct RunContext {
    FileList& queue;
    RunOptions& options;
    RunSurface& surface;
    const QString& applicationFolder;
    FolderAccess folders;
    RunControl* control;
    MillisecondClock clock;
    // From step 104: Stop reaches this run, and how long it has taken.
    std::optional<RunControl::Ticket> ticket = {};
    std::int64_t startMs = 0;

    // Step 104: the busy pointer, the stop ticket, the start time.
    void Begin();
    // Steps 172 and 174: the normal pointer, the bar at 0 and empty.
    void EndPointer();
    void EndProgress();
};

class ModeRun {
protected:
    explicit ModeRun(RunContext& run);

    // The bar at `position` of the queue as it stands now.
    void Progress(int position);
    void ProgressText(const QString& text);
    bool Stopped() const { return run_.ticket && run_.ticket->Stopped(); }
    // The result message, and a word to the desktop when the run took long.
    void Show(const QString& text, const QString& linkText = {}, const QString& target = {});
    // The output folder as typed, "~/" standing for the home folder.
    QString OutputFolder() const;
    // Where the output of the plan's `wanted` path goes, or false when
    // nothing is to be written: the folder cannot be used (problem_ says
    // why) or the file is there and is to be skipped (claim_.existing).
    bool ClaimOutput(const QString& wanted);

    RunContext& run_;
    OutputFolderGate gate_;
    OutputNames names_;
    OutputNames::Claim claim_;
    QString outputPath_;
    QString problem_;  // why the run stopped before converting everything
    RunOutcome outcome_;
};

}  // namespace gp
