#include "conversion/OneToOneRun.h"

#include "conversion/DescribedOptions.h"
#include "conversion/OutputCheck.h"
#include "conversion/RunOptions.h"
#include "platform/PathUtils.h"
#include "platform/StartedProgram.h"

#include <QCoreApplication>

#include <algorithm>

namespace gp {

namespace {

void SortByOrder(QList<EntryNote>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const EntryNote& a, const EntryNote& b) { return a.position < b.position; });
}

}  // namespace

OneToOneRun::OneToOneRun(RunContext& run, int maxConverters) : ModeRun(run), maxConverters_(maxConverters) {}

OneToOneRun::~OneToOneRun() = default;

int OneToOneRun::NextPosition()
{
    // Entries never change places (reordering exchanges their texts) and
    // new ones come at the end, so every entry not read yet follows the
    // last one read that is still queued.
    while (!read_.empty()) {
        if (const int position = run_.queue.PositionOf(read_.back()); position > 0)
            return position + 1;
        read_.pop_back();
    }
    return 1;
}

int OneToOneRun::Total() { return outcome_.attempted + std::max(0, run_.queue.Count() - NextPosition() + 1); }

// "37 of 324", and once it can be told, the time left.
void OneToOneRun::CountText()
{
    const int count = run_.queue.Count();
    const QString left = TimeLeftText(run_.clock() - run_.startMs, finished_, count);
    //: On the progress bar: the file being converted, of how many.
    QString text = QCoreApplication::translate("Progress", "%L1 of %L2").arg(lastStarted_).arg(count);
    if (!left.isEmpty())
        //: On the progress bar, after the count: the time left.
        text += QCoreApplication::translate("Progress", ", %1").arg(left);
    ProgressText(text);
}

// Starts the job of the current entry; false when the converter cannot be
// started at all.
bool OneToOneRun::StartEntry()
{
    Converting entry{ordinal_,
                     entryPath_,
                     outputPath_,
                     claim_.numbered,
                     IdentityOf(outputPath_),
                     job_.program,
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
void OneToOneRun::WaitAndJudge()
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

void OneToOneRun::Judge(Converting& c)
{
    const RunResult& result = c.converter->Result();
    ++finished_;
    if (OutputWritten(c.before, IdentityOf(c.outputPath), result)) {
        ++converted_;
        if (c.numbered)
            //: Beside a file in the final message: the name its movie was saved as.
            outcome_.renamed.append(
                {c.entryPath, QCoreApplication::translate("RunMessages", "as %1").arg(GetFileName(c.outputPath)),
                 c.ordinal});
    } else if (!Stopped()) {  // one the stop ended is not a failure
        outcome_.failed.append({c.entryPath, FailureReason(result, c.program, 1, c.entryPath), c.ordinal});
    }
}

// An entry that was read but not converted counts as failed.
void OneToOneRun::EntryFailed(const QString& reason)
{
    if (!entryJudged_)
        outcome_.failed.append({entryPath_, reason, ordinal_});
    entryJudged_ = true;
}

// The entry just read is not counted: the run stops before it.
void OneToOneRun::EntryNotAttempted()
{
    --outcome_.attempted;
    entryJudged_ = true;
}

std::vector<NumberedStep> OneToOneRun::Steps()
{
    const auto skipEntry = [this] { EntryFailed(); };
    // clang-format off
    return {
        // The queue as it stands: entries added meanwhile are converted too.
        {146, [this] { position_ = NextPosition(); return position_ <= run_.queue.Count() ? kNextStep : 166; }, {166}},
        // Entries removed during a wait are not read, converted or counted;
        // after a stop, nothing more starts.
        {148, [this] {
             if (Stopped() || position_ > run_.queue.Count())
                 return 166;
             Progress(position_);
             lastStarted_ = position_;
             CountText();
             return kNextStep;
         }, {166}},
        {150, [this] {
             entryPath_ = run_.queue.PathAt(position_);
             read_.push_back(run_.queue.EntryAt(position_));
             ++ordinal_;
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
                  ordinal_});
             entryJudged_ = true;
             return 164;
         }, {164, 166}, 164, skipEntry},
        {160, [this] {
             job_ = OneToOneJob(entryPath_, outputPath_, run_.applicationFolder,
                                ConverterOptions(run_.options, ConversionMode::OneToOne));
             return kNextStep;
         }, {}, 164, skipEntry},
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
        {164, [this] { position_ = NextPosition(); return position_ <= run_.queue.Count() ? 148 : kNextStep; }, {148}},
        {166, [this] {
             while (!converting_.empty())
                 WaitAndJudge();
             SortByOrder(outcome_.failed);
             SortByOrder(outcome_.renamed);
             const bool done = !Stopped() && outcome_.attempted > 0 && outcome_.failed.isEmpty() && problem_.isEmpty();
             return done ? 168 : 170;
         }, {168, 170}},
        {168, [this] {
             const QString folder = run_.options.OutputFolderText();
             Show(OneToOneDoneMessage(folder, outcome_), folder, ExpandHome(folder));
             return kRunEndStep;
         }, {kRunEndStep}, kRunEndStep},
        {170, [this] {
             Show(Stopped() ? StoppedMessage(outcome_, converted_, Total()) : OneToOneFailedMessage(outcome_, problem_));
             return kRunEndStep;
         }, {kRunEndStep}, kRunEndStep},
    };
    // clang-format on
}

}  // namespace gp
