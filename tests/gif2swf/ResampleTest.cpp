// Stills larger than their slide, resampled to the size they are shown at.
#include <gtest/gtest.h>

#include "gif2swf/Lanczos.h"
#include "gif2swf/ResampledReader.h"
#include "support/Convert.h"
#include "support/GifBuilder.h"
#include "support/Jpeg.h"

namespace gif2swf::test {
namespace {

std::vector<std::uint32_t> Noise(int w, int h)
{
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<std::uint32_t>((i / 7) * 2654435761u) & 0xFFFFFF;
    return px;
}

ConvertSettings Fit(int w, int h)
{
    ConvertSettings o;
    o.fitWidth = w;
    o.fitHeight = h;
    return o;
}

TEST(Resample, ShownSizeAndJpegDenominator)
{
    EXPECT_FALSE(ShrunkToSlide({1280, 720}, {1280, 720}));
    EXPECT_FALSE(ShrunkToSlide({100, 700}, {1280, 720}));
    const Size landscape = *ShrunkToSlide({4000, 3000}, {1280, 720});
    EXPECT_EQ(landscape.width, 960);
    EXPECT_EQ(landscape.height, 720);
    const Size wide = *ShrunkToSlide({4000, 1000}, {1280, 720});
    EXPECT_EQ(wide.width, 1280);
    EXPECT_EQ(wide.height, 320);
    // DCT scaling stops while the filter still halves.
    EXPECT_EQ(JpegDenominator({4000, 3000}, {960, 720}), 2);
    EXPECT_EQ(JpegDenominator({4000, 3000}, {400, 300}), 4);
    EXPECT_EQ(JpegDenominator({4000, 3000}, {100, 75}), 8);
    EXPECT_EQ(JpegDenominator({1000, 750}, {960, 720}), 1);
}

TEST(Resample, FineLinesBecomeEvenGreyInLinearLight)
{
    // One-pixel black and white lines shrunk by 0.3: no beat (moiré), and
    // the grey of half the light (sRGB 188), not of half the value (128).
    const int w = 300, h = 20;
    std::vector<std::uint32_t> lines(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            lines[static_cast<std::size_t>(y * w + x)] = x % 2 != 0 ? 0xFFFFFFFF : 0xFF000000;
    const std::vector<std::uint32_t> out = ShrinkLanczos(lines.data(), w, h, 90, 6);
    for (int x = 3; x < 87; ++x) {
        const std::uint32_t p = out[static_cast<std::size_t>(2 * 90 + x)];
        EXPECT_NEAR(static_cast<int>(p & 0xFF), 188, 1) << x;
        EXPECT_EQ(p >> 24, 0xFFu);
    }
}

TEST(Resample, LargePhotosAreStoredAtTheirShownSize)
{
    ConvertSettings o = Fit(100, 100);
    const std::vector<std::uint8_t> photo = WriteJpeg(400, 300, Noise(400, 300));
    const Converted r = ConvertInMemory({photo}, o);
    ASSERT_EQ(r.error, "");
    // A JPEG of 100x75 at 1:1, at (0, 12), instead of the whole photo.
    ASSERT_EQ(r.movie.jpegs.size(), 1u);
    const JpegImage stored = ReadJpeg(r.movie.jpegs[0]);
    EXPECT_EQ(stored.width, 100);
    EXPECT_EQ(stored.height, 75);
    EXPECT_EQ(r.movie.smoothedShapes, 0);
    EXPECT_EQ(r.movie.frames[0][11 * 100] >> 24, 0u);
    EXPECT_EQ(r.movie.frames[0][12 * 100] >> 24, 255u);
    EXPECT_EQ(r.movie.frames[0][86 * 100 + 99] >> 24, 255u);
    EXPECT_EQ(r.movie.frames[0][87 * 100] >> 24, 0u);
    o.keepOriginals = true;
    const Converted kept = ConvertInMemory({photo}, o);
    EXPECT_LT(r.swf.size() * 4, kept.swf.size());
    // Turned by its EXIF orientation: 300x400 as seen, so 75x100 at
    // (12, 0), stored 100x75 as the photo is and turned by the movie.
    o.keepOriginals = false;
    const Converted turned = ConvertInMemory({WriteJpeg(400, 300, Noise(400, 300), {.orientation = 6})}, o);
    ASSERT_EQ(turned.movie.jpegs.size(), 1u);
    EXPECT_EQ(ReadJpeg(turned.movie.jpegs[0]).width, 100);
    EXPECT_EQ(turned.movie.frames[0][50 * 100 + 11] >> 24, 0u);
    EXPECT_EQ(turned.movie.frames[0][50 * 100 + 12] >> 24, 255u);
    EXPECT_EQ(turned.movie.frames[0][50 * 100 + 86] >> 24, 255u);
    EXPECT_EQ(turned.movie.frames[0][50 * 100 + 87] >> 24, 0u);
}

TEST(Resample, PixelArtStaysLosslessAndWhatFitsStaysAsItIs)
{
    // A 40x40 GIF of two colours into 10x10: a lossless 10x10 bitmap.
    GifBuilder gif(40, 40, Palette({0xFF0000, 0x0000FF}));
    std::vector<std::uint8_t> index(40 * 40);
    for (std::size_t i = 0; i < index.size(); ++i)
        index[i] = static_cast<std::uint8_t>(i / 40 < 20);
    gif.Image(0, 0, 40, 40, index);
    const Converted art = ConvertInMemory({gif.Finish()}, Fit(10, 10));
    ASSERT_EQ(art.error, "");
    EXPECT_TRUE(art.movie.jpegs.empty());
    EXPECT_EQ(art.movie.smoothedShapes, 0);
    EXPECT_EQ(art.movie.frames[0][0], 0xFF0000FFu);
    EXPECT_EQ(art.movie.frames[0][99], 0xFFFF0000u);
    // A photo and an animation that fit, or an animation that does not:
    // byte for byte the movie the players scale.
    GifBuilder anim(40, 40, Palette({0xFF0000, 0x0000FF}));
    for (int f = 0; f < 2; ++f) {
        anim.Control(1, 10);
        anim.Image(0, 0, 40, 40, std::vector<std::uint8_t>(40 * 40, static_cast<std::uint8_t>(f)));
    }
    const std::pair<std::vector<std::uint8_t>, Size> cases[] = {
        {WriteJpeg(100, 50, Noise(100, 50)), {100, 100}}, {anim.Finish(), {20, 20}}};
    for (const auto& [input, slide] : cases) {
        ConvertSettings o = Fit(slide.width, slide.height);
        const std::vector<std::uint8_t> resampled = ConvertInMemory({input}, o).swf;
        o.keepOriginals = true;
        EXPECT_EQ(resampled, ConvertInMemory({input}, o).swf) << slide.width;
    }
}

}  // namespace
}  // namespace gif2swf::test
