#include "platform/StartedProgram.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <vector>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#ifdef _WIN32
#include "platform/CommandLine.h"
#include "platform/windows/HiddenStart.h"
#endif

namespace gp {

namespace {

// Enough for a line about every input of a long queue that was left out;
// standard output gets the same.
constexpr qsizetype kErrorOutputLimit = 1024 * 1024;
constexpr int kGraceMs = 2000;

std::vector<StartedProgram*>& LivePrograms()
{
    static std::vector<StartedProgram*> live;
    return live;
}

QString SystemMessage(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

// What the converter writes: the locale's encoding on POSIX, UTF-8 on
// Windows whatever the code page.
QString ProgramText(const QByteArray& bytes)
{
#ifdef _WIN32
    return QString::fromUtf8(bytes);
#else
    return QString::fromLocal8Bit(bytes);
#endif
}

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

// Adds `bytes` to what the program wrote, decoded line by line: the pipe
// may split a character of a name between two reads, and decoding each
// half alone would garble it. The bytes after the last line end wait in
// `pending` for the rest of their line, or for the program's end (`last`).
void AppendLines(QString& target, QByteArray& pending, const QByteArray& bytes, bool last = false)
{
    pending += bytes;
    const qsizetype end = last || pending.size() > kErrorOutputLimit ? pending.size() : pending.lastIndexOf('\n') + 1;
    if (end == 0)
        return;
    if (target.size() < kErrorOutputLimit)
        target += ProgramText(pending.left(end)).left(kErrorOutputLimit - target.size());
    pending.remove(0, end);
}

}  // namespace

StartedProgram::StartedProgram(const QString& program, const QStringList& arguments,
                               const QByteArray& standardInput)
{
    const auto startFailed = [this](int errorNumber) {
        result_.exitCode = StartFailureCode(errorNumber);
        result_.startError = SystemMessage(errorNumber);
        collected_ = true;
    };
    if (program.isEmpty()) {
        startFailed(ENOENT);
        return;
    }
    process_ = std::make_unique<QProcess>();
    process_->setProgram(program);
    process_->setArguments(arguments);
    if (standardInput.isEmpty())
        process_->setStandardInputFile(QProcess::nullDevice());
#ifdef __linux__
    // A converter must not outlive the program that started it, even when
    // that one is killed: it would go on writing into the user's folder.
    const pid_t parent = ::getpid();
    process_->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)  // died before the line above took effect
            ::_exit(1);
    });
#endif
#ifdef _WIN32
    HiddenStart hidden(*process_, CommandLineOf(program, arguments));
#endif
    QObject::connect(process_.get(), &QProcess::readyReadStandardError, process_.get(),
                     [this] { AppendError(process_->readAllStandardError()); });
    QObject::connect(process_.get(), &QProcess::readyReadStandardOutput, process_.get(),
                     [this] { AppendLines(result_.output, pendingOutput_, process_->readAllStandardOutput()); });
    process_->start(standardInput.isEmpty() ? QIODevice::ReadOnly : QIODevice::ReadWrite);
    if (!process_->waitForStarted(-1)) {
        startFailed(StartErrorNumber(program, process_->errorString()));
        process_.reset();
        return;
    }
#ifdef _WIN32
    hidden.Release();
#endif
    result_.started = true;
    LivePrograms().push_back(this);
    if (!standardInput.isEmpty()) {
        // QProcess keeps the bytes and hands them over as the pipe drains,
        // inside the event loops of the waits, so megabytes never block the
        // window; the channel closes once the last byte is written. A
        // program that ends without reading it all just leaves the rest.
        process_->write(standardInput);
        process_->closeWriteChannel();
    }
}

StartedProgram::~StartedProgram()
{
    auto& live = LivePrograms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (Running()) {
#ifndef _WIN32
        process_->terminate();
        if (!process_->waitForFinished(kGraceMs))
#endif
            process_->kill();
        process_->waitForFinished(kGraceMs);
    }
}

void StartedProgram::AppendError(const QByteArray& bytes, bool last)
{
    if (!takeError_) {
        AppendLines(result_.errorOutput, pendingError_, bytes, last);
        return;
    }
    QString fresh;
    AppendLines(fresh, pendingError_, bytes, last);
    for (const QString& line : fresh.split(u'\n', Qt::SkipEmptyParts))
        if (!takeError_(line) && result_.errorOutput.size() < kErrorOutputLimit)
            result_.errorOutput += (line + u'\n').left(kErrorOutputLimit - result_.errorOutput.size());
}

bool StartedProgram::Running() const { return process_ && process_->state() != QProcess::NotRunning; }

const RunResult& StartedProgram::Result()
{
    if (!collected_ && process_ && !Running()) {
        AppendError(process_->readAllStandardError(), true);
        AppendLines(result_.output, pendingOutput_, process_->readAllStandardOutput(), true);
        result_.crashed = process_->exitStatus() == QProcess::CrashExit;
        result_.exitCode = result_.crashed ? kCrashedExitCode : process_->exitCode();
        collected_ = true;
    }
    return result_;
}

void StartedProgram::Terminate()
{
    if (!Running())
        return;
#ifdef _WIN32
    // A console program has no window to ask: TerminateProcess, which the
    // converter's output survives (it writes to a file deleted unless renamed).
    process_->kill();
#else
    process_->terminate();
#endif
}

void WaitForAny(std::span<StartedProgram* const> programs)
{
    const auto anyEnded = [&] {
        return std::any_of(programs.begin(), programs.end(), [](StartedProgram* p) { return !p->Running(); });
    };
    if (programs.empty() || anyEnded())
        return;
    // The loop runs every window event as it arrives and ends the moment a
    // program does: no polling interval to pay per file.
    QEventLoop loop;
    std::vector<QMetaObject::Connection> connections;
    for (StartedProgram* p : programs)
        connections.push_back(QObject::connect(p->process_.get(), &QProcess::finished, &loop, &QEventLoop::quit));
    // A command run inside the wait may have ended one meanwhile.
    if (!anyEnded())
        loop.exec();
    for (const auto& c : connections)
        QObject::disconnect(c);
}

void TerminateAllPrograms()
{
    for (StartedProgram* p : LivePrograms())
        p->Terminate();
}

}  // namespace gp
