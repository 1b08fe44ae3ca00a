#include "conversion/ConversionRun.h"

#include "conversion/ConversionPlan.h"
#include "conversion/DelayRate.h"
#include "conversion/ErrorReport.h"
#include "conversion/NumberedSteps.h"
#include "conversion/OutputCheck.h"
#include "conversion/OutputFolderGate.h"
#include "conversion/OutputNames.h"
#include "conversion/RunControl.h"
#include "conversion/RunMessages.h"
#include "conversion/RunOptions.h"
#include "filelist/FileList.h"
#include "platform/Dialogs.h"
#include "platform/PathUtils.h"
#include "platform/PointerState.h"
#include "platform/RuntimeError.h"
#include "platform/StartedProgram.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <memory>
#include <optional>

namespace gp {

namespace {

// How much of the converter's standard error a many-to-one failure shows.
constexpr int kReasonLines = 5;

// A one-to-one entry whose converter runs; it is judged when it ends.
struct Converting {
    int position;
    QString entryPath;
    QString outputPath;
    bool numbered;
    FileIdentity before;
    QString program;
    std::unique_ptr<StartedProgram> converter;
};

void SortByPosition(QList<EntryNote>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const EntryNote& a, const EntryNote& b) { return a.position < b.position; });
}

// The working values of one call of `Start` and its numbered steps.
class StartSteps {
public:
    StartSteps(FileList& queue, RunOptions& options, RunSurface& surface, const QString& applicationFolder,
               FolderAccess folders, RunControl* control, int maxConverters, MillisecondClock clock)
        : queue_(queue), options_(options), surface_(surface), applicationFolder_(applicationFolder),
          gate_(surface.dialogs, folders), control_(control),
          maxConverters_(maxConverters > 0 ? maxConverters : std::max(1, QThread::idealThreadCount())),
          clock_(clock ? std::move(clock) : SteadyClock()) {}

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
    void ProgressText(const QString& text)
    {
        if (surface_.setProgressText)
            surface_.setProgressText(text);
    }
    // "37 of 324", and once it can be told, the time left.
    void CountText()
    {
        const int count = queue_.Count();
        const QString left = TimeLeftText(clock_() - startMs_, finished_, count);
        //: On the progress bar: the file being converted, of how many.
        QString text = QCoreApplication::translate("Progress", "%L1 of %L2").arg(lastStarted_).arg(count);
        if (!left.isEmpty())
            //: On the progress bar, after the count: the time left.
            text += QCoreApplication::translate("Progress", ", %1").arg(left);
        ProgressText(text);
    }
    bool Stopped() const { return ticket_ && ticket_->Stopped(); }
    // The result message, and a word to the desktop when the run took long.
    void Show(const QString& text, const QString& linkText = {}, const QString& target = {})
    {
        // Every converter has ended by now: Stop must not stand beside the
        // run's last word.
        ticket_.reset();
        if (surface_.announce && clock_() - startMs_ >= kAnnounceAfterMs) {
            const qsizetype gap = text.indexOf(QStringLiteral("\n\n"));
            surface_.announce(text.left(gap), gap < 0 ? QString() : text.mid(gap + 2));
        }
        if (linkText.isEmpty())
            surface_.dialogs.ShowMessage(text, AppTitle(), MessageIcon::None);
        else
            surface_.dialogs.ShowMessageWithLink(text, linkText, target);
    }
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
    // Many to one: runs the job and judges it.
    bool Convert()
    {
        const FileIdentity before = IdentityOf(outputPath_);
        result_ = RunProgram(job_.program, job_.arguments, kHiddenWindowStyle, job_.standardInput);
        return OutputWritten(before, IdentityOf(outputPath_), result_);
    }
    // One to one: starts the job of the current entry; false when the
    // converter cannot be started at all.
    bool StartEntry()
    {
        Converting entry{i_, entryPath_, outputPath_, claim_.numbered, IdentityOf(outputPath_), job_.program,
                         std::make_unique<StartedProgram>(job_.program, job_.arguments)};
        if (!entry.converter->Started()) {
            problem_ = FailureReason(entry.converter->Result(), job_.program, 1);
            return false;
        }
        converting_.push_back(std::move(entry));
        entryJudged_ = true;  // when its converter ends
        return true;
    }
    // Waits until one converter has ended, and judges every one that has.
    void WaitAndJudge()
    {
        std::vector<StartedProgram*> programs;
        for (const Converting& c : converting_)
            programs.push_back(c.converter.get());
        WaitForAny(programs);
        for (auto it = converting_.begin(); it != converting_.end();) {
            if (it->converter->Running()) {
                ++it;
                continue;
            }
            Judge(*it);
            it = converting_.erase(it);
        }
        if (!Stopped())
            CountText();
    }
    void Judge(Converting& c)
    {
        const RunResult& result = c.converter->Result();
        ++finished_;
        if (OutputWritten(c.before, IdentityOf(c.outputPath), result)) {
            ++converted_;
            if (c.numbered)
                //: Beside a file in the final message: the name its movie was saved as.
                outcome_.renamed.append(
                    {c.entryPath, QCoreApplication::translate("RunMessages", "as %1").arg(GetFileName(c.outputPath)),
                     c.position});
        } else if (!Stopped()) {  // one the stop ended is not a failure
            outcome_.failed.append({c.entryPath, FailureReason(result, c.program, 1, c.entryPath), c.position});
        }
    }
    // A one-to-one entry that was read but not converted counts as failed.
    void EntryFailed(const QString& reason = {})
    {
        if (!entryJudged_)
            outcome_.failed.append({entryPath_, reason, i_});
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
    RunControl* control_;
    const int maxConverters_;
    MillisecondClock clock_;
    std::optional<RunControl::Ticket> ticket_;
    std::int64_t startMs_ = 0;

    int i_ = 0;
    int n_ = 0;  // the loop bound, read once per loop
    int lastStarted_ = 0;  // the entry the bar counts
    QString outputPath_;
    OutputNames::Claim claim_;
    QString entryPath_;
    QStringList fileList_;
    ConversionJob job_;  // empty until planned
    RunResult result_;
    bool written_ = false;
    bool entryJudged_ = true;
    std::vector<Converting> converting_;
    int finished_ = 0;   // one to one: entries whose converter has ended
    int converted_ = 0;  // ... and wrote their output
    QString problem_;    // why the run stopped before converting everything
    RunOutcome outcome_;
};

std::vector<NumberedStep> StartSteps::Table()
{
    const auto skipEntry = [this] { EntryFailed(); };
    // clang-format off
    return {
        {102, [this] { return queue_.Count() == 0 ? 176 : kNextStep; }, {176}},
        {104, [this] {
             surface_.pointer.Set(Pointer::Busy);
             if (control_)
                 ticket_.emplace(*control_);
             startMs_ = clock_();
             return kNextStep;
         }},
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
             job_ = ManyToOneJob(fileList_, StillSecondsText(options_.DelayText()), options_.Slides(), outputPath_,
                                 applicationFolder_);
             return kNextStep;
         }},
        {132, [this] {
             if (job_.program.isEmpty())
                 return kNextStep;
             const int files = static_cast<int>(fileList_.size());
             ProgressText(QCoreApplication::translate("Progress", "Making one movie of %Ln files", nullptr, files));
             written_ = Convert();
             return kNextStep;
         }},
        {134, [this] { surface_.pointer.Set(Pointer::Default); return kNextStep; }},
        {136, [this] { surface_.setProgress(0); ProgressText({}); return kNextStep; }},
        {138, [this] { return written_ || !claim_.existing.isEmpty() ? 140 : 142; }, {140, 142}},
        {140, [this] {
             if (!written_) {
                 Show(ManyToOneSkippedMessage(claim_.existing), claim_.existing, claim_.existing);
                 return 172;
             }
             SortConverterReport();
             outcome_.summary = SummaryLine(result_.output);
             Show(ManyToOneDoneMessage(outputPath_, outcome_), outputPath_, outputPath_);
             return 172;
         }, {172}, 172},
        {142, [this] {
             if (Stopped()) {
                 Show(StoppedMessage(outcome_, 0, outcome_.attempted));
                 return 172;
             }
             const QString reason = problem_.isEmpty() ? SortConverterReport() : problem_;
             Show(ManyToOneFailedMessage(reason, outcome_));
             return 172;
         }, {172}, 172},
        // One to one: every entry is judged by its own output when its
        // converter ends; several converters run at once.
        {144, [this] { return options_.Mode() == ConversionMode::OneToOne ? kNextStep : 172; }, {172}},
        {146, [this] { n_ = queue_.Count(); i_ = 1; return i_ <= n_ ? kNextStep : 166; }, {166}},
        // Entries removed during a wait are not read, converted or counted;
        // after a stop, nothing more starts.
        {148, [this] {
             if (Stopped() || i_ > queue_.Count())
                 return 166;
             Progress(i_);
             lastStarted_ = i_;
             CountText();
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
             //: Beside a file in the final message: the output file that made the run skip it.
             outcome_.skipped.append(
                 {entryPath_, QCoreApplication::translate("RunMessages", "%1 exists").arg(GetFileName(claim_.existing)),
                  i_});
             entryJudged_ = true;
             return 164;
         }, {164, 166}, 164, skipEntry},
        {160, [this] { job_ = OneToOneJob(entryPath_, outputPath_, applicationFolder_); return kNextStep; },
         {}, 164, skipEntry},
        // A converter that cannot be started is named once; nothing more is
        // started. With every converter busy, the next entry waits for one.
        {162, [this] {
             if (!StartEntry()) {
                 EntryNotAttempted();
                 return 166;
             }
             while (static_cast<int>(converting_.size()) >= maxConverters_)
                 WaitAndJudge();
             return kNextStep;
         }, {166}, kNextStep, skipEntry},
        {164, [this] { return ++i_ <= n_ ? 148 : kNextStep; }, {148}},
        {166, [this] {
             while (!converting_.empty())
                 WaitAndJudge();
             SortByPosition(outcome_.failed);
             SortByPosition(outcome_.renamed);
             const bool done = !Stopped() && outcome_.attempted > 0 && outcome_.failed.isEmpty() && problem_.isEmpty();
             return done ? 168 : 170;
         }, {168, 170}},
        {168, [this] {
             const QString folder = options_.OutputFolderText();
             Show(OneToOneDoneMessage(folder, outcome_), folder, ExpandHome(folder));
             return 172;
         }, {172}, 172},
        {170, [this] {
             Show(Stopped() ? StoppedMessage(outcome_, converted_, n_) : OneToOneFailedMessage(outcome_, problem_));
             return kNextStep;
         }, {}, 172},
        // The end of every run that found files.
        {172, [this] { surface_.pointer.Set(Pointer::Default); return kNextStep; }},
        {174, [this] {
             surface_.setProgress(0);
             ProgressText({});
             ticket_.reset();
             return kEndProcedure;
         }, {}, kEndProcedure},
        {176, [this] { Show(NoFilesMessage()); return kEndProcedure; }, {}, kEndProcedure},
    };
    // clang-format on
}

}  // namespace

std::vector<NumberedStep> ConversionRun::StepTable()
{
    // The steps share one set of working values, which lives as long as
    // any copy of the table does.
    const auto values = std::make_shared<StartSteps>(queue_, options_, surface_, applicationFolder_, folders_,
                                                     control_, maxConverters_, clock_);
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
