#pragma once
// Starts one external program and waits until it ends, keeping the window
// alive meanwhile: window events run while it waits, so commands chosen in
// the meantime run nested inside the wait.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace gp {

inline constexpr int kDefaultWindowStyle = 6;   // minimized without focus
inline constexpr int kHiddenWindowStyle = 0;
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

// Values outside 0..6, and none, mean 6. A console converter has no window
// on Linux, so the style has no further effect there.
int NormaliseWindowStyle(std::optional<int> windowStyle);

// 0x80040000 + the platform's error number, as a signed 32-bit value.
int StartFailureCode(int errorNumber);

// Splits text at blanks outside double quotes and removes the quotes.
QStringList SplitCommandLine(const QString& commandLine);

// Runs `program` with `arguments` (never re-split) and waits for its end.
// Standard input receives `standardInput` and then its end (none at all
// when empty); standard output and standard error are captured.
RunResult RunProgram(const QString& program, const QStringList& arguments,
                     std::optional<int> windowStyle = std::nullopt, const QByteArray& standardInput = {});

// The same for callers that only have a whole command line.
int RunAndWait(const QString& commandLine, std::optional<int> windowStyle = std::nullopt);

}  // namespace gp
