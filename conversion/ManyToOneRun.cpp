/*
 * Gathers every queued path, in queue order, into one input list, hands that list to a single
 * converter job with the delay and the many-to-one options, and turns what the job did into one
 * closing message. The steps pass their working values through the members: step 108 sets
 * outputPath_ and claim_, the loop fills fileList_, step 128 fills job_ or problem_, and step 132
 * fills result_ and written_. Steps 138 to 142 then read all of them. A check that fails before
 * converting leaves job_ empty, so the run falls through to the failure message that names
 * problem_.
 */
#include "conversion/ManyToOneRun.h"

#include "conversion/DelayRate.h"
#include "conversion/DescribedOptions.h"
#include "conversion/MovieName.h"
#include "conversion/OutputCheck.h"
#include "conversion/RunOptions.h"
#include "filelist/FileList.h"
#include "platform/FileSystem.h"
#include "platform/PointerState.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace gp {

namespace {

// How much of the converter's standard error a many-to-one failure shows.
constexpr int kReasonLines = 5;

}  // namespace

bool ManyToOneRun::Convert()
{
    // OutputWritten compares the file's identity from before the run with the one after, so a
    // movie already at that path is not taken for a new one.
    const FileIdentity before = IdentityOf(outputPath_);
    // This marks the start of converting, not of the run, so SlideCount's time-left estimate
    // counts only converting time.
    convertStartMs_ = run_.clock();
    result_ = RunProgram(job_.program, job_.arguments, job_.standardInput, [this](const QString& line) {
        const auto progress = ProgressOf(line);
        if (progress)
            SlideCount(progress->first, progress->second);
        // The callback answers whether the line was read as a progress line.
        return progress.has_value();
    });
    return OutputWritten(before, IdentityOf(outputPath_), result_);
}

void ManyToOneRun::SlideCount(int done, int total)
{
    // A total of 0 or less gives neither bar nor text, which also keeps the division below from
    // dividing by zero.
    if (total <= 0)
        return;
    // Clamped so a count past the total still shows 100; 37 of 150 gives about 24.7.
    run_.surface.setProgress(std::min(done, total) * 100.0 / total);
    //: On the progress bar while one movie is made: the inputs done, of how many.
    QString text = QCoreApplication::translate("Progress", "%L1 of %Ln slides", nullptr, total).arg(done);
    const QString left = TimeLeftText(run_.clock() - convertStartMs_, done, total);
    // With no estimate yet, the text stays the bare count.
    if (!left.isEmpty())
        //: On the progress bar, after the count: the time left.
        text += QCoreApplication::translate("Progress", ", %1").arg(left);
    ProgressText(text);
}

QString ManyToOneRun::SortConverterReport()
{
    const QSet<QString> inputs(fileList_.cbegin(), fileList_.cend());
    // Standard error lines that name a queued input make up the left-out list; when there are any,
    // only the other lines go to FailureReason.
    outcome_.leftOut = NamedInputs(result_.errorOutput, inputs);
    RunResult rest = result_;
    if (!outcome_.leftOut.isEmpty())
        rest.errorOutput = OtherLines(result_.errorOutput, inputs);
    return FailureReason(rest, job_.program, kReasonLines);
}

std::vector<NumberedStep> ManyToOneRun::Steps()
{
    // clang-format off
    return {
        // Nothing is converted when the folder cannot take the movie or
        // the movie is to be skipped.
        {108, [this] {
             const QString name = run_.options.MovieNameText();
             // A refused name jumps to 134 before any folder is touched, skipping the list and the
             // converter; step 142 then shows problem_.
             problem_ = MovieNameProblem(name);
             if (!problem_.isEmpty())
                 return 134;
             const QString wanted = ManyToOneOutputPath(OutputFolder(), name);
             // A false claim covers two cases: an unusable folder, which sets problem_, and an
             // existing file to be skipped, which sets claim_.existing. In either case nothing is
             // converted.
             if (!ClaimOutput(wanted))
                 return 134;
             // With a numbered claim, outcome_ records the wanted path as the output that was
             // kept.
             if (claim_.numbered)
                 outcome_.keptOutput = wanted;
             return kNextStep;
         }, {134}},
        {110, [this] { fileList_.clear(); return kNextStep; }},
        {112, [this] { n_ = run_.queue.Count(); i_ = 1; return i_ <= n_ ? kNextStep : 128; }, {128}},
        {116, [this] { Progress(i_); return kNextStep; }},
        {118, [this] { entryPath_ = run_.queue.PathAt(i_); return kNextStep; }},
        {120, [this] { fileList_ << entryPath_; return kNextStep; }},
        {126, [this] { return ++i_ <= n_ ? 116 : kNextStep; }, {116}},
        {128, [this] {
             // With three queued entries the loop from 116 to 126 has added three paths by now; an
             // empty queue jumps here straight from 112 with the list empty.
             outcome_.attempted = static_cast<int>(fileList_.size());
             // A delay the converter would refuse is named in the window's words.
             const std::optional<QString> still = StillSecondsText(run_.options.DelayText());
             // A refused delay sets problem_ and leaves job_ empty, so step 132 converts nothing
             // and step 138 picks 142.
             if (!still) {
                 problem_ = DelayProblemText();
                 return kNextStep;
             }
             job_ = ManyToOneJob(fileList_, *still,
                                 ConverterOptions(run_.options, ConversionMode::ManyToOne), outputPath_,
                                 run_.applicationFolder);
             return kNextStep;
         }},
        {132, [this] {
             // An empty program means step 128 planned no job.
             if (job_.program.isEmpty())
                 return kNextStep;
             const int files = static_cast<int>(fileList_.size());
             ProgressText(QCoreApplication::translate("Progress", "Making one movie of %Ln files", nullptr, files));
             // written_ stays false when Convert finds nothing written, which sends step 138 to
             // 142 unless a file is being skipped.
             written_ = Convert();
             return kNextStep;
         }},
        {134, [this] { run_.EndPointer(); return kNextStep; }},
        {136, [this] { run_.surface.setProgress(0); ProgressText({}); return kNextStep; }},
        {138, [this] { return written_ || !claim_.existing.isEmpty() ? 140 : 142; }, {140, 142}},
        {140, [this] {
             // This step is reached unwritten only when the claim found an existing file to skip,
             // and the message links to that file.
             if (!written_) {
                 Show(ManyToOneSkippedMessage(claim_.existing), claim_.existing, claim_.existing);
                 return kRunEndStep;
             }
             // Only its effect on outcome_.leftOut is used; the reason text is dropped because the
             // movie was written.
             SortConverterReport();
             outcome_.summary = SummaryLine(result_.output);
             Show(ManyToOneDoneMessage(outputPath_, outcome_), outputPath_, outputPath_);
             return kRunEndStep;
         }, {kRunEndStep}, kRunEndStep},
        {142, [this] {
             // A stopped run reports zero done of the attempted inputs instead of a failure
             // reason.
             if (Stopped()) {
                 Show(StoppedMessage(outcome_, 0, outcome_.attempted));
                 return kRunEndStep;
             }
             // A problem found before converting takes precedence over the converter's own report.
             const QString reason = problem_.isEmpty() ? SortConverterReport() : problem_;
             Show(ManyToOneFailedMessage(reason, outcome_));
             return kRunEndStep;
         }, {kRunEndStep}, kRunEndStep},
    };
    // clang-format on
}

}  // namespace gp
