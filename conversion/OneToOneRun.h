#pragma once
// One to one: a movie per queued file. Its steps (146 to 170) walk the
// queue entry by entry as it stands, keep several converters going, and
// judge each entry by its own output when its converter ends.

#include "conversion/ConversionPlan.h"
#include "conversion/ModeRun.h"
#include "filelist/FileList.h"
#include "platform/FileSystem.h"

#include <memory>
#include <vector>

namespace gp {

class StartedProgram;

class OneToOneRun : public ModeRun {
public:
    // `maxConverters` run at once.
    OneToOneRun(RunContext& run, int maxConverters);
    ~OneToOneRun();

    // Steps 146 to 170; each ends at `kRunEndStep` or jumps there.
    std::vector<NumberedStep> Steps();

private:
    // An entry whose converter runs; it is judged when it ends.
    struct Converting {
        int ordinal;
        QString entryPath;
        QString outputPath;
        bool numbered;
        FileIdentity before;
        QString program;
        std::unique_ptr<StartedProgram> converter;
    };

    // The position of the entry after the last one this run read that is
    // still queued (the first entry when none is): what was removed or
    // added meanwhile shifts no entry past the walk.
    int NextPosition();
    // The entries read so far and those still queued after them.
    int Total();
    void CountText();
    bool StartEntry();
    void WaitAndJudge();
    void Judge(Converting& c);
    void EntryFailed(const QString& reason = {});
    void EntryNotAttempted();

    const int maxConverters_;
    int position_ = 0;            // of the entry being read, in the queue as it stood then
    int ordinal_ = 0;             // how many entries this run has read: the order of its lists
    int lastStarted_ = 0;         // the position the bar counts
    std::vector<EntryRef> read_;  // the entries read, in order; the removed ones drop off the end
    QString entryPath_;
    ConversionJob job_;
    bool entryJudged_ = true;
    std::vector<Converting> converting_;
    int finished_ = 0;   // entries whose converter has ended
    int converted_ = 0;  // ... and wrote their output
};

}  // namespace gp
