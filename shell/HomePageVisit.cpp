/*
 * Decides once per start whether to open the maker's home page, drawing a fraction from the given
 * source or from a time-seeded generator.
 */
#include "shell/HomePageVisit.h"

#include "platform/Desktop.h"
#include "platform/Maker.h"

#include <QTime>

#include <cmath>
#include <random>

namespace gp {

// Example: r = 0.065 gives floor(6.5) + 1 = 7, so only fractions from 0.06 up to below 0.07 open
// the page.
bool DrawsHomePageVisit(double r) { return static_cast<int>(std::floor(r * 100)) + 1 == 7; }

void MaybeVisitHomePage(Desktop& desktop, const RandomFraction& random)
{
    double r = 0;
    if (random) {
        r = random();
    } else {
        std::mt19937 generator(static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
        r = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    }
    if (DrawsHomePageVisit(r))
        desktop.Open(maker::HomePage());
}

}  // namespace gp
