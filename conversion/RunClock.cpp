#include "conversion/RunClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <memory>

namespace gp {

MillisecondClock SteadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

QString TimeLeftText(std::int64_t elapsedMs, int done, int total)
{
    if (elapsedMs < kEstimateAfterMs || done <= 0 || done >= total)
        return {};
    const double leftSeconds = static_cast<double>(elapsedMs) / done * (total - done) / 1000.0;
    if (leftSeconds < 60) {
        // Tens of seconds: a count-down by single seconds only jitters.
        const int seconds = std::max(5, static_cast<int>(std::ceil(leftSeconds / 5)) * 5);
        //: The time a conversion still needs, in seconds.
        return QCoreApplication::translate("Progress", "about %L1 s left").arg(seconds);
    }
    const int minutes = static_cast<int>(std::lround(leftSeconds / 60));
    if (minutes < 60)
        //: The time a conversion still needs, in minutes.
        return QCoreApplication::translate("Progress", "about %L1 min left").arg(minutes);
    //: The time a conversion still needs, in hours and minutes.
    return QCoreApplication::translate("Progress", "about %L1 h %L2 min left").arg(minutes / 60).arg(minutes % 60);
}

}  // namespace gp
