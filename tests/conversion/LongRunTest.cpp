// Runs of many files: stopping them, several converters at once, the
// count and the time left on the bar, and the word to the desktop.
#include "conversion/RunClock.h"
#include "conversion/RunControl.h"
#include "conversion/RunFixture.h"

#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

namespace gp {
namespace {

// Whether the process `pid` still runs (it may have ended, or never was).
bool Runs(qint64 pid)
{
#ifdef _WIN32
    HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return false;
    const bool runs = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return runs;
#else
    return ::kill(static_cast<pid_t>(pid), 0) == 0;
#endif
}

class LongRunTest : public ConversionRunTest {
protected:
    LongRunTest() { run.SetControl(&control); }

    // The converters started so far, by process id.
    QList<qint64> Started() const
    {
        QList<qint64> pids;
        QFile f(app.file("pids"));
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    pids << line.toLongLong();
        return pids;
    }
    // Calls `action` once `count` converters have started (checked as the
    // window's events run during the run's waits).
    void WhenStarted(int count, std::function<void()> action)
    {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [=, this] {
            if (Started().size() >= count) {
                poll->deleteLater();
                action();
            }
        });
        poll->start(5);
    }

    RunControl control;
    QList<int> runsSeen;  // what the window is told, for its Stop command
    ScopedEnv pidFile{"FAKE_TOOL_PID_FILE", app.file("pids").toLocal8Bit()};
    ScopedEnv write{"FAKE_TOOL_WRITE", "1"};
};

TEST_F(LongRunTest, StopEndsEveryConverterKeepsTheQueueAndSaysWhatWasDone)
{
    control.onRunsChanged = [this](int runs) { runsSeen << runs; };
    dialogs.onMessage = [this](const auto&) { EXPECT_EQ(control.Runs(), 0) << "Stop stands beside the message"; };
    for (int converters : {1, 3}) {
        SCOPED_TRACE(converters);
        QFile::remove(app.file("pids"));
        dialogs.messages.clear();
        options.mode = ConversionMode::OneToOne;
        queue.Clear();
        // The first converter ends at once; the others would run for ever.
        Queue({"/q/a.gif", "/q/b_slow.gif", "/q/c_slow.gif", "/q/d_slow.gif", "/q/e_slow.gif"});
        run.SetMaxConverters(converters);
        {
            ScopedEnv wait("FAKE_TOOL_WAIT_FOR", app.file("never").toLocal8Bit());
            ScopedEnv slow("FAKE_TOOL_WAIT_MATCH", "slow");
            WhenStarted(converters + 1, [&] { control.Stop(); });
            run.Start();
        }
        EXPECT_EQ(Started().size(), converters + 1);  // nothing started after the stop
        for (qint64 pid : Started())
            EXPECT_FALSE(Runs(pid)) << "converter " << pid << " still runs";
        EXPECT_EQ(MessageTexts(), QStringList{"Stopped.\n\n1 of 5 files were converted before the stop."});
        EXPECT_EQ(queue.Count(), 5);
        EXPECT_EQ(pointer.Get(), Pointer::Default);
        EXPECT_EQ(progress.back(), 0.0);
        EXPECT_EQ(progressTexts.back(), "");
    }
    EXPECT_EQ(runsSeen, (QList<int>{1, 0, 1, 0}));

    // Many to one: its one converter ends, the movie is not made.
    QFile::remove(app.file("pids"));
    dialogs.messages.clear();
    options.mode = ConversionMode::ManyToOne;
    ScopedEnv wait("FAKE_TOOL_WAIT_FOR", app.file("never").toLocal8Bit());
    WhenStarted(1, [&] { control.Stop(); });
    run.Start();
    EXPECT_EQ(MessageTexts(), QStringList{"Stopped.\n\n0 of 5 files were converted before the stop."});
    EXPECT_FALSE(QFile::exists(Slash("output.swf")));
    EXPECT_FALSE(Runs(Started().value(0)));
    control.Stop();  // with no run, nothing happens
}

TEST_F(LongRunTest, SeveralConvertersRunAtOnceAndEverythingElseStaysAsInOneAtATime)
{
    options.mode = ConversionMode::OneToOne;
    ScopedEnv fail("FAKE_TOOL_FAIL_MATCH", "bad");
    Queue({"/q/a.gif", "/q/b_bad.gif", "/q/c.gif", "/q/d.gif", "/q/e_bad.gif", "/q/f.gif"});
    run.SetMaxConverters(3);
    // The converters wait for each other: the run only goes on if three
    // run at once. A second run, chosen meanwhile, runs nested in the wait.
    ScopedEnv wait("FAKE_TOOL_WAIT_FOR", app.file("go").toLocal8Bit());
    WhenStarted(3, [&] {
        app.write("go");
        options.mode = ConversionMode::ManyToOne;
        run.Start();
        options.mode = ConversionMode::OneToOne;
    });
    run.Start();
    ASSERT_EQ(MessageTexts().size(), 2);
    EXPECT_TRUE(MessageTexts()[0].startsWith("Done.\n\nSWF file created: "));
    // Judged by their own outputs, listed in queue order whatever order they ended in.
    EXPECT_EQ(MessageTexts()[1], "Conversion failed.\n\n2 of 6 files could not be converted:\n"
                                 "/q/b_bad.gif (not a GIF file)\n/q/e_bad.gif (not a GIF file)");
    for (const char* name : {"a.swf", "c.swf", "d.swf", "f.swf"})
        EXPECT_TRUE(QFile::exists(Slash(name))) << name;
    // The bar shows i/n as each entry starts (the nested run's values come
    // between), then 0.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(std::vector<double>(progress.begin(), progress.begin() + 3),
              (std::vector<double>{100.0 / 6, 200.0 / 6, 50.0}));
    EXPECT_EQ(progress.back(), 0.0);
    EXPECT_EQ(Started().size(), 7);  // six entries and the nested run
}

TEST_F(LongRunTest, EntriesRemovedOrAddedDuringTheRunShiftNoOtherEntryOut)
{
    options.mode = ConversionMode::OneToOne;
    Queue({"/q/a.gif", "/q/b_wait.gif", "/q/c.gif", "/q/d.gif"});
    ScopedEnv wait("FAKE_TOOL_WAIT_FOR", app.file("go").toLocal8Bit());
    ScopedEnv slow("FAKE_TOOL_WAIT_MATCH", "wait");
    // While b converts: "Clear Selected" on the finished a, and one more file.
    WhenStarted(2, [&] {
        queue.RemoveAt(1);
        queue.Append("/q/e.gif");
        app.write("go");
    });
    run.Start();
    EXPECT_EQ(ConverterInputs(), (QStringList{"/q/a.gif", "/q/b_wait.gif", "/q/c.gif", "/q/d.gif", "/q/e.gif"}));
    for (const char* name : {"a.swf", "b_wait.swf", "c.swf", "d.swf", "e.swf"})
        EXPECT_TRUE(QFile::exists(Slash(name))) << name;
    EXPECT_EQ(MessageTexts(), QStringList{"Done.\n\nOutput SWF files are located in " + out.file("")});
}

TEST_F(LongRunTest, AStoppedRunStartedAgainWithSkipMakesExactlyWhatIsMissing)
{
    options.mode = ConversionMode::OneToOne;
    Queue({"/q/1/banner.gif", "/q/2/banner.gif", "/q/slow/banner.gif", "/q/x/a.gif", "/q/4/banner.gif"});
    {
        ScopedEnv wait("FAKE_TOOL_WAIT_FOR", app.file("never").toLocal8Bit());
        ScopedEnv slow("FAKE_TOOL_WAIT_MATCH", "slow");
        WhenStarted(3, [&] { control.Stop(); });
        run.Start();
    }
    EXPECT_TRUE(QFile::exists(Slash("banner-2.swf")));
    EXPECT_FALSE(QFile::exists(Slash("banner-3.swf")));
    options.ifExists = ExistingOutput::Skip;
    run.Start();
    run.Start();  // nothing is missing now
    const QStringList runs = ConverterRuns();
    ASSERT_EQ(runs.size(), 6);
    EXPECT_TRUE(runs[3].startsWith("-j\t1\t-o\t" + Slash("banner-3.swf")));
    EXPECT_TRUE(runs[4].startsWith("-j\t1\t-o\t" + Slash("a.swf")));
    EXPECT_TRUE(runs[5].startsWith("-j\t1\t-o\t" + Slash("banner-4.swf")));
    const QString folder = "Done.\n\nOutput SWF files are located in " + out.file("") + "\n\n";
    EXPECT_EQ(MessageTexts(),
              (QStringList{"Stopped.\n\n2 of 5 files were converted before the stop.\n\n"
                           "1 file was saved under a new name, since theirs was taken:\n"
                           "/q/2/banner.gif (as banner-2.swf)",
                           folder + "2 files were saved under a new name, since theirs was taken:\n"
                                    "/q/slow/banner.gif (as banner-3.swf)\n/q/4/banner.gif (as banner-4.swf)\n\n"
                                    "2 files were skipped, since their output exists:\n"
                                    "/q/1/banner.gif (banner.swf exists)\n/q/2/banner.gif (banner-2.swf exists)",
                           folder + "5 files were skipped, since their output exists:\n"
                                    "/q/1/banner.gif (banner.swf exists)\n/q/2/banner.gif (banner-2.swf exists)\n"
                                    "/q/slow/banner.gif (banner-3.swf exists)\n/q/x/a.gif (a.swf exists)\n"
                                    "/q/4/banner.gif (banner-4.swf exists)"}));
}

TEST_F(LongRunTest, TheBarCountsEntriesAndOnceItCanTellSaysTheTimeLeft)
{
    options.mode = ConversionMode::OneToOne;
    Queue({"/q/a.gif", "/q/b.gif", "/q/c.gif", "/q/d.gif"});
    std::int64_t now = 0;
    run.SetClock([&] { return now; });
    run.Start();
    EXPECT_EQ(progressTexts.value(0), "1 of 4");
    EXPECT_EQ(progressTexts.last(), "");
    EXPECT_TRUE(announced.isEmpty());  // quick: no word to the desktop

    // A long one, on a clock that moves 4 s whenever it is read.
    progressTexts.clear();
    run.SetClock([&] { return now += 4000; });
    run.Start();
    EXPECT_EQ(progressTexts.value(0), "1 of 4");
    EXPECT_TRUE(std::any_of(progressTexts.begin(), progressTexts.end(),
                            [](const QString& t) { return t.contains(QRegularExpression("^\\d of 4, about \\d+ s left$")); }))
        << progressTexts.join(" / ").toStdString();
    EXPECT_EQ(announced, QStringList{"Done.|Output SWF files are located in " + out.file("")});
    // The folder in the message opens from it.
    EXPECT_EQ(dialogs.links.last(), out.file("") + "|" + out.file(""));

    EXPECT_EQ(TimeLeftText(4000, 1, 10), "");  // too early to tell
    EXPECT_EQ(TimeLeftText(6000, 1, 10), "about 55 s left");
    EXPECT_EQ(TimeLeftText(60000, 10, 100), "about 9 min left");
    EXPECT_EQ(TimeLeftText(3600000, 10, 30), "about 2 h 0 min left");
    EXPECT_EQ(TimeLeftText(6000, 3, 3), "");
}

}  // namespace
}  // namespace gp
