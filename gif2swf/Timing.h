#pragma once
// Movie timing without a forced rate: one SWF frame rate for the whole
// movie and a number of ShowFrame tags per picture, so that every picture
// starts within half a movie frame of its GIF start time.

#include <cstdint>
#include <vector>

namespace gif2swf {

constexpr int kMaxAutoFps = 50;
constexpr std::uint32_t kMaxMovieFrames = 65535;

// What a GIF delay means on screen: 0 and 1 hundredths play as 10, as in
// browsers.
int EffectiveDelayCs(int delayCs);

struct Timing {
    std::uint16_t rate88 = 0;              // 8.8 fixed point frames per second
    std::vector<std::uint32_t> frames;     // ShowFrame tags per picture, each >= 1
    std::uint32_t totalFrames = 0;
};

// delaysCs: effective delays (>= 2) in hundredths. The rate is the exact
// one (100 / the delays' greatest common divisor) when that is at most
// 50 fps and 8.8 can hold it; otherwise the lowest whole rate up to 50 that
// keeps every start within 1/100 s; otherwise the highest rate whose frame
// count fits. Returns totalFrames 0 when no rate fits 65,535 frames.
Timing ChooseTiming(const std::vector<std::uint32_t>& delaysCs);

}  // namespace gif2swf
