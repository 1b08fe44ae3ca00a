#pragma once
// How long a run has taken, and how long the rest will take, in words.

#include <QString>

#include <cstdint>
#include <functional>

namespace gp {

// A long run's notification and its estimate both wait this long.
inline constexpr std::int64_t kEstimateAfterMs = 5000;
inline constexpr std::int64_t kAnnounceAfterMs = 10000;

// Milliseconds on a steady clock; tests give their own.
using MillisecondClock = std::function<std::int64_t()>;
MillisecondClock SteadyClock();

// "about 40 s left", "about 2 min left", "about 1 h 5 min left": the time
// `done` of `total` items took, spread over the rest. Empty until
// kEstimateAfterMs have passed and one item is done.
QString TimeLeftText(std::int64_t elapsedMs, int done, int total);

}  // namespace gp
