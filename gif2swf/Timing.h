#pragma once
// Movie timing without a forced rate: one SWF frame rate for the whole
// movie and a number of ShowFrame tags per picture, so that every picture
// starts within half a movie frame of its start time in the file.

#include <cstdint>
#include <vector>

#include "gif2swf/Picture.h"

namespace gif2swf {

constexpr int kMaxAutoFps = 50;
constexpr std::uint32_t kMaxMovieFrames = 65535;

// What a delay means on screen: 1/100 s or less plays as 1/10 s, as in
// browsers (a GIF's 0 and 1 hundredths).
Delay EffectiveDelay(Delay delay);

struct Timing {
    std::uint16_t rate88 = 0;              // 8.8 fixed point frames per second
    std::vector<std::uint32_t> frames;     // ShowFrame tags per picture, each >= 1
    std::uint32_t totalFrames = 0;
};

// `delays`: effective delays in ticks of 1/ticksPerSecond s (hundredths
// unless told). The rate is the exact one (1 / the delays' greatest
// common divisor in seconds) when that is at most 50 fps and 8.8 can hold
// it; otherwise the lowest whole rate up to 50 that keeps every start
// within 1/100 s; otherwise the highest rate whose frame count fits, down
// to 1/256 fps.
// Returns totalFrames 0 when no rate fits 65,535 frames.
Timing ChooseTiming(const std::vector<std::uint32_t>& delays, std::uint32_t ticksPerSecond = 100);

// The same for delays of any denominators (each at least 1), counted in
// ticks of their least common multiple, so the timing stays exact (in
// rounded microseconds should that pass a million ticks a second).
Timing ChooseTiming(const std::vector<Delay>& delays);

}  // namespace gif2swf
