#include "conversion/ConversionRun.h"

#include "conversion/ConversionPlan.h"
#include "conversion/ErrorReport.h"
#include "conversion/NumberedSteps.h"
#include "conversion/OutputCheck.h"
#include "conversion/RunMessages.h"
#include "conversion/RunOptions.h"
#include "filelist/FileList.h"
#include "platform/Dialogs.h"
#include "platform/PointerState.h"
#include "platform/RuntimeError.h"

#include <memory>

namespace gp {

namespace {

// How much of the converter's standard error a many-to-one failure shows.
constexpr int kReasonLines = 5;

// The working values of one call of `Start` and its numbered steps.
class StartSteps {
public:
    StartSteps(FileList& queue, RunOptions& options, RunSurface& surface, const QString& applicationFolder)
        : queue_(queue), options_(options), surface_(surface), applicationFolder_(applicationFolder) {}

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
            failed_.append({entryPath_, reason});
        entryJudged_ = true;
    }

    FileList& queue_;
    RunOptions& options_;
    RunSurface& surface_;
    const QString& applicationFolder_;

    int i_ = 0;
    int n_ = 0;  // the loop bound, read once per loop
    QString outputFolder_;
    QString outputPath_;
    QString entryPath_;
    QStringList fileList_;
    ConversionJob job_;  // empty until planned
    RunResult result_;
    bool written_ = false;
    bool entryJudged_ = true;
    int attempted_ = 0;
    QList<FailedEntry> failed_;
};

std::vector<NumberedStep> StartSteps::Table()
{
    const auto skipEntry = [this] { EntryFailed(); };
    return {
        {102, [this] { return queue_.Count() == 0 ? 176 : kNextStep; }, {176}},
        {104, [this] { surface_.pointer.Set(Pointer::Busy); return kNextStep; }},
        // Many to one.
        {106, [this] { return options_.ManyToOneSelected() ? kNextStep : 144; }, {144}},
        {108, [this] {
             outputFolder_ = options_.OutputFolderText();
             outputPath_ = ManyToOneOutputPath(outputFolder_);
             return kNextStep;
         }},
        {110, [this] { fileList_.clear(); return kNextStep; }},
        {112, [this] { n_ = queue_.Count(); i_ = 1; return i_ <= n_ ? kNextStep : 128; }, {128}},
        {116, [this] { Progress(i_); return kNextStep; }},
        {118, [this] { entryPath_ = queue_.PathAt(i_); return kNextStep; }},
        {120, [this] { fileList_ << entryPath_; return kNextStep; }},
        {126, [this] { return ++i_ <= n_ ? 116 : kNextStep; }, {116}},
        {128, [this] {
             job_ = PlanManyToOne(fileList_, options_.DelayText(), outputFolder_, applicationFolder_);
             return kNextStep;
         }},
        {132, [this] { written_ = Convert(); return kNextStep; }},
        {134, [this] { surface_.pointer.Set(Pointer::Default); return kNextStep; }},
        {136, [this] { surface_.setProgress(0); return kNextStep; }},
        {138, [this] { return written_ ? 140 : 142; }, {140, 142}},
        {140, [this] { Show(ManyToOneDoneMessage(outputPath_)); return 172; }, {172}, 172},
        {142, [this] {
             Show(ManyToOneFailedMessage(FailureReason(result_, job_.program, kReasonLines)));
             return 172;
         }, {172}, 172},
        // One to one: every entry is judged right after its own conversion.
        {144, [this] { return options_.OneToOneSelected() ? kNextStep : 172; }, {172}},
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
             ++attempted_;
             return kNextStep;
         }, {}, 164},
        // A path without any "." has no base name: skipped and counted as failed.
        {156, [this] { OneToOneBaseName(entryPath_); return kNextStep; }, {}, 164, skipEntry},
        {158, [this] {
             outputFolder_ = options_.OutputFolderText();
             outputPath_ = OneToOneOutputPath(entryPath_, outputFolder_);
             return kNextStep;
         }, {}, 164, skipEntry},
        {160, [this] { job_ = PlanOneToOne(entryPath_, outputFolder_, applicationFolder_); return kNextStep; },
         {}, 164, skipEntry},
        {162, [this] {
             if (Convert())
                 entryJudged_ = true;
             else
                 EntryFailed(FailureReason(result_, job_.program, 1, entryPath_));
             return kNextStep;
         }, {}, kNextStep, skipEntry},
        {164, [this] { return ++i_ <= n_ ? 148 : kNextStep; }, {148}},
        {166, [this] { return attempted_ > 0 && failed_.isEmpty() ? 168 : 170; }, {168, 170}},
        {168, [this] { Show(OneToOneDoneMessage(options_.OutputFolderText())); return 172; }, {172}, 172},
        {170, [this] { Show(OneToOneFailedMessage(failed_, attempted_)); return kNextStep; }, {}, 172},
        // The end of every run that found files.
        {172, [this] { surface_.pointer.Set(Pointer::Default); return kNextStep; }},
        {174, [this] { surface_.setProgress(0); return kEndProcedure; }, {}, kEndProcedure},
        {176, [this] { Show(NoFilesMessage()); return kEndProcedure; }, {}, kEndProcedure},
    };
}

}  // namespace

std::vector<NumberedStep> ConversionRun::StepTable()
{
    // The steps share one set of working values, which lives as long as
    // any copy of the table does.
    const auto values = std::make_shared<StartSteps>(queue_, options_, surface_, applicationFolder_);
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
