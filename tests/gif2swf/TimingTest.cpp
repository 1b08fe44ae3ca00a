// Movie rate and ShowFrame counts from GIF delays.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "gif2swf/Timing.h"

namespace gif2swf {
namespace {

std::uint32_t EffectiveDelayCs(std::uint32_t cs)
{
    const Delay d = EffectiveDelay({cs, 100});
    return d.num * 100 / d.den;
}

TEST(Timing, ZeroAndOneHundredthPlayAsTen)
{
    EXPECT_EQ(EffectiveDelayCs(0), 10u);
    EXPECT_EQ(EffectiveDelayCs(1), 10u);
    EXPECT_EQ(EffectiveDelayCs(2), 2u);
}

TEST(Timing, PicksTheExactRateOrTheLowestCloseOne)
{
    struct Case {
        std::vector<std::uint32_t> delays;
        std::uint16_t rate88;
        std::vector<std::uint32_t> frames;
    } cases[] = {
        {{10, 10, 10}, 10 * 256, {1, 1, 1}},
        {{25, 50, 100, 200}, 4 * 256, {1, 2, 4, 8}},
        {{100}, 256, {1}},  // a static picture: one frame at 1 fps
        {{200, 200}, 128, {1, 1}},  // 0.5 fps
        {{8, 8}, 3200, {1, 1}},  // 12.5 fps
        {{10, 10000}, 10 * 256, {1, 1000}},
        {{2, 2, 2}, 50 * 256, {1, 1, 1}},
        // No exact rate up to 50 fps (gcd 3 -> 33.3): the lowest whole rate
        // that starts every picture within 1/100 s (30 fps misses 12 cs by 1.3).
        {{3, 3, 3, 3}, 31 * 256, {1, 1, 1, 1}},
        // gcd 1: starts 0, 6, 13, 23 cs fall on 0, 6.7, 13.3, 23.3 at 30 fps.
        {{6, 7, 10}, 30 * 256, {2, 2, 3}},
    };
    for (const Case& c : cases) {
        const Timing t = ChooseTiming(c.delays);
        EXPECT_EQ(t.rate88, c.rate88) << c.delays[0];
        EXPECT_EQ(t.frames, c.frames) << c.delays[0];
        EXPECT_EQ(t.totalFrames, std::accumulate(c.frames.begin(), c.frames.end(), 0u));
    }
}

TEST(Timing, EveryPictureStartsWithinHalfAFrame)
{
    const std::vector<std::uint32_t> delays = {7, 13, 2, 150, 9, 33, 41, 5, 10000, 3};
    const Timing t = ChooseTiming(delays);
    ASSERT_GT(t.rate88, 0);
    const double period = 256.0 / t.rate88;  // seconds per frame
    double gifStart = 0, movieFrames = 0;
    for (std::size_t i = 0; i < delays.size(); ++i) {
        EXPECT_LE(std::abs(movieFrames * period - gifStart), period / 2 + 1e-9) << i;
        EXPECT_GE(t.frames[i], 1u);
        gifStart += delays[i] / 100.0;
        movieFrames += t.frames[i];
    }
    EXPECT_LE(std::abs(movieFrames * period - gifStart), period / 2 + 1e-9) << "total length";
}

TEST(Timing, RefusesMoreThan65535Frames)
{
    // 70,000 pictures of 2 hundredths cannot fit at any rate.
    EXPECT_EQ(ChooseTiming(std::vector<std::uint32_t>(70000, 2)).totalFrames, 0u);
    // A long movie falls back to a lower rate that fits.
    const Timing t = ChooseTiming(std::vector<std::uint32_t>(40000, 3));
    EXPECT_GT(t.totalFrames, 0u);
    EXPECT_LE(t.totalFrames, 65535u);
    // Two stills of a day each: under one frame a second, each within half a frame.
    const Timing day = ChooseTiming({8640000, 8640000});
    ASSERT_EQ(day.frames.size(), 2u);
    EXPECT_LT(day.rate88, 256);
    EXPECT_LE(std::abs(day.totalFrames * 256.0 / day.rate88 - 172800), 128.0 / day.rate88);
}

// Other formats' delays (an APNG's thirds of a second, WebP's
// milliseconds) keep an exact rate in one common tick; hundredths, with a
// still's whole second among them, time exactly as they always did.
TEST(Timing, DelaysOfAnyDenominatorShareOneTick)
{
    Timing t = ChooseTiming(std::vector<Delay>{{1, 3}, {1, 3}, {2, 3}});
    EXPECT_EQ(t.rate88, 3 * 256);
    EXPECT_EQ(t.frames, (std::vector<std::uint32_t>{1, 1, 2}));
    t = ChooseTiming(std::vector<Delay>{{40, 1000}, {4, 100}, {1, 25}});
    EXPECT_EQ(t.rate88, 25 * 256);
    EXPECT_EQ(t.frames, (std::vector<std::uint32_t>{1, 1, 1}));

    std::mt19937 random(17);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::uint32_t> cs;
        std::vector<Delay> delays;
        for (int i = 1 + static_cast<int>(random() % 12); i > 0; --i) {
            const bool still = random() % 5 == 0;
            cs.push_back(still ? 100 : 2 + static_cast<std::uint32_t>(random() % (round < 100 ? 40 : 3000)));
            delays.push_back(still ? Delay{1, 1} : Delay{cs.back(), 100});
        }
        const Timing a = ChooseTiming(cs), b = ChooseTiming(delays);
        EXPECT_EQ(a.rate88, b.rate88) << round;
        EXPECT_EQ(a.frames, b.frames) << round;
    }
}

}  // namespace
}  // namespace gif2swf
