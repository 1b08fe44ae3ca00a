#include "conversion/ConversionRun.h"

#include "conversion/ErrorReport.h"
#include "conversion/ManyToOneRun.h"
#include "conversion/ModeRun.h"
#include "conversion/OneToOneRun.h"
#include "conversion/RunMessages.h"
#include "conversion/RunOptions.h"
#include "filelist/FileList.h"
#include "platform/Dialogs.h"

#include <QThread>

#include <algorithm>
#include <memory>

namespace gp {

namespace {

// One call of `Start`: what it shares, and each mode with its own working
// values. Only the mode the options name at its step runs.
struct StartCall {
    StartCall(FileList& queue, RunOptions& options, RunSurface& surface, const QString& applicationFolder,
              FolderAccess folders, RunControl* control, MillisecondClock clock, int maxConverters)
        : run{queue, options, surface, applicationFolder, folders, control, std::move(clock)},
          manyToOne(run),
          oneToOne(run, maxConverters)
    {}
    RunContext run;
    ManyToOneRun manyToOne;
    OneToOneRun oneToOne;
};

}  // namespace

std::vector<NumberedStep> ConversionRun::StepTable()
{
    // The steps share one call's values, which live as long as any copy of
    // the table does.
    const auto call = std::make_shared<StartCall>(
        queue_, options_, surface_, applicationFolder_, folders_, control_, clock_ ? clock_ : SteadyClock(),
        maxConverters_ > 0 ? maxConverters_ : std::max(1, QThread::idealThreadCount()));
    RunContext* run = &call->run;
    const auto append = [](std::vector<NumberedStep>& table, std::vector<NumberedStep> steps) {
        std::move(steps.begin(), steps.end(), std::back_inserter(table));
    };
    // clang-format off
    std::vector<NumberedStep> table{
        {102, [run] { return run->queue.Count() == 0 ? 176 : kNextStep; }, {176}},
        {104, [run] { run->Begin(); return kNextStep; }},
        {106, [this] { return options_.Mode() == ConversionMode::ManyToOne ? kNextStep : 144; }, {144}},
    };
    append(table, call->manyToOne.Steps());
    // A new mode is one more class, and a jump to its steps here.
    table.push_back({144, [this] { return options_.Mode() == ConversionMode::OneToOne ? kNextStep : kRunEndStep; },
                     {kRunEndStep}});
    append(table, call->oneToOne.Steps());
    append(table, {
        // The end of every run that found files.
        {kRunEndStep, [run] { run->EndPointer(); return kNextStep; }},
        {174, [run] { run->EndProgress(); return kEndProcedure; }, {}, kEndProcedure},
        {176, [this] { surface_.dialogs.ShowMessage(NoFilesMessage(), AppTitle(), MessageIcon::None); return kEndProcedure; },
         {}, kEndProcedure},
    });
    // clang-format on
    for (NumberedStep& step : table)
        step.action = [call, action = std::move(step.action)] { return action(); };
    return table;
}

void ConversionRun::Start()
{
    RunNumberedSteps(StepTable(), OriginLabel(QStringLiteral("Start")), surface_.dialogs);
}

}  // namespace gp
