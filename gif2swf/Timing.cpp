#include "gif2swf/Timing.h"

#include <cstdlib>
#include <numeric>

namespace gif2swf {

int EffectiveDelayCs(int delayCs) { return delayCs <= 1 ? 10 : delayCs; }

namespace {

// Frame numbers for the picture starts at `rate88`; false when two pictures
// would share a frame or the movie would be too long.
bool Place(const std::vector<std::uint64_t>& starts, std::uint16_t rate88, Timing& t,
           bool& within1cs)
{
    // frame = round(start_cs * rate / 100) with rate = rate88 / 256.
    auto frameAt = [rate88](std::uint64_t cs) { return (cs * rate88 * 2 + 25600) / 51200; };
    within1cs = true;
    t.frames.clear();
    std::uint64_t previous = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::uint64_t f = frameAt(starts[i]);
        if (i > 0) {
            if (f <= previous)
                return false;
            t.frames.push_back(static_cast<std::uint32_t>(f - previous));
        }
        // |f / rate - start| <= 1 cs, in units of 1/25600 s.
        const std::int64_t error = static_cast<std::int64_t>(f * 25600) -
                                   static_cast<std::int64_t>(starts[i] * rate88);
        if (std::llabs(error) > rate88)
            within1cs = false;
        previous = f;
        if (f > kMaxMovieFrames)
            return false;
    }
    t.rate88 = rate88;
    t.totalFrames = static_cast<std::uint32_t>(previous);
    return true;
}

}  // namespace

Timing ChooseTiming(const std::vector<std::uint32_t>& delaysCs)
{
    // Start times of the pictures and, last, the end of the movie.
    std::vector<std::uint64_t> starts{0};
    std::uint64_t gcd = 0;
    for (std::uint32_t d : delaysCs) {
        starts.push_back(starts.back() + d);
        gcd = std::gcd(gcd, static_cast<std::uint64_t>(d));
    }
    Timing t;
    bool within = false;
    if (delaysCs.empty())
        return t;
    if (gcd >= 2 && 25600 % gcd == 0 && Place(starts, static_cast<std::uint16_t>(25600 / gcd), t, within))
        return t;
    for (int fps = 1; fps <= kMaxAutoFps; ++fps)
        if (Place(starts, static_cast<std::uint16_t>(fps * 256), t, within) && within)
            return t;
    for (int fps = kMaxAutoFps; fps >= 1; --fps)
        if (Place(starts, static_cast<std::uint16_t>(fps * 256), t, within))
            return t;
    return Timing{};
}

}  // namespace gif2swf
