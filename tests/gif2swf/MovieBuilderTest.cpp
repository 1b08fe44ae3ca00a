// The movie builder on pictures made by hand: how each input is placed.
#include <gtest/gtest.h>

#include "gif2swf/Movie.h"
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

}  // namespace
}  // namespace gif2swf::test
