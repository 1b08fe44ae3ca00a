// Inputs that cannot be read: left out of the movie without a trace.
#include <gtest/gtest.h>

#include "support/Convert.h"
#include "support/GifBuilder.h"

namespace gif2swf::test {
namespace {

const std::vector<Rgb> kColours = Palette({0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});

std::vector<std::uint8_t> Movie(const std::vector<std::vector<std::uint8_t>>& inputs, const Options& options)
{
    Converter converter(SettingsFrom(options));
    if (options.width != 0)
        converter.SetUnscaledStage(4, 4);  // the largest canvas, the bad input's
    for (const auto& input : inputs) {
        try {
            converter.AddInput("in.gif", input);
        } catch (const ConvertError& e) {
            EXPECT_TRUE(e.InputAtFault());
        }
    }
    std::vector<std::uint8_t> swf;
    converter.Finish("out.swf", [&swf](const std::uint8_t* p, std::size_t n) { swf.insert(swf.end(), p, p + n); });
    return swf;
}

// An input that fails in its third frame, after two frames (a full bitmap
// and a layer) reached the movie, and after its loop extension was read.
TEST(LeftOutInputs, AnInputThatFailsHalfwayLeavesNothingInTheMovie)
{
    const auto a = GifBuilder(3, 2, kColours)
                       .Control(1, 10)
                       .Image(0, 0, 3, 2, {0, 0, 0, 1, 1, 1})
                       .Control(1, 20)
                       .Image(1, 1, 1, 1, {2})
                       .Finish();
    auto bad = GifBuilder(4, 4, kColours)
                   .Loop(2)
                   .Control(1, 7)
                   .Image(0, 0, 4, 4, std::vector<std::uint8_t>(16, 3))
                   .Control(1, 7)
                   .Image(0, 0, 2, 2, {0, 1, 2, 3})
                   .Control(1, 7)
                   .Image(0, 0, 4, 4, std::vector<std::uint8_t>(16, 1))
                   .Finish();
    bad.resize(bad.size() - 6);  // into the third frame's data
    const auto c = GifBuilder(3, 2, kColours).Image(0, 0, 3, 2, {0, 0, 0, 1, 1, 1}).Finish();
    Options timed;
    Options scaledAndCompressed;
    scaledAndCompressed.width = 6;
    scaledAndCompressed.compress = true;
    for (const Options& o : {timed, scaledAndCompressed}) {
        EXPECT_EQ(Movie({a, bad, c}, o), Movie({a, c}, o));
        EXPECT_EQ(Movie({bad, a, bad, c, bad}, o), Movie({a, c}, o));
    }
    EXPECT_EQ(ConvertInMemory({bad}).error, "truncated in frame 3");
}

}  // namespace
}  // namespace gif2swf::test
