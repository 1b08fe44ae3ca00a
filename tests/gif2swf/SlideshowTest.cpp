// Slideshow options: stills of a chosen length beside animations at their
// own speed, inputs centred or fitted to a slide size, the summary line.
#include <gtest/gtest.h>

#include "gif2swf/CommandLine.h"
#include "gif2swf/Slide.h"
#include "support/Convert.h"
#include "support/GifBuilder.h"
#include "support/Jpeg.h"
#include "support/Run.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// A w x h GIF of one colour; `frames` > 1 makes an animation alternating
// red and blue, each frame lasting `delayCs`.
std::vector<std::uint8_t> Gif(int w, int h, int frames = 1, int delayCs = 10)
{
    GifBuilder gif(w, h, Palette({0xFF0000, 0x0000FF}));
    for (int f = 0; f < frames; ++f) {
        if (frames > 1)
            gif.Control(1, delayCs);
        gif.Image(0, 0, w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), f % 2));
    }
    return gif.Finish();
}

ConvertSettings Still(const char* seconds)
{
    ConvertSettings o;
    o.still = ParseStillTime(seconds);
    return o;
}

TEST(Slideshow, StillsAloneAreWhatAForcedRateMakes)
{
    const std::vector<std::vector<std::uint8_t>> stills{Gif(2, 2), Gif(3, 1), Gif(2, 2)};
    for (const char* seconds : {"2", "3", "0.7", "256"}) {
        ConvertSettings rate;
        rate.movie.rate88 = RateToFixed88(1 / std::stod(seconds));
        const Converted forced = ConvertInMemory(stills, rate, false);
        const Converted still = ConvertInMemory(stills, Still(seconds), false);
        ASSERT_EQ(still.error, "");
        EXPECT_EQ(still.swf, forced.swf) << seconds;
    }
    // The longest still --still takes converts too, under one frame a second.
    const Converted day = ConvertInMemory(stills, Still("86400"), false);
    ASSERT_EQ(day.error, "");
    EXPECT_LT(PlayMovie(day.swf).rate88, 256);
}

TEST(Slideshow, AnimationsKeepTheirSpeedBesideStills)
{
    // A 2 s still, then three frames of 1/10 s: 10 fps, 20 frames + 3.
    const Converted c = ConvertInMemory({Gif(2, 2), Gif(2, 2, 3, 10)}, Still("2"));
    ASSERT_EQ(c.error, "");
    EXPECT_EQ(c.movie.rate88, 10 * 256);
    EXPECT_EQ(c.movie.frameCount, 23);
    EXPECT_EQ(c.movie.frames[19][0], kRed);
    EXPECT_EQ(c.movie.frames[21][0], kBlue);
    // A day-long still beside a 1/50 s animation cannot fit 65,535 frames
    // at any rate that keeps the animation.
    EXPECT_NE(ConvertInMemory({Gif(1, 1), Gif(1, 1, 2, 2)}, Still("86400"), false).error.find("65,535"),
              std::string::npos);
    // Ten minutes fit at 50 fps: 30,000 frames, and one each for the
    // animation.
    const Converted fine = ConvertInMemory({Gif(1, 1), Gif(1, 1, 2, 2)}, Still("600"), false);
    ASSERT_EQ(fine.error, "");
    EXPECT_EQ(PlayMovie(fine.swf).frameCount, 30002);
}

TEST(Slideshow, CentredInputsSitInTheMiddleOfTheLargest)
{
    ConvertSettings o;
    o.center = true;
    const Converted c = ConvertInMemory({Gif(4, 3), Gif(2, 1)}, o);
    ASSERT_EQ(c.error, "");
    EXPECT_EQ(c.movie.stageWidth, 4);
    // The 2x1 picture at (1, 1).
    const std::vector<std::uint32_t>& second = c.movie.frames.back();
    EXPECT_EQ(second, (std::vector<std::uint32_t>{0, 0, 0, 0, 0, kRed, kRed, 0, 0, 0, 0, 0}));
}

TEST(Slideshow, FittedPicturesShrinkSmoothlyAndPixelArtGrowsByWholeFactors)
{
    ConvertSettings o;
    o.fitWidth = 10;
    o.fitHeight = 6;
    // Pixel art 2x2 in 10x6 stays 1:1 unless enlarged, then 3x at (2, 0),
    // unsmoothed.
    Converted c = ConvertInMemory({Gif(2, 2)}, o);
    EXPECT_EQ(c.movie.frames[0][2 * 10 + 4], kRed);
    EXPECT_EQ(c.movie.frames[0][2 * 10 + 3], 0u);
    o.enlarge = true;
    c = ConvertInMemory({Gif(2, 2)}, o);
    EXPECT_EQ(c.movie.smoothedShapes, 0);
    EXPECT_EQ(c.movie.frames[0][0 * 10 + 1], 0u);
    EXPECT_EQ(c.movie.frames[0][0 * 10 + 2], kRed);
    EXPECT_EQ(c.movie.frames[0][5 * 10 + 7], kRed);
    EXPECT_EQ(c.movie.frames[0][5 * 10 + 8], 0u);
    // A 40x12 photo kept as it is halves to 10x3 at (0, 1), smoothed by
    // the players.
    o.enlarge = false;
    o.keepOriginals = true;
    std::vector<std::uint32_t> px(40 * 12);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    c = ConvertInMemory({WriteJpeg(40, 12, px)}, o);
    ASSERT_EQ(c.error, "");
    EXPECT_EQ(c.movie.smoothedShapes, 1);
    EXPECT_EQ(c.movie.frames[0][0] >> 24, 0u);
    EXPECT_EQ(c.movie.frames[0][1 * 10 + 0] >> 24, 255u);
    EXPECT_EQ(c.movie.frames[0][3 * 10 + 9] >> 24, 255u);
    EXPECT_EQ(c.movie.frames[0][4 * 10 + 0] >> 24, 0u);
}

TEST(Slideshow, SummaryGivesStageSlidesAndLength)
{
    MovieStats s;
    s.width = 1280;
    s.height = 720;
    s.rate88 = 256;
    struct Case {
        std::uint32_t frames;
        int slides;
        const char* line;
    } cases[] = {
        {45, 1, "1280x720, 1 slide, 45 s"},
        {320, 320, "1280x720, 320 slides, 5 min 20 s"},
        {3600, 2, "1280x720, 2 slides, 1 h 0 min 0 s"},
    };
    for (const Case& c : cases) {
        s.frames = c.frames;
        EXPECT_EQ(SummaryLine(s, c.slides), c.line);
    }
    s.rate88 = 10 * 256;  // 14 frames at 10 fps round to 1 s
    s.frames = 14;
    EXPECT_EQ(SummaryLine(s, 1), "1280x720, 1 slide, 1 s");
}

// The desktop program reads the summary from standard output, centred
// inputs measured first; -v 2 repeats it on standard error.
TEST(Slideshow, TheSummaryIsTheOnlyLineOnStandardOutput)
{
    TempFolder dir;
    const std::vector<std::uint8_t> small = Gif(2, 1), large = Gif(5, 4, 2, 50);
    dir.Write("a.gif", std::string(small.begin(), small.end()));
    dir.Write("b.gif", std::string(large.begin(), large.end()));
    RunSpec spec;
    spec.folder = dir.Path().string();
    spec.args = {"--center", "--summary", "-s", "3", "-v", "2", "-o", "out.swf", "a.gif", "b.gif"};
    const Outcome run = RunGif2swf(spec);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "5x4, 2 slides, 4 s\n");
    EXPECT_NE(run.err.find("out.swf: 5x4, 2 slides, 4 s"), std::string::npos);
}

}  // namespace
}  // namespace gif2swf::test
