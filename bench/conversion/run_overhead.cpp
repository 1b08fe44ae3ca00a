// Prints what a one-to-one conversion run costs per file beyond starting and
// waiting for the converter itself. Both sides use the fake converter, which
// writes a tiny output and exits at once, so the converter's own work is
// close to nothing and the difference is the run's bookkeeping: steps,
// progress, plans, output checks.
//
//   bench_run_overhead [entries]     (default 500)

#include "BenchSurface.h"
#include "conversion/ConversionPlan.h"
#include "conversion/ConversionRun.h"
#include "filelist/FileList.h"
#include "platform/PointerState.h"
#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double BareStartsMs(const QString& applicationFolder, const QString& outputFolder, int entries)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < entries; ++i) {
        const QString entry = QStringLiteral("/q/%1.gif").arg(i);
        const gp::ConversionJob job =
            gp::OneToOneJob(entry, gp::OneToOneOutputPath(entry, outputFolder), applicationFolder);
        gp::RunProgram(job.program, job.arguments, job.standardInput);
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double WholeRunMs(const QString& applicationFolder, const QString& outputFolder, int entries, QString& message)
{
    gp::FileList queue;
    for (int i = 0; i < entries; ++i)
        queue.Append(QStringLiteral("/q/%1.gif").arg(i));
    bench::FixedOptions options(false, outputFolder);
    bench::QuietDialogs dialogs;
    gp::PointerState pointer;
    gp::ConversionRun run(queue, options, gp::RunSurface{pointer, dialogs, [](double) {}}, applicationFolder);
    QElapsedTimer clock;
    clock.start();
    run.Start();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    message = dialogs.last;
    return ms;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 500;

    QTemporaryDir dir;
    const QString applicationFolder = dir.filePath(QStringLiteral("app"));
    const QString outputFolder = dir.filePath(QStringLiteral("out")) + u'/';
    QDir().mkpath(applicationFolder);
    QDir().mkpath(outputFolder);
    if (!QFile::link(QStringLiteral(GP_FAKE_TOOL), applicationFolder + QStringLiteral("/gif2swf"))) {
        std::fprintf(stderr, "cannot link the fake converter into %s\n", qPrintable(applicationFolder));
        return 1;
    }
    qputenv("FAKE_TOOL_WRITE", "1");

    // Best of five rounds each, alternating, to keep other load out of it.
    double bare = 1e300;
    double whole = 1e300;
    QString message;
    for (int round = 0; round < 5; ++round) {
        bare = std::min(bare, BareStartsMs(applicationFolder, outputFolder, entries));
        whole = std::min(whole, WholeRunMs(applicationFolder, outputFolder, entries, message));
    }
    if (!message.startsWith(QStringLiteral("Done."))) {
        std::fprintf(stderr, "the run did not succeed: %s\n", qPrintable(message));
        return 1;
    }
    std::printf("one to one, %d entries, fake converter (best of 5)\n", entries);
    std::printf("  converter start and wait only  %8.3f ms per file\n", bare / entries);
    std::printf("  whole run (Start)              %8.3f ms per file\n", whole / entries);
    std::printf("  the run's own overhead         %8.3f ms per file\n", (whole - bare) / entries);
    return 0;
}
