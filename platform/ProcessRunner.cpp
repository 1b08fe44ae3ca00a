#include "platform/ProcessRunner.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

namespace gp {

namespace {

// Enough for a line about every input of a long queue that was left out.
constexpr qsizetype kErrorOutputLimit = 1024 * 1024;

QString SystemMessage(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

// Without an errno from QProcess, the usual one for the file.
int GuessedErrorNumber(const QString& program)
{
    if (program.isEmpty())
        return ENOENT;
    const QString resolved = program.contains(u'/') || program.contains(u'\\')
                                 ? program
                                 : QStandardPaths::findExecutable(program);
    const QFileInfo info(resolved);
    if (resolved.isEmpty() || !info.exists())
        return ENOENT;
    if (info.isDir() || !info.isExecutable())
        return EACCES;
    return ENOEXEC;
}

// QProcess reports a failed start as text ending in the system's message
// for the errno ("execvp: Argument list too long"); find the number back
// from it, or guess from the file when the text names none.
int StartErrorNumber(const QString& program, const QString& processMessage)
{
    constexpr int kLastErrorNumber = 133;  // EHWPOISON, the highest on Linux
    for (int e = 1; e <= kLastErrorNumber; ++e) {
        const QString text = SystemMessage(e);
        if (processMessage == text || processMessage.endsWith(QStringLiteral(": ") + text))
            return e;
    }
    return GuessedErrorNumber(program);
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
    return static_cast<int>(static_cast<std::int32_t>(kStartFailureOffset + static_cast<std::uint32_t>(errorNumber)));
}

QStringList SplitCommandLine(const QString& commandLine)
{
    QStringList parts;
    QString current;
    bool inQuotes = false;
    bool haveToken = false;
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

RunResult RunProgram(const QString& program, const QStringList& arguments, std::optional<int> windowStyle,
                     const QByteArray& standardInput)
{
    (void)NormaliseWindowStyle(windowStyle);  // no console window to show or hide here
    RunResult result;
    const auto startFailed = [&result](int errorNumber) {
        result.exitCode = StartFailureCode(errorNumber);
        result.startError = SystemMessage(errorNumber);
        return result;
    };
    if (program.isEmpty())
        return startFailed(ENOENT);

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (standardInput.isEmpty())
        process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());

    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                     [&] { AppendLimited(result.errorOutput, process.readAllStandardError()); });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);

    process.start(standardInput.isEmpty() ? QIODevice::ReadOnly : QIODevice::ReadWrite);
    if (!process.waitForStarted(-1))
        return startFailed(StartErrorNumber(program, process.errorString()));
    result.started = true;
    if (!standardInput.isEmpty()) {
        // QProcess keeps the bytes and hands them over as the pipe drains,
        // inside the loop below, so megabytes never block the window; the
        // channel closes once the last byte is written. A program that ends
        // without reading it all just leaves the rest unwritten.
        process.write(standardInput);
        process.closeWriteChannel();
    }
    // The loop runs every window event as it arrives and ends the moment
    // the program does: no polling interval to pay per file.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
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
    if (parts.isEmpty())
        return StartFailureCode(ENOENT);
    return RunProgram(parts.first(), parts.mid(1), windowStyle).exitCode;
}

}  // namespace gp
