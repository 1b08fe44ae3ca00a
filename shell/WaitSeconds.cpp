/*
 * Waits by running a local event loop until a single-shot precise timer fires, so window events
 * keep being handled meanwhile.
 */
#include "shell/WaitSeconds.h"

#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace gp {

void WaitSeconds(double seconds)
{
    // Written this way so that NaN, zero and negative values all return at once.
    if (!(seconds > 0))
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Rounded to whole milliseconds: 0.4 becomes 400, 4.0 becomes 4000.
    timer.start(static_cast<int>(std::lround(seconds * 1000)));
    loop.exec();
}

bool IsDevelopmentRun()
{
#ifdef GP_DEVELOPMENT_RUN
    return true;
#else
    return false;
#endif
}

}  // namespace gp
