#pragma once
// `Start`: converts the whole queue with the options as they stand at each
// step, shows the busy pointer and the progress, and ends with one message.

#include "conversion/NumberedSteps.h"
#include "conversion/RunSurface.h"
#include "platform/OutputFolder.h"

#include <QString>

#include <vector>

namespace gp {

class FileList;
class RunOptions;

class ConversionRun {
public:
    // `applicationFolder` holds the converter; `folders` looks at and
    // creates output folders.
    ConversionRun(FileList& queue, RunOptions& options, RunSurface surface, QString applicationFolder,
                  FolderAccess folders = {})
        : queue_(queue), options_(options), surface_(std::move(surface)),
          applicationFolder_(std::move(applicationFolder)), folders_(folders) {}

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
};

}  // namespace gp
