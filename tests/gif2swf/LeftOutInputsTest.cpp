// Inputs that cannot be read: left out of the movie without a trace with
// --keep-going, all named either way, and nothing written without it.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Convert.h"
#include "support/GifBuilder.h"
#include "support/Run.h"
#include "support/TempFolder.h"

namespace gif2swf::test {
namespace {

const std::vector<Rgb> kColours = Palette({0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});

std::vector<std::uint8_t> Movie(const std::vector<std::vector<std::uint8_t>>& inputs, const ConvertSettings& options)
{
    Converter converter(options);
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
    ConvertSettings timed;
    ConvertSettings scaledAndCompressed;
    scaledAndCompressed.width = 6;
    scaledAndCompressed.movie.compress = true;
    for (const ConvertSettings& o : {timed, scaledAndCompressed}) {
        EXPECT_EQ(Movie({a, bad, c}, o), Movie({a, c}, o));
        EXPECT_EQ(Movie({bad, a, bad, c, bad}, o), Movie({a, c}, o));
    }
    EXPECT_EQ(ConvertInMemory({bad}).error, "truncated in frame 3");
}

// The program as the desktop program runs it: good inputs, one missing,
// one not a picture, one that fails in its third frame, a folder.
class LeftOutProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_.Write("a.gif", GifBuilder(2, 1, kColours).Image(0, 0, 2, 1, {0, 1}).Finish());
        dir_.Write("b.gif", GifBuilder(1, 2, kColours).Image(0, 0, 1, 2, {2, 3}).Finish());
        // Named .gif, but its signature makes it a PNG, cut short.
        dir_.Write("bad.gif", "\x89PNG\r\n\x1a\n, not a GIF");
        auto half = GifBuilder(4, 4, kColours)
                        .Image(0, 0, 4, 4, std::vector<std::uint8_t>(16, 3))
                        .Image(0, 0, 1, 1, {0})
                        .Image(0, 0, 4, 4, std::vector<std::uint8_t>(16, 1))
                        .Finish();
        half.resize(half.size() - 6);
        dir_.Write("half.gif", half);
        std::filesystem::create_directory(dir_ / "folder.gif");
    }

    Outcome Run(std::vector<std::string> args, std::optional<std::string> input = {}) const
    {
        RunSpec spec;
        spec.folder = dir_.Path().string();
        spec.args = std::move(args);
        spec.input = std::move(input);
        return RunGif2swf(spec);
    }

    // What the converter writes from `inputs` alone.
    std::string MovieOf(std::vector<std::string> args) const
    {
        args.insert(args.begin(), {"-o", "reference.swf"});
        EXPECT_EQ(Run(args).code, 0);
        return dir_.Read("reference.swf");
    }

    const std::vector<std::string> inputs_ = {"a.gif", "missing.gif", "bad.gif", "half.gif", "folder.gif", "b.gif"};
    const std::string named_ = "gif2swf: missing.gif: no such file\n"
                               "gif2swf: bad.gif: truncated before the image header\n"
                               "gif2swf: half.gif: truncated in frame 3\n"
                               "gif2swf: folder.gif: not a regular file\n";
    TempFolder dir_;
};

TEST_F(LeftOutProgram, KeepGoingConvertsTheRestAndNamesEachInputLeftOut)
{
    const std::string wanted = MovieOf({"-r", "1", "a.gif", "b.gif"});
    std::vector<std::string> onTheLine = {"-k", "-r", "1", "-o", "out.swf", "--"};
    onTheLine.insert(onTheLine.end(), inputs_.begin(), inputs_.end());
    std::string list;
    for (const std::string& name : inputs_)
        list += name + '\0';
    for (const bool fromList : {false, true}) {
        const Outcome r =
            fromList ? Run({"-r", "1", "-o", "out.swf", "--keep-going", "--files0-from", "-"}, list) : Run(onTheLine);
        EXPECT_EQ(r.code, 3) << fromList;
        EXPECT_EQ(r.err, named_) << fromList;
        EXPECT_EQ(dir_.Read("out.swf"), wanted) << fromList;
    }
}

TEST_F(LeftOutProgram, WithoutKeepGoingEveryBadInputIsNamedAndNothingWritten)
{
    dir_.Write("out.swf", "old movie");
    std::vector<std::string> args = {"-o", "out.swf", "--"};
    args.insert(args.end(), inputs_.begin(), inputs_.end());
    const Outcome strict = Run(args);
    EXPECT_EQ(strict.code, 1);
    EXPECT_EQ(strict.err, named_);
    EXPECT_EQ(dir_.Read("out.swf"), "old movie");

    // With --keep-going and no input to keep, nothing is written either.
    const Outcome none = Run({"-k", "-o", "new.swf", "missing.gif", "bad.gif", "half.gif", "folder.gif"});
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.err, named_);
    EXPECT_EQ(dir_.List(),
              (std::vector<std::string>{"a.gif", "b.gif", "bad.gif", "folder.gif", "half.gif", "out.swf"}));
}

// With -X the stage is measured first: an input that fails there, or
// later in its frames, is named in input order, and with --keep-going
// the scale comes only from the inputs kept.
TEST_F(LeftOutProgram, TheStageIsMeasuredOnTheInputsKept)
{
    const Outcome kept = Run({"-k", "-X", "4", "-o", "out.swf", "a.gif", "half.gif", "bad.gif"});
    EXPECT_EQ(kept.code, 3);
    EXPECT_EQ(kept.err, "gif2swf: half.gif: truncated in frame 3\ngif2swf: bad.gif: truncated before the image header\n");
    EXPECT_EQ(dir_.Read("out.swf"), MovieOf({"-X", "4", "a.gif"}));

    const Outcome strict = Run({"-X", "4", "-o", "strict.swf", "a.gif", "half.gif", "bad.gif"});
    EXPECT_EQ(strict.code, 1);
    EXPECT_EQ(strict.err, kept.err);
}

// With --keep-going only the inputs that could shape the stage are read
// through before the movie, again once the largest is left out; a smaller
// one that fails is left out by the movie. Either way the lines and the
// movie are those of the inputs kept.
TEST_F(LeftOutProgram, AnInputLeftOutNeverShapesTheStage)
{
    const auto halfway = [this](const char* name, int side) {
        const auto area = static_cast<std::size_t>(side * side);
        auto gif = GifBuilder(side, side, kColours)
                       .Image(0, 0, side, side, std::vector<std::uint8_t>(area, 3))
                       .Image(0, 0, 1, 1, {0})
                       .Image(0, 0, side, side, std::vector<std::uint8_t>(area, 1))
                       .Finish();
        gif.resize(gif.size() - 6);
        dir_.Write(name, gif);
    };
    halfway("mid.gif", 3);
    halfway("small.gif", 1);
    const Outcome r = Run({"-k", "--center", "-o", "out.swf", "a.gif", "half.gif", "small.gif", "mid.gif", "b.gif"});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "gif2swf: half.gif: truncated in frame 3\ngif2swf: small.gif: truncated in frame 3\n"
                     "gif2swf: mid.gif: truncated in frame 3\n");
    EXPECT_EQ(dir_.Read("out.swf"), MovieOf({"--center", "a.gif", "b.gif"}));
}

}  // namespace
}  // namespace gif2swf::test
