/*
 * Runs RunProgram against a fake tool that environment variables steer through ScopedEnv, which
 * restores each variable when its scope ends. The variables set the tool's exit code, its output
 * and error text, its delay, a crash, byte-at-a-time writing, and files where it records its argv
 * or its standard input. The tests cover exit codes, start failures with their system reasons,
 * arguments passed unchanged, megabytes on standard input, stderr decoding, the event loop during
 * the wait, nested runs and crashes.
 */
#include "platform/FileSystem.h"
#include "platform/ProcessRunner.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QFile>
#include <QTimer>

#include <cerrno>

#include <gtest/gtest.h>

namespace gp {
namespace {

using test::ScopedEnv;

// The NUL-ended strings of `file`: a recorded argv or input list.
QStringList ReadNulEnded(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList args = QString::fromUtf8(f.readAll()).split(QChar(0));
    // Splitting "a\0b\0" gives "a", "b" and an empty last string, so dropping the last leaves
    // exactly the recorded strings.
    args.removeLast();  // every string ends in NUL
    return args;
}

TEST(ProcessRunner, ExitCodesPassThrough)
{
    for (const char* code : {"0", "1", "2", "255", "77"}) {
        ScopedEnv exit("FAKE_TOOL_EXIT", code);
        const RunResult r = RunProgram(GP_FAKE_TOOL, {});
        EXPECT_TRUE(r.started);
        EXPECT_EQ(r.exitCode, QByteArray(code).toInt());
    }
}

TEST(ProcessRunner, MissingProgramFailsAtOnceWithANegativeCode)
{
    const RunResult r = RunProgram("/nonexistent/folder/gif2swf", {"x"});
    EXPECT_FALSE(r.started);
    EXPECT_LT(r.exitCode, 0);
    // A start failure maps errno to a negative code: a fixed negative base plus the error number,
    // so ENOENT (2) gives the base plus 2.
    EXPECT_EQ(r.exitCode, StartFailureCode(ENOENT));
    EXPECT_EQ(StartFailureCode(2), -2147221504 + 2);
}

TEST(ProcessRunner, OddPathsReachTheChildAsSingleArguments)
{
    test::TempDir dir;
    const QString argvFile = dir.file("argv");
    ScopedEnv record("FAKE_TOOL_ARGV_FILE", argvFile.toLocal8Bit());
    const QString odd = QStringLiteral("-o \"quoted\" with blanks/Ünïcødé.gif");
    // The "--", the doubled slash, the quotes and the blanks must all reach the child unchanged,
    // so the recorded list holds exactly these four arguments.
    RunProgram(GP_FAKE_TOOL, {"-o", dir.file("out put//Ünïcødé.swf"), "--", odd});
    const QStringList got = ReadNulEnded(argvFile);
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got.at(3), odd);
    EXPECT_EQ(got.at(1), dir.file("out put//Ünïcødé.swf"));
}

TEST(ProcessRunner, StartFailuresGiveTheSystemsReason)
{
    test::TempDir dir;
    const QString notExecutable = dir.write("gif2swf", "#!/bin/sh\n");  // mode 0644
    QStringList tooMany;  // about 3 MB: beyond the usual 2 MB argument limit
    for (int i = 0; i < 30000; ++i)
        tooMany << QStringLiteral("/a/rather/long/folder/name/for/each/of/these/entries/%1.gif").arg(i, 8);
    struct Case { QString program; QStringList arguments; int error; const char* reason; };
    const Case cases[] = {
        {GP_FAKE_TOOL, tooMany, E2BIG, "Argument list too long"},
        {notExecutable, {}, EACCES, "Permission denied"},
        {dir.path(), {}, EACCES, "Permission denied"},
        {dir.file("missing"), {}, ENOENT, "No such file or directory"},
        {"", {}, ENOENT, "No such file or directory"},
    };
    for (const Case& c : cases) {
        // Labels any failure with the expected reason, so the failing case can be told apart.
        SCOPED_TRACE(c.reason);
        const RunResult r = RunProgram(c.program, c.arguments);
        EXPECT_FALSE(r.started);
        EXPECT_EQ(r.exitCode, StartFailureCode(c.error));
        EXPECT_EQ(r.startError, c.reason);
    }
}

TEST(ProcessRunner, MegabytesOnStandardInputArriveWholeWhileTheWindowLives)
{
    test::TempDir dir;
    const QString inputsFile = dir.file("inputs");
    ScopedEnv record("FAKE_TOOL_INPUTS", inputsFile.toLocal8Bit());
    ScopedEnv text("FAKE_TOOL_STDERR", "still heard\n");
    QStringList names;
    for (int i = 0; i < 50000; ++i)
        names << QStringLiteral("/in/%1/").arg(i) + QString(90, u'x') + QStringLiteral(".gif");
    QByteArray list;
    for (const QString& name : names)
        list += FileNameBytes(name) + '\0';
    // The list is far larger than one write into a pipe can take, so it has to be fed in pieces
    // while the wait goes on.
    ASSERT_GT(list.size(), 4 * 1024 * 1024);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // A zero interval fires on each pass of the event loop, so ticks counts passes made during the
    // run.
    timer.start(0);
    const RunResult r = RunProgram(GP_FAKE_TOOL, {"--files0-from", "-"}, list);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.errorOutput, "still heard\n");
    EXPECT_EQ(ReadNulEnded(inputsFile), names);
    EXPECT_GT(ticks, 0);

    // A program that never reads its input ends as usual; the rest is dropped.
    ScopedEnv exit("FAKE_TOOL_EXIT", "3");
    // The tool exits with 3 without reading its input; the run must still return, with that code
    // and its error text.
    const RunResult ignored = RunProgram(GP_FAKE_TOOL, {}, list);
    EXPECT_TRUE(ignored.started);
    EXPECT_EQ(ignored.exitCode, 3);
    EXPECT_EQ(ignored.errorOutput, "still heard\n");
}

TEST(ProcessRunner, StandardErrorIsDecodedInWholeLines)
{
    // A byte at a time: every letter of two bytes arrives in two reads.
    ScopedEnv text("FAKE_TOOL_STDERR", "gif2swf: /q/Gr\u00f6\u00dfe \u00e9t\u00e9.gif: not a GIF file\n\u00e9nd");
    ScopedEnv bytewise("FAKE_TOOL_BYTEWISE", "1");
    // Two-byte letters arrive split across reads, and the last line has no newline, so the
    // remainder must also be decoded when the run ends.
    EXPECT_EQ(RunProgram(GP_FAKE_TOOL, {}).errorOutput,
              QStringLiteral("gif2swf: /q/Gr\u00f6\u00dfe \u00e9t\u00e9.gif: not a GIF file\n\u00e9nd"));
}

TEST(ProcessRunner, WindowEventsRunDuringTheWait)
{
    ScopedEnv sleep("FAKE_TOOL_SLEEP_MS", "400");
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    EXPECT_EQ(RunProgram(GP_FAKE_TOOL, {}).exitCode, 0);
    EXPECT_GE(ticks, 3);  // a blocking wait would give none
}

TEST(ProcessRunner, NestedRunInsideTheWaitCompletesBothRuns)
{
    ScopedEnv sleep("FAKE_TOOL_SLEEP_MS", "200");
    int inner = -1;
    // Fires during the outer run's 200 ms wait, so the inner run starts inside the outer one's
    // event loop.
    QTimer::singleShot(20, [&] { inner = RunProgram(GP_FAKE_TOOL, {}).exitCode; });
    EXPECT_EQ(RunProgram(GP_FAKE_TOOL, {}).exitCode, 0);
    EXPECT_EQ(inner, 0);
}

TEST(ProcessRunner, CrashIsNeverSuccessAndBothOutputsAreKept)
{
    {
        ScopedEnv crash("FAKE_TOOL_CRASH", "1");
        const RunResult r = RunProgram(GP_FAKE_TOOL, {});
        EXPECT_TRUE(r.crashed);
        // A crash must never read as a zero exit code, whatever code the system reports.
        EXPECT_NE(r.exitCode, 0);
    }
    ScopedEnv text("FAKE_TOOL_STDERR", "gif2swf: x.gif: not a GIF file\n");
    ScopedEnv out("FAKE_TOOL_STDOUT", "640x480, 2 slides, 4 s\n");
    ScopedEnv exit("FAKE_TOOL_EXIT", "1");
    const RunResult r = RunProgram(GP_FAKE_TOOL, {});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errorOutput, "gif2swf: x.gif: not a GIF file\n");
    EXPECT_EQ(r.output, "640x480, 2 slides, 4 s\n");  // apart from the errors
}

}  // namespace
}  // namespace gp
