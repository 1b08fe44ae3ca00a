// Folder intake of a large tree: how long until the list holds every file,
// and the longest the window's event loop had to wait meanwhile (a 10 ms
// timer measures its own lateness).
//
//   bench_folder_intake [FOLDERS [FILES_PER_FOLDER]]   default 1000 x 100
#include "filelist/FileList.h"
#include "filelist/ListView.h"
#include "filelist/TreeIntake.h"
#include "platform/EventPump.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Ten top folders of FOLDERS/10 sub-folders each, so the walk has depth.
void MakeTree(const QString& root, int folders, int files)
{
    for (int f = 0; f < folders; ++f) {
        const QString dir = QStringLiteral("%1/top%2/sub%3").arg(root).arg(f % 10).arg(f);
        QDir().mkpath(dir);
        for (int i = 0; i < files; ++i) {
            QFile file(QStringLiteral("%1/frame%2.gif").arg(dir).arg(i, 4, 10, QChar('0')));
            file.open(QIODevice::WriteOnly);
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int folders = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int files = argc > 2 ? std::atoi(argv[2]) : 100;

    QTemporaryDir root;
    QElapsedTimer clock;
    clock.start();
    MakeTree(root.path(), folders, files);
    std::printf("tree of %d files in %d folders made in %.1f s\n", folders * files, folders, clock.elapsed() / 1000.0);

    gp::FileList list;
    gp::ListView view(list);
    view.resize(600, 400);
    view.show();

    qint64 longestStall = 0;
    int ticks = 0;
    QElapsedTimer sinceTick;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.elapsed());
        sinceTick.restart();
        ++ticks;
    });
    timer.start(10);
    sinceTick.start();

    for (int round = 0; round < 3; ++round) {
        list.Clear();
        longestStall = 0;
        ticks = 0;
        gp::EventPump pump;
        clock.restart();
        sinceTick.restart();
        gp::AppendFolderTree(list, root.path() + QStringLiteral("/"), {{QStringLiteral("*.gif")}, true}, pump);
        const qint64 ms = clock.elapsed();
        std::printf("round %d: %d entries in %lld ms; longest event-loop stall %lld ms (%d timer ticks)\n", round + 1,
                    list.Count(), static_cast<long long>(ms), static_cast<long long>(longestStall), ticks);
    }
    return 0;
}
