#include "conversion/ConversionRun.h"

#include "conversion/ConversionPlan.h"
#include "conversion/DelayRate.h"
#include "conversion/ErrorReport.h"
#include "conversion/NumberedSteps.h"
#include "conversion/OutputCheck.h"
#include "conversion/OutputFolderGate.h"
#include "conversion/OutputNames.h"
#include "conversion/RunMessages.h"
#include "conversion/RunOptions.h"
#include "filelist/FileList.h"
#include "platform/Dialogs.h"
#include "platform/PathUtils.h"
#include "platform/PointerState.h"
#include "platform/RuntimeError.h"

#include <QSet>

#include <memory>

namespace gp {

namespace {

// How much of the converter's standard error a many-to-one failure shows.
constexpr int kReasonLines = 5;

// The working values of one call of `Start` and its numbered steps.
class StartSteps {
public:
    StartSteps(FileList& queue, RunOptions& options, RunSurface& surface, const QString& applicationFolder,
               FolderAccess folders)
        : queue_(queue), options_(options), surface_(surface), applicationFolder_(applicationFolder),
          gate_(surface.dialogs, folders) {}

    std::vector<NumberedStep> Table();

private:
    void Progress(int i)
    {
        // Re-read on purpose: the queue may have changed during a wait.
        const int count = queue_.Count();
        if (count == 0)
            throw DivisionByZeroError();
        surface_.setProgress(i * 100.0 / count);
    }
    void Show(const QString& text) { surface_.dialogs.ShowMessage(text, AppTitle(), MessageIcon::None); }
    // The output folder as typed, "~/" standing for the home folder.
    QString OutputFolder() const { return ExpandHome(options_.OutputFolderText()); }
    // Where the output of the plan's `wanted` path goes, or false when
    // nothing is to be written: the folder cannot be used (problem_ says
    // why) or the file is there and is to be skipped (claim_.existing).
    bool ClaimOutput(const QString& wanted)
    {
        if (!gate_.Ready(FolderOf(wanted))) {
            problem_ = gate_.Problem();
            return false;
        }
        claim_ = names_.Take(wanted, options_.IfOutputExists());
        outputPath_ = claim_.path;
        return !outputPath_.isEmpty();
    }
    // Runs the job planned for the current output path and judges it.
    bool Convert()
    {
        const FileIdentity before = IdentityOf(outputPath_);
        result_ = RunProgram(job_.program, job_.arguments, kHiddenWindowStyle, job_.standardInput);
        return OutputWritten(before, IdentityOf(outputPath_), result_);
    }
    // A one-to-one entry that was read but not converted counts as failed.
    void EntryFailed(const QString& reason = {})
    {
        if (!entryJudged_)
            outcome_.failed.append({entryPath_, reason});
        entryJudged_ = true;
    }
    // The entry just read is not counted: the run stops before it.
    void EntryNotAttempted()
    {
        --outcome_.attempted;
        entryJudged_ = true;
    }
    // Many to one: the inputs the converter left out, and the rest of what
    // it said, for the failure message.
    QString SortConverterReport()
    {
        const QSet<QString> inputs(fileList_.cbegin(), fileList_.cend());
        outcome_.leftOut = NamedInputs(result_.errorOutput, inputs);
        RunResult rest = result_;
        if (!outcome_.leftOut.isEmpty())
            rest.errorOutput = OtherLines(result_.errorOutput, inputs);
        return FailureReason(rest, job_.program, kReasonLines);
    }

    FileList& queue_;
    RunOptions& options_;
    RunSurface& surface_;
    const QString& applicationFolder_;
    OutputFolderGate gate_;
    OutputNames names_;

    int i_ = 0;
    int n_ = 0;  // the loop bound, read once per loop
    QString outputPath_;
    OutputNames::Claim claim_;
    QString entryPath_;
    QStringList fileList_;
    ConversionJob job_;  // empty until planned
    RunResult result_;
    bool written_ = false;
    bool entryJudged_ = true;
    QString problem_;  // why the run stopped before converting everything
    RunOutcome outcome_;
};

std::vector<NumberedStep> StartSteps::Table()
{
    const auto skipEntry = [this] { EntryFailed(); };
    // clang-format off
    return {
        {102, [this] { return queue_.Count() == 0 ? 176 : kNextStep; }, {176}},
        {104, [this] { surface_.pointer.Set(Pointer::Busy); return kNextStep; }},
        // Many to one.
        {106, [this] { return options_.Mode() == ConversionMode::ManyToOne ? kNextStep : 144; }, {144}},
        // Nothing is converted when the folder cannot take the movie or
        // the movie is to be skipped.
        {108, [this] {
             const QString wanted = ManyToOneOutputPath(OutputFolder());
             if (!ClaimOutput(wanted))
                 return 134;
             if (claim_.numbered)
                 outcome_.keptOutput = wanted;
             return kNextStep;
         }, {134}},
        {110, [this] { fileList_.clear(); return kNextStep; }},
        {112, [this] { n_ = queue_.Count(); i_ = 1; return i_ <= n_ ? kNextStep : 128; }, {128}},
        {116, [this] { Progress(i_); return kNextStep; }},
        {118, [this] { entryPath_ = queue_.PathAt(i_); return kNextStep; }},
        {120, [this] { fileList_ << entryPath_; return kNextStep; }},
        {126, [this] { return ++i_ <= n_ ? 116 : kNextStep; }, {116}},
        {128, [this] {
             outcome_.attempted = static_cast<int>(fileList_.size());
             job_ = ManyToOneJob(fileList_, RateText(options_.DelayText()), outputPath_, applicationFolder_);
             return kNextStep;
         }},
        {132, [this] {
             if (!job_.program.isEmpty())
                 written_ = Convert();
             return kNextStep;
         }},
        {134, [this] { surface_.pointer.Set(Pointer::Default); return kNextStep; }},
        {136, [this] { surface_.setProgress(0); return kNextStep; }},
        {138, [this] { return written_ || !claim_.existing.isEmpty() ? 140 : 142; }, {140, 142}},
        {140, [this] {
             if (!written_) {
                 Show(ManyToOneSkippedMessage(claim_.existing));
                 return 172;
             }
             SortConverterReport();
             Show(ManyToOneDoneMessage(outputPath_, outcome_));
             return 172;
         }, {172}, 172},
        {142, [this] {
             const QString reason = problem_.isEmpty() ? SortConverterReport() : problem_;
             Show(ManyToOneFailedMessage(reason, outcome_));
             return 172;
         }, {172}, 172},
        // One to one: every entry is judged right after its own conversion.
        {144, [this] { return options_.Mode() == ConversionMode::OneToOne ? kNextStep : 172; }, {172}},
        {146, [this] { n_ = queue_.Count(); i_ = 1; return i_ <= n_ ? kNextStep : 166; }, {166}},
        // Entries removed during a wait are not read, converted or counted.
        {148, [this] {
             if (i_ > queue_.Count())
                 return 166;
             Progress(i_);
             return kNextStep;
         }, {166}},
        {150, [this] {
             entryPath_ = queue_.PathAt(i_);
             entryJudged_ = false;
             ++outcome_.attempted;
             return kNextStep;
         }, {}, 164},
        // A path without a file name has no base name: skipped and counted as failed.
        {156, [this] { OneToOneBaseName(entryPath_); return kNextStep; }, {}, 164, skipEntry},
        // An unusable folder ends the run here; an output that exists may
        // skip this entry.
        {158, [this] {
             if (ClaimOutput(OneToOneOutputPath(entryPath_, OutputFolder())))
                 return kNextStep;
             if (!problem_.isEmpty()) {
                 EntryNotAttempted();
                 return 166;
             }
             outcome_.skipped.append({entryPath_, GetFileName(claim_.existing) + QStringLiteral(" exists")});
             entryJudged_ = true;
             return 164;
         }, {164, 166}, 164, skipEntry},
        {160, [this] { job_ = OneToOneJob(entryPath_, outputPath_, applicationFolder_); return kNextStep; },
         {}, 164, skipEntry},
        // A converter that cannot be started is named once; nothing more is started.
        {162, [this] {
             if (Convert()) {
                 entryJudged_ = true;
                 if (claim_.numbered)
                     outcome_.renamed.append({entryPath_, QStringLiteral("as ") + GetFileName(outputPath_)});
             } else if (!result_.started) {
                 problem_ = FailureReason(result_, job_.program, 1);
                 EntryNotAttempted();
                 return 166;
             } else {
                 EntryFailed(FailureReason(result_, job_.program, 1, entryPath_));
             }
             return kNextStep;
         }, {166}, kNextStep, skipEntry},
        {164, [this] { return ++i_ <= n_ ? 148 : kNextStep; }, {148}},
        {166, [this] { return outcome_.attempted > 0 && outcome_.failed.isEmpty() && problem_.isEmpty() ? 168 : 170; },
         {168, 170}},
        {168, [this] { Show(OneToOneDoneMessage(options_.OutputFolderText(), outcome_)); return 172; }, {172}, 172},
        {170, [this] { Show(OneToOneFailedMessage(outcome_, problem_)); return kNextStep; }, {}, 172},
        // The end of every run that found files.
        {172, [this] { surface_.pointer.Set(Pointer::Default); return kNextStep; }},
        {174, [this] { surface_.setProgress(0); return kEndProcedure; }, {}, kEndProcedure},
        {176, [this] { Show(NoFilesMessage()); return kEndProcedure; }, {}, kEndProcedure},
    };
    // clang-format on
}

}  // namespace

std::vector<NumberedStep> ConversionRun::StepTable()
{
    // The steps share one set of working values, which lives as long as
    // any copy of the table does.
    const auto values = std::make_shared<StartSteps>(queue_, options_, surface_, applicationFolder_, folders_);
    std::vector<NumberedStep> table = values->Table();
    for (NumberedStep& step : table)
        step.action = [values, action = std::move(step.action)] { return action(); };
    return table;
}

void ConversionRun::Start()
{
    RunNumberedSteps(StepTable(), OriginLabel(QStringLiteral("Start")), surface_.dialogs);
}

}  // namespace gp
