#pragma once
// Many to one: the whole queue, in queue order, becomes one slideshow. Its
// steps (108 to 142) build the list of inputs, run one converter and judge
// the movie it wrote.

#include "conversion/ConversionPlan.h"
#include "conversion/ModeRun.h"
#include "platform/ProcessRunner.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace gp {

class ManyToOneRun : public ModeRun {
public:
    explicit ManyToOneRun(RunContext& run) : ModeRun(run) {}

    // Steps 108 to 142; each ends at `kRunEndStep` or jumps there.
    std::vector<NumberedStep> Steps();

private:
    // Runs the job and judges it.
    bool Convert();
    // "37 of 150 slides", and once it can be told, the time left.
    void SlideCount(int done, int total);
    // The inputs the converter left out, and the rest of what it said, for
    // the failure message.
    QString SortConverterReport();

    int i_ = 0;
    int n_ = 0;  // the loop bound, read once
    QString entryPath_;
    QStringList fileList_;
    ConversionJob job_;  // empty until planned
    RunResult result_;
    bool written_ = false;
    std::int64_t convertStartMs_ = 0;
};

}  // namespace gp
