// The movie builder on pictures made by hand: how each input is placed.
#include <gtest/gtest.h>

#include "gif2swf/Movie.h"
#include "support/Jpeg.h"
#include "support/SwfPlayer.h"

namespace gif2swf::test {
namespace {

constexpr std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00;

PlayedMovie Play(MovieBuilder& builder, int width, int height)
{
    std::vector<std::uint8_t> swf;
    builder.Finish(width, height, 0, [&swf](const std::uint8_t* p, std::size_t n) { swf.insert(swf.end(), p, p + n); });
    return PlayMovie(swf);
}

TEST(MovieBuilder, EachInputIsPlacedItsOwnWay)
{
    const std::uint32_t reds[] = {R, R};
    const std::uint32_t redGreen[] = {R, G};
    Picture red;
    red.canvas = reds;
    red.width = 2;
    red.height = 1;
    red.changed = {0, 0, 2, 1};
    Picture green = red;
    green.canvas = redGreen;
    green.changed = {1, 0, 2, 1};
    green.before = reds;
    green.beforeRect = {0, 0, 2, 1};

    MovieBuilder b(MovieSettings{256});
    b.BeginInput();
    b.AddPicture(red, {});
    b.EndInput(red);
    // The same picture one pixel right and down is placed anew, and so is
    // the layer of its change.
    b.BeginInput({65536, 65536, 20, 20});
    b.AddPicture(red, {});
    b.AddPicture(green, {});
    b.EndInput(green);
    b.BeginInput({2 * 65536, 65536, 0, 0});  // twice as wide
    b.AddPicture(red, {});
    b.EndInput(red);
    const PlayedMovie m = Play(b, 4, 2);
    EXPECT_EQ(m.problems, std::vector<std::string>{});
    EXPECT_EQ(
        m.frames,
        (std::vector<std::vector<std::uint32_t>>{
            {R, R, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, R, R, 0}, {0, 0, 0, 0, 0, R, G, 0}, {R, R, R, R, 0, 0, 0, 0}}));
}

// A kept picture split into tiles, each a JPEG of its own: every tile at
// its place in the turned picture, and gone when the next input shows.
TEST(MovieBuilder, TilesOfAKeptPictureTurnTogether)
{
    std::vector<std::uint32_t> left, right;
    for (std::uint32_t i = 0; i < 8; ++i) {
        left.push_back(0x200000 * i + 0x1F);
        right.push_back(0x2000 * i + 0xC0);
    }
    const auto leftJpeg = WriteJpeg(2, 4, left), rightJpeg = WriteJpeg(2, 4, right);
    const KeptJpeg tiles[] = {{leftJpeg, {0, 0, 2, 4}, {}}, {rightJpeg, {2, 0, 4, 4}, {}}};
    Picture photo;
    photo.width = 4;
    photo.height = 4;
    photo.kept = tiles;
    photo.orientation = Orientation::kQuarterClockwise;
    const std::uint32_t reds[] = {R};
    Picture dot;
    dot.canvas = reds;
    dot.width = dot.height = 1;
    dot.changed = {0, 0, 1, 1};

    MovieBuilder b(MovieSettings{256});
    b.BeginInput({65536, 65536, 20, 0});
    b.AddPicture(photo, {});
    b.EndInput(photo);
    b.BeginInput();
    b.AddPicture(dot, {});
    b.EndInput(dot);
    const PlayedMovie m = Play(b, 5, 4);
    EXPECT_EQ(m.problems, std::vector<std::string>{});

    JpegImage whole{4, 4, std::vector<std::uint32_t>(16), ""};
    const JpegImage l = ReadJpeg(leftJpeg), r = ReadJpeg(rightJpeg);
    for (std::size_t y = 0; y < 4; ++y)
        for (std::size_t x = 0; x < 2; ++x) {
            whole.px[y * 4 + x] = l.px[y * 2 + x];
            whole.px[y * 4 + x + 2] = r.px[y * 2 + x];
        }
    const JpegImage turned = Turned(whole, 6);
    std::vector<std::uint32_t> first(20, 0), second(20, 0);
    for (std::size_t y = 0; y < 4; ++y)
        for (std::size_t x = 0; x < 4; ++x)
            first[y * 5 + x + 1] = turned.px[y * 4 + x];
    second[0] = R;
    EXPECT_EQ(m.frames, (std::vector<std::vector<std::uint32_t>>{first, second}));
}

}  // namespace
}  // namespace gif2swf::test
