#pragma once
// A program started without waiting for it, so a run can keep several
// converters going at once and still wait for them without blocking the
// window: WaitForAny runs a nested event loop until one of them ends.

#include "platform/ProcessRunner.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>

class QProcess;

namespace gp {

class StartedProgram {
public:
    // Starts `program` with `arguments` (never re-split). Standard input
    // receives `standardInput` as the pipe drains, then its end (none at
    // all when empty); standard output and standard error are kept.
    // The program gets SIGTERM when this process dies, however it dies (on
    // Windows: it is ended with the job object, see windows/HiddenStart.h).
    StartedProgram(const QString& program, const QStringList& arguments, const QByteArray& standardInput = {});
    // A program still running is ended.
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool Started() const { return result_.started; }
    bool Running() const;
    // Complete once the program has ended (or failed to start).
    const RunResult& Result();
    // Asks the program to end (SIGTERM; TerminateProcess on Windows);
    // Running() turns false when it has.
    void Terminate();
    // Each whole line of standard error (without its end) goes to `take`
    // as it arrives, inside the waits; a line it returns true for is not
    // kept in the result (a progress line), so they cannot crowd out the
    // lines that matter.
    void TakeErrorLines(std::function<bool(const QString& line)> take) { takeError_ = std::move(take); }

private:
    friend void WaitForAny(std::span<StartedProgram* const> programs);
    std::unique_ptr<QProcess> process_;
    RunResult result_;
    QByteArray pendingError_;  // the start of a line not yet decoded
    QByteArray pendingOutput_;
    bool collected_ = false;
    std::function<bool(const QString&)> takeError_;
    void AppendError(const QByteArray& bytes, bool last = false);
};

// Returns when one of `programs` is not running (at once when one has
// ended already); meanwhile window events run, so commands chosen during the
// wait run nested inside it.
void WaitForAny(std::span<StartedProgram* const> programs);

// Asks every program started here that still runs to end (SIGTERM): a
// stopped run, and the end of the desktop program, leave no converter
// writing on.
void TerminateAllPrograms();

}  // namespace gp
