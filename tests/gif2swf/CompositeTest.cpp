// Tiny GIFs built here, converted, and the movie played back: every frame
// must show exactly what a browser shows for the GIF.
#include <gtest/gtest.h>

#include <random>

#include "support/Convert.h"
#include "support/GifBuilder.h"

namespace gif2swf::test {
namespace {

// Palette indices 0..3 = R G B W; expected pictures use those letters and
// '.' for transparent.
const std::vector<Rgb> kRgbw = Palette({0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});

// Each character becomes one palette index by its distance from '0', so "3132" gives {3, 1, 3, 2};
// only digits give meaningful values.
std::vector<std::uint8_t> Idx(const std::string& digits)
{
    std::vector<std::uint8_t> v;
    for (char c : digits)
        v.push_back(static_cast<std::uint8_t>(c - '0'));
    return v;
}

// Pixels are 0xAARRGGBB; known opaque colours map to letters, any pixel with alpha 0 becomes '.',
// and any other colour becomes '?', so a wrong colour still shows up in the string.
std::string Letters(const std::vector<std::uint32_t>& frame)
{
    std::string s;
    for (std::uint32_t c : frame) {
        switch (c) {
        case 0xFFFF0000: s += 'R'; break;
        case 0xFF00FF00: s += 'G'; break;
        case 0xFF0000FF: s += 'B'; break;
        case 0xFFFFFFFF: s += 'W'; break;
        case 0xFF000000: s += 'K'; break;
        case 0xFFFFFF00: s += 'Y'; break;
        default: s += (c >> 24) == 0 ? '.' : '?';
        }
    }
    return s;
}

// One string per movie frame, in the row-major order of the pixels.
std::vector<std::string> Frames(const Converted& c)
{
    std::vector<std::string> out;
    for (const auto& f : c.movie.frames)
        out.push_back(Letters(f));
    return out;
}

// 256 in 8.8 fixed point is a rate of 1, so each GIF picture with the short delays used here ends
// up as exactly one movie frame.
ConvertSettings ForcedRate()
{
    ConvertSettings o;
    o.movie.rate88 = 256;
    return o;
}

struct Case {
    const char* name;
    std::vector<std::uint8_t> gif;
    std::vector<std::string> frames;  // one movie frame per picture (-r 1)
};

TEST(Composite, DisposalTransparencyPalettesOffsetsAndClipping)
{
    // Control takes disposal, delay and an optional transparent index; Image takes x, y, width,
    // height, indices, an optional local palette, the interlace flag and the code size. The Raw
    // case is a graphic control extension (0x21 0xF9, block size 4) whose flag byte 0 turns
    // transparency off.
    const Case cases[] = {
        {"keep (disposal 1) leaves the frame",
         GifBuilder(2, 2, kRgbw).Control(1, 10).Image(0, 0, 2, 2, Idx("0000"))
             .Control(1, 10).Image(1, 1, 1, 1, Idx("1")).Finish(),
         {"RRRR", "RRRG"}},
        {"unspecified disposal (0) keeps too",
         GifBuilder(2, 2, kRgbw).Control(0, 10).Image(0, 0, 2, 2, Idx("0000"))
             .Image(0, 0, 1, 1, Idx("2")).Finish(),
         {"RRRR", "BRRR"}},
        {"restore to background clears the rectangle to transparent",
         GifBuilder(2, 2, kRgbw).Control(2, 10).Image(0, 0, 2, 1, Idx("00"))
             .Control(0, 10).Image(1, 1, 1, 1, Idx("1")).Finish(),
         {"RR..", "...G"}},
        {"restore to previous brings back what was under the frame",
         GifBuilder(2, 2, kRgbw).Control(1, 10).Image(0, 0, 2, 2, Idx("0000"))
             .Control(3, 10).Image(0, 0, 1, 1, Idx("2"))
             .Control(1, 10).Image(1, 1, 1, 1, Idx("1")).Finish(),
         {"RRRR", "BRRR", "RRRG"}},
        {"restore to previous on the first frame gives the empty canvas",
         GifBuilder(2, 2, kRgbw).Control(3, 10).Image(0, 0, 1, 1, Idx("0"))
             .Control(0, 10).Image(1, 1, 1, 1, Idx("1")).Finish(),
         {"R...", "...G"}},
        {"transparent index shows what is below",
         GifBuilder(2, 2, kRgbw).Control(1, 10).Image(0, 0, 2, 2, Idx("0000"))
             .Control(1, 10, 3).Image(0, 0, 2, 2, Idx("3132")).Finish(),
         {"RRRR", "RGRB"}},
        {"transparent pixels of the first frame stay transparent",
         GifBuilder(2, 1, kRgbw).Control(0, 10, 0).Image(0, 0, 2, 1, Idx("01")).Finish(), {".G"}},
        {"the transparency flag off keeps the index opaque",
         GifBuilder(1, 1, kRgbw).Raw({0x21, 0xF9, 4, 0, 10, 0, 0, 0}).Image(0, 0, 1, 1, Idx("0")).Finish(),
         {"R"}},
        {"the last graphic control before an image wins",
         GifBuilder(2, 1, kRgbw).Control(0, 10, 0).Control(0, 10, 1).Image(0, 0, 2, 1, Idx("01")).Finish(),
         {"R."}},
        {"a graphic control applies to the next image only",
         GifBuilder(2, 1, kRgbw).Control(1, 10, 0).Image(0, 0, 2, 1, Idx("01"))
             .Image(0, 0, 2, 1, Idx("20")).Finish(),
         {".G", "BR"}},
        {"a local palette overrides the global one for its frame",
         GifBuilder(2, 1, kRgbw).Image(0, 0, 1, 1, Idx("0"), Palette({0xFFFF00, 0}))
             .Image(1, 0, 1, 1, Idx("0")).Finish(),
         {"Y.", "YR"}},
        {"a GIF87a file without any extension",
         GifBuilder(2, 1, kRgbw, false).Image(0, 0, 2, 1, Idx("32")).Finish(), {"WB"}},
        {"offsets place the frame",
         GifBuilder(3, 2, kRgbw).Image(1, 1, 2, 1, Idx("12")).Finish(), {"....GB"}},
        {"frames reaching outside the screen are clipped",
         GifBuilder(2, 2, kRgbw).Image(1, 1, 2, 2, Idx("0123")).Finish(), {"...R"}},
        {"a frame wholly outside the screen draws nothing",
         GifBuilder(2, 1, kRgbw).Image(0, 0, 2, 1, Idx("00")).Image(5, 5, 1, 1, Idx("1")).Finish(),
         {"RR", "RR"}},
        {"indices beyond the palette are transparent",
         GifBuilder(3, 1, Palette({0xFF0000, 0x00FF00})).Control(1, 10).Image(0, 0, 3, 1, Idx("111"))
             .Image(0, 0, 3, 1, Idx("023"), {}, false, 2).Finish(),
         {"GGG", "RGG"}},
        {"a zero-size frame is a picture without change",
         GifBuilder(1, 1, kRgbw).Image(0, 0, 1, 1, Idx("0")).Image(0, 0, 0, 0, {}).Finish(),
         {"R", "R"}},
        {"a zero-size screen takes the first image's size",
         GifBuilder(0, 0, kRgbw).Image(0, 0, 2, 1, Idx("12")).Finish(), {"GB"}},
        {"an extension without data sub-blocks is skipped",
         GifBuilder(1, 1, kRgbw).EmptyExtension(0xFE).Image(0, 0, 1, 1, Idx("2")).Finish(), {"B"}},
        {"a graphic control block shorter than 4 bytes is ignored",
         GifBuilder(1, 1, kRgbw).Control(0, 10, 0, 3).Image(0, 0, 1, 1, Idx("0")).Finish(), {"R"}},
        {"a longer graphic control block is read from its first 4 bytes",
         GifBuilder(1, 1, kRgbw).Control(0, 10, 0, 6).Image(0, 0, 1, 1, Idx("0")).Finish(), {"."}},
        {"a file without its trailer still converts",
         GifBuilder(1, 1, kRgbw).Image(0, 0, 1, 1, Idx("1")).Finish(false), {"G"}},
        {"without any colour table every index is transparent",
         GifBuilder(2, 1).Image(0, 0, 2, 1, Idx("01"), {}, false, 2).Finish(), {".."}},
        {"so a frame without one changes nothing",
         GifBuilder(2, 1).Image(0, 0, 2, 1, Idx("01"), kRgbw).Image(0, 0, 1, 1, Idx("2"), {}, false, 2).Finish(),
         {"RG", "RG"}},
    };
    // Each case must convert without error or reported problems and show the expected picture in
    // every frame.
    for (const Case& c : cases) {
        const Converted r = ConvertInMemory({c.gif}, ForcedRate());
        ASSERT_EQ(r.error, "") << c.name;
        EXPECT_EQ(r.movie.problems, std::vector<std::string>{}) << c.name;
        EXPECT_EQ(Frames(r), c.frames) << c.name;
    }
}

// Column 0 holds y % 4 and column 1 holds (y / 4) % 4, so all ten rows differ (row 0 "00", row 4
// "01", row 8 "02"), and any row put in the wrong place changes the expected string.
TEST(Composite, InterlacedRowsLandInDisplayOrder)
{
    // Ten rows, each its own colour pattern; all four passes are used.
    std::string rows;
    std::string expected;
    const char* letters = "RGBW";
    for (int y = 0; y < 10; ++y) {
        rows += static_cast<char>('0' + y % 4);
        rows += static_cast<char>('0' + (y / 4) % 4);
        expected += letters[y % 4];
        expected += letters[(y / 4) % 4];
    }
    // The same indices, stored plainly and interlaced, must give the same single frame.
    for (bool interlaced : {false, true}) {
        const auto gif = GifBuilder(2, 10, kRgbw).Image(0, 0, 2, 10, Idx(rows), {}, interlaced).Finish();
        const Converted r = ConvertInMemory({gif}, ForcedRate());
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(Frames(r), std::vector<std::string>{expected}) << interlaced;
    }
}

// A three-byte file is too short to be a GIF; the other header differs in its signature; cutting
// the last 4 bytes leaves frame 1 incomplete; a builder with no Image has no picture; 65535 ×
// 65535 is over the pixel limit; a stray byte after frame 1 is not a known block.
TEST(Composite, BrokenFilesFailWithAReason)
{
    const auto complete = GifBuilder(2, 2, kRgbw).Image(0, 0, 2, 2, Idx("0123")).Finish();
    struct Broken {
        std::vector<std::uint8_t> gif;
        std::string reason;
    } cases[] = {
        {{'G', 'I', 'F'}, "not a GIF file"},
        {{'P', 'N', 'G', '8', '9', 'a', 0, 0}, NotAPicture()},
        {std::vector<std::uint8_t>(complete.begin(), complete.end() - 4), "truncated in frame 1"},
        {GifBuilder(1, 1, kRgbw).Finish(), "contains no image"},
        {GifBuilder(65535, 65535, kRgbw).Finish(), "canvas of 65535\u00d765535 pixels exceeds the 100-megapixel limit"},
        {GifBuilder(1, 1, kRgbw).Image(0, 0, 1, 1, Idx("0")).Raw({'G'}).Finish(), "unknown block after frame 1"},
    };
    for (const Broken& b : cases) {
        const Converted r = ConvertInMemory({b.gif});
        EXPECT_EQ(r.error, b.reason);
        // A failed conversion yields no movie bytes.
        EXPECT_TRUE(r.swf.empty());
    }
    // Only the two versions there are; decoders refuse the rest.
    for (const char* version : {"GIF90a", "GIF89b", "GIF87A"}) {
        auto gif = complete;
        // Overwrites the six-byte signature of an otherwise complete file.
        std::copy(version, version + 6, gif.begin());
        EXPECT_EQ(ConvertInMemory({gif}).error, NotAPicture()) << version;
    }
}

TEST(Composite, AFrameWithoutAnyColourTableIsNamedInAWarning)
{
    // No global palette and no local one; the first input is named in0.gif in messages.
    const auto gif = GifBuilder(1, 1).Image(0, 0, 1, 1, Idx("0"), {}, false, 2).Finish();
    EXPECT_EQ(ConvertInMemory({gif}).warnings,
              std::vector<std::string>{"in0.gif: warning: frame 1 has no colour table; its pixels are shown transparent"});
}

TEST(Composite, AFileCutShortConvertsOnceTheLastFrameHasAllItsPixels)
{
    // Frame 2's one pixel lies in the first of its two data bytes; the
    // second holds only the last bit of the end code.
    const auto gif = GifBuilder(1, 1, kRgbw).Image(0, 0, 1, 1, Idx("0")).Comment("x")
                         .Image(0, 0, 1, 1, Idx("1")).Finish();
    const std::string cut = "in0.gif: warning: truncated after the last frame's pixels; converted";
    const std::string noTrailer = "in0.gif: warning: no trailer at the end of the file";
    // Byte counts from the end: trailer 1, terminator 2, data bytes 3-4, length 5, code size 6,
    // descriptor 7-16, comment 17-21.
    for (std::size_t lost = 1; lost <= 21; ++lost) {
        // From the end: trailer, terminator, 2 data bytes, their length,
        // the code size, the image descriptor (10), the comment (5).
        const std::string outcome = lost <= 3 ? "RG" : lost <= 15 ? "truncated in frame 2" : "R";
        // Cuts that end exactly on a block boundary (after the terminator, after frame 1's data,
        // or after the comment) only lose the trailer; the rest end inside a block.
        const std::string warning = lost == 1 || lost == 16 || lost == 21 ? noTrailer : cut;
        const Converted r =
            ConvertInMemory({std::vector<std::uint8_t>(gif.begin(), gif.end() - static_cast<long>(lost))}, ForcedRate());
        // Joining the error and the frames lets one comparison cover both the failing and the
        // converting outcomes.
        std::string got = r.error;
        for (const std::string& frame : Frames(r))
            got += frame;
        EXPECT_EQ(got, outcome) << lost << " bytes lost";
        if (r.error.empty()) {
            EXPECT_EQ(r.warnings, std::vector<std::string>{warning}) << lost << " bytes lost";
        }
    }
}

// GIF delays are in hundredths of a second; delays of 10, 20 and the default for 0 give a rate of
// 10 per second, so the 20 delay spans two movie frames (G, G).
TEST(Composite, DelaysSetTheRateAndHowLongEachPictureStays)
{
    const auto gif = GifBuilder(1, 1, kRgbw)
                         .Control(1, 10).Image(0, 0, 1, 1, Idx("0"))
                         .Control(1, 20).Image(0, 0, 1, 1, Idx("1"))
                         .Control(1, 0).Image(0, 0, 1, 1, Idx("2"))  // 0 plays as 10
                         .Finish();
    const Converted r = ConvertInMemory({gif});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.movie.rate88, 10 * 256);
    EXPECT_EQ(Frames(r), (std::vector<std::string>{"R", "G", "G", "B"}));

    // A static picture lasts one second, whatever its delay.
    const Converted still = ConvertInMemory({GifBuilder(1, 1, kRgbw).Control(0, 7).Image(0, 0, 1, 1, Idx("3")).Finish()});
    EXPECT_EQ(still.movie.rate88, 256);
    EXPECT_EQ(Frames(still), std::vector<std::string>{"W"});
}

TEST(Composite, LoopCountComesFromTheGifUnlessGiven)
{
    auto gif = [](int loopField) {
        GifBuilder b(1, 1, kRgbw);
        if (loopField >= 0)
            b.Loop(loopField);
        return b.Image(0, 0, 1, 1, Idx("0")).Image(0, 0, 1, 1, Idx("1")).Finish();
    };
    struct LoopCase {
        int field;
        std::optional<std::uint32_t> option;
        int plays;  // 0 = no stop action
    } cases[] = {{-1, {}, 0}, {0, {}, 0}, {2, {}, 3}, {2, 0u, 0}, {-1, 1u, 1}, {0, 5u, 5}};
    for (const LoopCase& c : cases) {
        ConvertSettings o = ForcedRate();
        o.plays = c.option;
        const Converted r = ConvertInMemory({gif(c.field)}, o);
        ASSERT_EQ(r.error, "");
        if (c.plays == 0) {
            EXPECT_TRUE(r.movie.actions.empty()) << c.field;
            continue;
        }
        EXPECT_EQ(r.movie.actions, StopAfterPlaysAction(static_cast<std::uint32_t>(c.plays))) << c.field;
        // With two pictures at rate 1, index 1 is the last frame.
        EXPECT_EQ(r.movie.actionFrame, 1) << "the stop belongs to the last frame";
    }
}

// The stage takes the widest width (3) and tallest height (2); each picture sits at the top left
// and the rest of the stage is transparent.
TEST(Composite, InputsOfDifferentSizesShareTheLargestStage)
{
    const auto small = GifBuilder(1, 1, kRgbw).Image(0, 0, 1, 1, Idx("1")).Finish();
    const auto wide = GifBuilder(3, 1, kRgbw).Image(0, 0, 3, 1, Idx("012")).Finish();
    const auto tall = GifBuilder(1, 2, kRgbw).Image(0, 0, 1, 2, Idx("33")).Finish();
    const Converted r = ConvertInMemory({small, wide, tall}, ForcedRate());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.movie.stageWidth, 3);
    EXPECT_EQ(r.movie.stageHeight, 2);
    EXPECT_EQ(Frames(r), (std::vector<std::string>{"G.....", "RGB...", "W..W.."}));
}

// Width 2 becomes 4, so height 1 scales to 2 and each pixel becomes a 2×2 block: rows "RRGG" and
// "RRGG".
TEST(Composite, ForcedSizeScalesThePictures)
{
    const auto gif = GifBuilder(2, 1, kRgbw).Image(0, 0, 2, 1, Idx("01")).Finish();
    ConvertSettings o = ForcedRate();
    o.width = 4;  // height follows: 2
    const Converted r = ConvertInMemory({gif}, o);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.movie.stageWidth, 4);
    EXPECT_EQ(r.movie.stageHeight, 2);
    EXPECT_EQ(Frames(r), std::vector<std::string>{"RRGGRRGG"});
}

// The second picture repeats the first, and the third redraws an unchanged pixel, so all three
// frames share one bitmap.
TEST(Composite, UnchangedPicturesReuseWhatIsShown)
{
    const auto gif = GifBuilder(2, 2, kRgbw).Image(0, 0, 2, 2, Idx("0123"))
                         .Image(0, 0, 2, 2, Idx("0123")).Image(0, 0, 1, 1, Idx("0")).Finish();
    const Converted r = ConvertInMemory({gif}, ForcedRate());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.movie.bitmaps, 1);
    EXPECT_EQ(r.movie.frameCount, 3);
}

// A queue of one picture many times over (what a long many-to-one run
// often is) defines it once; an input that starts differently, or ends
// where the next does not start, still gets its own full bitmap.
TEST(Composite, AnInputStartingWithThePictureShownDefinesNothing)
{
    const auto still = GifBuilder(2, 2, kRgbw).Image(0, 0, 2, 2, Idx("0123")).Finish();
    const auto other = GifBuilder(2, 2, kRgbw).Image(0, 0, 2, 2, Idx("3210")).Finish();
    const auto endsAsStill = GifBuilder(2, 2, kRgbw).Image(0, 0, 2, 2, Idx("3210"))
                                 .Image(0, 0, 2, 2, Idx("0123")).Finish();
    // Frames follow the pictures: still three times, other, endsAsStill's two pictures (other,
    // then still), and still again.
    const Converted r = ConvertInMemory({still, still, still, other, endsAsStill, still}, ForcedRate());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.movie.problems, std::vector<std::string>{});
    const auto a = ConvertInMemory({still}, ForcedRate()).movie.frames[0];
    const auto b = ConvertInMemory({other}, ForcedRate()).movie.frames[0];
    EXPECT_EQ(r.movie.frames, (std::vector<std::vector<std::uint32_t>>{a, a, a, b, b, a, a}));
    // still; other; other's change back to still as a layer or bitmap.
    EXPECT_EQ(r.movie.bitmaps, 3);
}

// Independent composition for the random sweep: the plain full-canvas
// algorithm, written without any of the converter's shortcuts.
struct RefFrame {
    // `transparent` is -1 when a frame has none; `disposal` ranges from 0 to 3.
    int x, y, w, h, disposal, transparent;
    std::vector<std::uint8_t> idx;
};

// Composes on a full W×H canvas starting at 0, fully transparent, and returns a snapshot after
// each frame.
std::vector<std::vector<std::uint32_t>> Reference(int W, int H, const std::vector<RefFrame>& frames,
                                                  const std::vector<Rgb>& pal)
{
    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(W) * H, 0);
    std::vector<std::vector<std::uint32_t>> out;
    for (const RefFrame& f : frames) {
        // Saved before drawing so disposal 3 can bring back the canvas as it was under the frame.
        const std::vector<std::uint32_t> saved = canvas;
        for (int j = 0; j < f.h; ++j)
            for (int i = 0; i < f.w; ++i) {
                const int X = f.x + i, Y = f.y + j;
                const int k = f.idx[static_cast<std::size_t>(j * f.w + i)];
                // Pixels past the right or bottom edge are skipped; x and y are never negative
                // here, so no left or top check is needed.
                if (X >= W || Y >= H || k == f.transparent || k >= static_cast<int>(pal.size()))
                    continue;
                canvas[static_cast<std::size_t>(Y * W + X)] =
                    0xFF000000u | (pal[static_cast<std::size_t>(k)].r << 16) |
                    (pal[static_cast<std::size_t>(k)].g << 8) | pal[static_cast<std::size_t>(k)].b;
            }
        // Snapshot taken before disposal, since disposal only affects what the next frame draws
        // on.
        out.push_back(canvas);
        if (f.disposal == 2) {
            for (int j = 0; j < f.h; ++j)
                for (int i = 0; i < f.w; ++i)
                    if (f.x + i < W && f.y + j < H)
                        canvas[static_cast<std::size_t>((f.y + j) * W + f.x + i)] = 0;
        } else if (f.disposal == 3) {
            canvas = saved;
        }
    }
    return out;
}

TEST(Composite, RandomAnimationsMatchAPlainComposition)
{
    // A fixed seed makes every run draw the same 150 animations, so a failing round can be
    // repeated.
    std::mt19937 rng(20240607);
    // Returns a value from 0 to n - 1.
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Eight entries, and codes of 4 bits so that indices 8..15 lie beyond
    // the palette.
    const std::vector<Rgb> pal = Palette({0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00,
                                          0xFF0000, 0x0000FF});
    for (int round = 0; round < 150; ++round) {
        // Both sides range from 1 to 24 pixels.
        const int W = 1 + pick(24), H = 1 + pick(24);
        GifBuilder b(W, H, pal);
        std::vector<RefFrame> frames;
        const int n = 1 + pick(12);
        for (int k = 0; k < n; ++k) {
            // x can reach W + 1, past the canvas, to exercise clipping; about one frame in three
            // gets a transparent index from 0 to 9, which may lie beyond the eight entries.
            RefFrame f{pick(W + 2), pick(H + 2), 1 + pick(W), 1 + pick(H), pick(4), pick(3) == 0 ? pick(10) : -1, {}};
            if (k == 0 || pick(4) == 0) {  // many GIFs start with a full frame
                f.x = f.y = 0;
                f.w = W;
                f.h = H;
            }
            // About one index in ten is from 8 to 15, beyond the palette, so it must come out
            // transparent.
            for (int i = 0; i < f.w * f.h; ++i)
                f.idx.push_back(static_cast<std::uint8_t>(pick(10) == 0 ? 8 + pick(8) : pick(8)));
            // Interlacing is chosen at random, and code size 4 allows indices up to 15.
            b.Control(f.disposal, 10, f.transparent).Image(f.x, f.y, f.w, f.h, f.idx, {}, pick(2) == 0, 4);
            frames.push_back(f);
        }
        const Converted r = ConvertInMemory({b.Finish()}, ForcedRate());
        ASSERT_EQ(r.error, "") << "round " << round;
        ASSERT_EQ(r.movie.problems, std::vector<std::string>{}) << "round " << round;
        const auto expected = Reference(W, H, frames, pal);
        ASSERT_EQ(r.movie.frames.size(), expected.size()) << "round " << round;
        for (std::size_t k = 0; k < expected.size(); ++k)
            ASSERT_EQ(Letters(r.movie.frames[k]), Letters(expected[k])) << "round " << round << " frame " << k;
    }
}

}  // namespace
}  // namespace gif2swf::test
