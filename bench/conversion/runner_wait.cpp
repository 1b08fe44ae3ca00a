// Prints how long the process runner holds a program that ends at once:
// the time from start to the runner's return, best and median of N runs.
// A poll-then-sleep wait would cost its poll interval (100 ms) every time;
// waiting on the process itself costs the start alone.
//
//   bench_runner_wait [runs]     (default 20)

#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        gp::RunProgram(QStringLiteral(GP_FAKE_TOOL), {});
        ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("runner wait for a program that ends at once, %d runs: best %.2f ms, median %.2f ms\n", runs,
                ms.front(), ms[ms.size() / 2]);
    return 0;
}
