#include "gif2swf/Timing.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace gif2swf {

Delay EffectiveDelay(Delay delay)
{
    if (static_cast<std::uint64_t>(delay.num) * 100 <= delay.den)
        return Delay{1, 10};
    return delay;
}

namespace {

// A common tick finer than this is not worth the risk of overflow.
constexpr std::uint64_t kMaxTicksPerSecond = 1'000'000;

// Frame numbers for the picture starts (in ticks of 1/base s) at
// `rate88`; false when two pictures would share a frame or the movie
// would be too long.
bool Place(const std::vector<std::uint64_t>& starts, std::uint64_t base, std::uint16_t rate88, Timing& t,
           bool& within1cs)
{
    // frame = round(start / base * rate88 / 256).
    auto frameAt = [base, rate88](std::uint64_t ticks) { return (ticks * rate88 * 2 + 256 * base) / (512 * base); };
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
        // |f / rate - start| <= 1/100 s, in units of 1/(256 base) s.
        const std::int64_t error =
            static_cast<std::int64_t>(f * 256 * base) - static_cast<std::int64_t>(starts[i] * rate88);
        if (static_cast<std::uint64_t>(std::llabs(error)) * 100 > rate88 * base)
            within1cs = false;
        previous = f;
        if (f > kMaxMovieFrames)
            return false;
    }
    t.rate88 = rate88;
    t.totalFrames = static_cast<std::uint32_t>(previous);
    return true;
}

Timing Choose(const std::vector<std::uint64_t>& delays, std::uint64_t base)
{
    // Start times of the pictures and, last, the end of the movie. Past
    // 65,536 frames at the lowest rate (1/256 fps) nothing can fit, and
    // the arithmetic below stays far from overflow.
    const std::uint64_t longest = (std::uint64_t{kMaxMovieFrames} + 1) * 256 * base;
    std::vector<std::uint64_t> starts{0};
    std::uint64_t gcd = 0;
    for (std::uint64_t d : delays) {
        if (starts.back() + d > longest)
            return Timing{};
        starts.push_back(starts.back() + d);
        gcd = std::gcd(gcd, d);
    }
    Timing t;
    bool within = false;
    if (delays.empty())
        return t;
    // The exact rate, base / gcd frames per second, in 8.8.
    if (gcd != 0 && (256 * base) % gcd == 0 && 256 * base / gcd <= kMaxAutoFps * 256
        && Place(starts, base, static_cast<std::uint16_t>(256 * base / gcd), t, within))
        return t;
    for (int fps = 1; fps <= kMaxAutoFps; ++fps)
        if (Place(starts, base, static_cast<std::uint16_t>(fps * 256), t, within) && within)
            return t;
    for (int fps = kMaxAutoFps; fps >= 1; --fps)
        if (Place(starts, base, static_cast<std::uint16_t>(fps * 256), t, within))
            return t;
    // Stills of hours, up to the day --still allows: less than a frame a
    // second, down to the slowest rate 8.8 can write.
    for (int rate88 = 255; rate88 >= 1; --rate88)
        if (Place(starts, base, static_cast<std::uint16_t>(rate88), t, within))
            return t;
    return Timing{};
}

}  // namespace

Timing ChooseTiming(const std::vector<std::uint32_t>& delays, std::uint32_t ticksPerSecond)
{
    return Choose(std::vector<std::uint64_t>(delays.begin(), delays.end()), ticksPerSecond);
}

Timing ChooseTiming(const std::vector<Delay>& delays)
{
    // A denominator of 0 would mean nothing; it counts as 1.
    auto den = [](const Delay& d) { return std::max<std::uint64_t>(d.den, 1); };
    std::uint64_t base = 1;
    for (const Delay& d : delays) {
        base = std::lcm(base, den(d));
        if (base > kMaxTicksPerSecond) {
            base = kMaxTicksPerSecond;
            break;
        }
    }
    std::vector<std::uint64_t> ticks;
    ticks.reserve(delays.size());
    for (const Delay& d : delays)
        ticks.push_back((std::uint64_t{d.num} * base * 2 + den(d)) / (2 * den(d)));
    return Choose(ticks, base);
}

}  // namespace gif2swf
