#pragma once
// About one start in a hundred opens the maker's home page.

#include <functional>

namespace gp {

class Desktop;

// A fraction r with 0 <= r < 1.
using RandomFraction = std::function<double()>;

// n = floor(r * 100) + 1, from 1 to 100; the page opens when n is 7.
bool DrawsHomePageVisit(double r);

// Draws once and opens the home page when due. Without a source, the
// generator is seeded with the time of day in seconds since midnight.
void MaybeVisitHomePage(Desktop& desktop, const RandomFraction& random = {});

}  // namespace gp
