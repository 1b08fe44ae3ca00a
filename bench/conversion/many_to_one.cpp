// Prints how long a many-to-one run of a very long queue takes through the
// real converter, from Start to the result message: 65,535 entries (the
// most frames a movie holds) of one tiny GIF under a deep folder, so the
// list is several times the system's argument-size limit. Then one entry
// more, which must end in the converter's own report, not a start failure.
//
//   bench_many_to_one [converter-folder [entries]]
//   (default: the build's app folder, 65535 entries)

#include "BenchSurface.h"
#include "conversion/ConversionPlan.h"
#include "conversion/ConversionRun.h"
#include "filelist/FileList.h"
#include "platform/PointerState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// A 1x1 GIF89a: one white pixel, a tenth of a second.
const char kTinyGif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                        "\x21\xf9\x04\x00\x0a\x00\x00\x00"
                        "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b";

bool KnowsFilesFrom(const QString& converter)
{
    QProcess help;
    help.start(converter, {QStringLiteral("--help")});
    help.waitForFinished(-1);
    return help.readAllStandardOutput().contains("--files0-from");
}

struct Outcome {
    double ms = 0;
    QString message;
};

Outcome ManyToOne(const QString& converterFolder, const QString& outputFolder, const QString& gif, int entries)
{
    gp::FileList queue;
    for (int i = 0; i < entries; ++i)
        queue.Append(gif);
    bench::FixedOptions options(true, outputFolder);
    bench::QuietDialogs dialogs;
    gp::PointerState pointer;
    gp::ConversionRun run(queue, options, gp::RunSurface{pointer, dialogs, [](double) {}}, converterFolder);
    QElapsedTimer clock;
    Outcome outcome;
    dialogs.onMessage = [&] { outcome.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6; };
    clock.start();
    run.Start();
    outcome.message = dialogs.last;
    return outcome;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString converterFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(GP_APP_DIR);
    const QString converter = gp::ConverterPath(converterFolder);
    if (!QFile::exists(converter)) {
        std::fprintf(stderr, "no converter at %s (build the target gif2swf)\n", qPrintable(converter));
        return 1;
    }
    if (!KnowsFilesFrom(converter)) {
        std::printf("%s does not know --files0-from yet; nothing to measure\n", qPrintable(converter));
        return 0;
    }

    QTemporaryDir dir;
    const QString deep = dir.filePath(QString(60, u'd') + QStringLiteral("/pictures of the summer"));
    QDir().mkpath(deep);
    const QString gif = deep + QStringLiteral("/tiny.gif");
    QFile file(gif);
    if (!file.open(QIODevice::WriteOnly) || file.write(kTinyGif, sizeof kTinyGif - 1) != qint64(sizeof kTinyGif - 1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(gif));
        return 1;
    }
    file.close();
    const QString outputFolder = dir.path() + u'/';

    const int most = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 65535;
    const Outcome full = ManyToOne(converterFolder, outputFolder, gif, most);
    const qint64 listBytes = qint64(most) * (QFile::encodeName(gif).size() + 1);
    std::printf("many to one, %d entries of one 1x1 GIF (%lld bytes of paths), real converter\n", most,
                static_cast<long long>(listBytes));
    std::printf("  Start to the result message   %10.1f ms\n", full.ms);
    std::printf("  output                        %10lld bytes\n",
                static_cast<long long>(QFileInfo(gp::ManyToOneOutputPath(outputFolder)).size()));
    QFile::remove(gp::ManyToOneOutputPath(outputFolder));
    std::printf("  message: %s\n", qPrintable(QString(full.message).replace(u'\n', u' ')));

    const Outcome over = ManyToOne(converterFolder, outputFolder, gif, most + 1);
    std::printf("%d entries: %.1f ms\n  message: %s\n", most + 1, over.ms,
                qPrintable(QString(over.message).replace(u'\n', u' ')));
    const bool ok = full.message.startsWith(QStringLiteral("Done."))
                    && over.message.startsWith(QStringLiteral("Conversion failed."))
                    && !over.message.contains(QStringLiteral("Could not start"));
    std::fflush(stdout);
    if (!ok)
        std::fprintf(stderr, "unexpected result: %d entries must convert, %d must fail in the converter\n", most,
                     most + 1);
    return ok ? 0 : 1;
}
