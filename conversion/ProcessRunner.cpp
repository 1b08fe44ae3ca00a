/*
 * Runs an external program and waits for it while still handling window events, keeping a bounded
 * amount of its standard error. RunProgram reports a start failure as StartFailureCode of an errno
 * guessed from the program file, and a crash as kCrashedExitCode. RunAndWait splits a command line
 * and hands the parts to RunProgram.
 */
#include "conversion/ProcessRunner.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>

namespace gp {

namespace {

// Cap, in characters, on the standard error kept per run; AppendLimited drops whatever comes after
// it.
constexpr qsizetype kErrorOutputLimit = 64 * 1024;

// QProcess does not report errno; derive the usual one from the file.
int StartErrorNumber(const QString& program)
{
    if (program.isEmpty())
        return ENOENT;
    // A bare name is looked up on the search path, and a name with a slash or backslash is checked
    // as given.
    const QString resolved = program.contains(u'/') || program.contains(u'\\')
                                 ? program
                                 : QStandardPaths::findExecutable(program);
    const QFileInfo info(resolved);
    if (resolved.isEmpty() || !info.exists())
        return ENOENT;
    // The program exists but cannot be run; a runnable file that still failed to start is reported
    // as ENOEXEC.
    if (info.isDir() || !info.isExecutable())
        return EACCES;
    return ENOEXEC;
}

void AppendLimited(QString& target, const QByteArray& bytes)
{
    if (target.size() >= kErrorOutputLimit)
        return;
    target += QString::fromLocal8Bit(bytes).left(kErrorOutputLimit - target.size());
}

}  // namespace

int NormaliseWindowStyle(std::optional<int> windowStyle)
{
    if (!windowStyle || *windowStyle < 0 || *windowStyle > 6)
        return kDefaultWindowStyle;
    return *windowStyle;
}

int StartFailureCode(int errorNumber)
{
    // Sums in unsigned 32-bit arithmetic, then reads the bits as signed, so a large sum wraps
    // instead of overflowing.
    return static_cast<int>(static_cast<std::int32_t>(kStartFailureOffset + static_cast<std::uint32_t>(errorNumber)));
}

QStringList SplitCommandLine(const QString& commandLine)
{
    QStringList parts;
    QString current;
    bool inQuotes = false;
    bool haveToken = false;
    // Quotes toggle quoting and are dropped, yet mark a token, so a b with an empty pair of quotes
    // between them gives "a", "", "b"; only plain spaces outside quotes separate parts, and
    // repeated spaces give no empty parts.
    for (const QChar c : commandLine) {
        if (c == u'"') {
            inQuotes = !inQuotes;
            haveToken = true;
        } else if (c == u' ' && !inQuotes) {
            if (haveToken)
                parts << current;
            current.clear();
            haveToken = false;
        } else {
            current += c;
            haveToken = true;
        }
    }
    if (haveToken)
        parts << current;
    return parts;
}

RunResult RunProgram(const QString& program, const QStringList& arguments, std::optional<int> windowStyle)
{
    (void)NormaliseWindowStyle(windowStyle);  // no console window to show or hide here
    RunResult result;
    if (program.isEmpty()) {
        result.exitCode = StartFailureCode(ENOENT);
        return result;
    }

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());

    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                     [&] { AppendLimited(result.errorOutput, process.readAllStandardError()); });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);

    process.start(QIODevice::ReadOnly);
    // Waits without a time limit; on failure, started stays false and the exit code carries the
    // guessed errno.
    if (!process.waitForStarted(-1)) {
        result.exitCode = StartFailureCode(StartErrorNumber(program));
        return result;
    }
    result.started = true;
    // The loop runs every window event as it arrives and ends the moment
    // the program does: no polling interval to pay per file.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    // Ensures the process has ended before its status is read, even when the loop was never
    // entered.
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished(-1);
    AppendLimited(result.errorOutput, process.readAllStandardError());

    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = result.crashed ? kCrashedExitCode : process.exitCode();
    return result;
}

int RunAndWait(const QString& commandLine, std::optional<int> windowStyle)
{
    const QStringList parts = SplitCommandLine(commandLine);
    // An empty or all-blank command line is reported as a program not found.
    if (parts.isEmpty())
        return StartFailureCode(ENOENT);
    return RunProgram(parts.first(), parts.mid(1), windowStyle).exitCode;
}

}  // namespace gp
