// Pictures wider or taller than one bitmap may be: tiles edge to edge that
// show the picture exactly, a kept JPEG cut without decoding.
#include <gtest/gtest.h>

#include "support/Convert.h"
#include "support/GifBuilder.h"
#include "support/Jpeg.h"

namespace gif2swf::test {
namespace {

TEST(Tiles, ALosslessPictureIsSplitEdgeToEdge)
{
    // Stripes of one pixel, so any gap, overlap or scale shows.
    const int w = kMaxTileSide + 3, h = 3;
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(w * h));
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint8_t>((i % static_cast<std::size_t>(w) + i / static_cast<std::size_t>(w)) % 2);
    const std::vector<std::uint8_t> gif = GifBuilder(w, h, Palette({0xFF0000, 0x0000FF})).Image(0, 0, w, h, indices).Finish();
    const Converted c = ConvertInMemory({gif});
    ASSERT_EQ(c.error, "");
    EXPECT_EQ(c.movie.problems, std::vector<std::string>{});
    EXPECT_EQ(c.movie.bitmaps, 2);
    std::vector<std::uint32_t> expected;
    for (std::uint8_t i : indices)
        expected.push_back(i != 0 ? 0xFF0000FF : 0xFFFF0000);
    EXPECT_EQ(c.movie.frames.at(0), expected);
}

TEST(Tiles, AKeptJpegIsCutOnItsBlocks)
{
    const int w = kMaxTileSide + 40, h = kMaxTileSide + 16;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<std::size_t>(y) * w + x] =
                static_cast<std::uint32_t>(((x / 7) * 40 % 256) << 16 | ((y / 5) * 30 % 256) << 8 | ((x + y) % 256));
    const std::vector<std::uint8_t> jpeg = WriteJpeg(w, h, px);
    const JpegImage whole = ReadJpeg(jpeg);
    const Converted c = ConvertInMemory({jpeg});
    ASSERT_EQ(c.error, "");
    EXPECT_EQ(c.movie.problems, std::vector<std::string>{});
    ASSERT_EQ(c.movie.jpegs.size(), 4u);
    // The tiles hold the photo's own blocks, and each reaches past the
    // cut far enough for its colour to be interpolated from both sides:
    // decoded, they are exactly the photo.
    EXPECT_EQ(c.movie.frames.at(0), whole.px);
}

}  // namespace
}  // namespace gif2swf::test
