#pragma once
// `Start`: converts the whole queue with the options as they stand at each
// step, shows the busy pointer and the progress, and ends with one message.
// Its steps are the few every run takes and those of its mode's class
// (ManyToOneRun, OneToOneRun).

#include "conversion/NumberedSteps.h"
#include "conversion/RunClock.h"
#include "conversion/RunSurface.h"
#include "platform/OutputFolder.h"

#include <QString>

#include <vector>

namespace gp {

class FileList;
class RunControl;
class RunOptions;

class ConversionRun {
public:
    // `applicationFolder` holds the converter; `folders` looks at and
    // creates output folders.
    ConversionRun(FileList& queue, RunOptions& options, RunSurface surface, QString applicationFolder,
                  FolderAccess folders = {})
        : queue_(queue), options_(options), surface_(std::move(surface)),
          applicationFolder_(std::move(applicationFolder)), folders_(folders) {}

    // The window's Stop command stops the runs through `control`.
    void SetControl(RunControl* control) { control_ = control; }
    // How many converters one to one keeps going at once; 0 (the default)
    // is one per processor core.
    void SetMaxConverters(int count) { maxConverters_ = count; }
    // For tests: the clock the estimate and the notification go by.
    void SetClock(MillisecondClock clock) { clock_ = std::move(clock); }

    // One run. Each call keeps its own working values, so a run started
    // inside another's wait (nothing is disabled meanwhile) leaves the outer
    // run intact.
    void Start();

    // The numbered steps of one run of `Start`, with fresh working values.
    std::vector<NumberedStep> StepTable();

private:
    FileList& queue_;
    RunOptions& options_;
    RunSurface surface_;
    QString applicationFolder_;
    FolderAccess folders_;
    RunControl* control_ = nullptr;
    int maxConverters_ = 0;
    MillisecondClock clock_;
};

}  // namespace gp
