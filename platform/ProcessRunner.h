#pragma once
// Starts one external program and waits until it ends, keeping the window
// alive meanwhile: window events run while it waits, so commands chosen in
// the meantime run nested inside the wait.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace gp {

inline constexpr std::uint32_t kStartFailureOffset = 0x80040000u;
// Result of a program that crashed (killed by a signal): never 0.
inline constexpr int kCrashedExitCode = 255;

struct RunResult {
    int exitCode = 0;        // the program's exit code, or a negative start-failure code
    bool started = false;
    bool crashed = false;
    QString errorOutput;     // what it wrote to standard error (first MiB)
    QString output;          // what it wrote to standard output (first MiB)
    QString startError;      // why it could not start: the system's message for the errno
};

// 0x80040000 + the platform's error number, as a signed 32-bit value.
int StartFailureCode(int errorNumber);

// Runs `program` with `arguments` (never re-split) and waits for its end.
// Standard input receives `standardInput` and then its end (none at all
// when empty); standard output and standard error are captured, but the
// lines of standard error `takeErrorLine` takes as they come (returns
// true for; see StartedProgram::TakeErrorLines).
RunResult RunProgram(const QString& program, const QStringList& arguments, const QByteArray& standardInput = {},
                     const std::function<bool(const QString& line)>& takeErrorLine = {});

}  // namespace gp
