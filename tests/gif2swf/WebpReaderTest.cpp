// Small WebP files made here, converted, and the movie played back: every
// frame must show what a browser shows, the timing and loop count kept,
// and broken or oversized files refused with a reason.
#include <gtest/gtest.h>

#include "gif2swf/Swf.h"
#include "gif2swf/WebpReader.h"
#include "support/Convert.h"
#include "support/GifBuilder.h"
#include "support/WebpBuilder.h"

namespace gif2swf::test {
namespace {

// Opaque red, green and blue as 0xAARRGGBB, and `_` a fully transparent pixel; the test pictures
// are built from these so that Letters can spell each played frame.
constexpr std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, _ = 0;
// Alpha 0x80 makes this pixel neither opaque nor transparent, so it cannot be stored as a layer
// over earlier content or as a colour-table entry.
constexpr std::uint32_t kHalfWhite = 0x80FFFFFF;

// One character per pixel, row after row. Any pixel with alpha 0 is '.' whatever its colour bits,
// and anything not exactly R, G or B is '?', so a blended or darkened pixel shows up in the
// string. For example {R, 0x00123456, 0x80FF0000} gives "R.?".
std::string Letters(const std::vector<std::uint32_t>& frame)
{
    std::string s;
    for (std::uint32_t c : frame)
        s += c == R ? 'R' : c == G ? 'G' : c == B ? 'B' : (c >> 24) == 0 ? '.' : '?';
    return s;
}

// A rate88 of 256 is 1.0 frames a second in 8.8 fixed point. Tests that use this setting index the
// played movie frame by frame, one frame for each picture.
ConvertSettings OneFramePerPicture()
{
    ConvertSettings o;
    o.movie.rate88 = 256;
    return o;
}

// The reader's own canvases, to compare the played movie with where the
// expected picture is not written out.
std::vector<std::vector<std::uint32_t>> Canvases(const std::vector<std::uint8_t>& file)
{
    // Open is called before the first Next, and Next refills `p` until it returns false.
    WebpReader reader(file);
    reader.Open();
    std::vector<std::vector<std::uint32_t>> out;
    Picture p;
    while (reader.Next(p)) {
        // Copies width×height pixels from the reader's canvas. The product is taken in size_t, so
        // it is not an int multiplication.
        std::vector<std::uint32_t> c(p.canvas, p.canvas + static_cast<std::size_t>(p.width) * p.height);
        // Clears the colour bits of fully transparent pixels to 0, so that only visible colour and
        // alpha are compared. Played does the same to the movie's frames.
        for (std::uint32_t& px : c)
            px = (px >> 24) == 0 ? 0 : px;
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<std::vector<std::uint32_t>> Played(const Converted& c)
{
    auto frames = c.movie.frames;
    for (auto& f : frames)
        for (std::uint32_t& px : f)
            px = (px >> 24) == 0 ? 0 : px;
    return frames;
}

// One composition case: `frames` holds the Letters string expected for each played frame, and
// `name` labels failures.
struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    std::vector<std::string> frames;
};

// Frame takes x, y, w, h, pixels, duration, then blend (on unless false) and dispose (off unless
// true). In the third case the green frame is disposed, so its rectangle is transparent when the
// blue frame is drawn beside it.
TEST(Webp, BlendDisposalAndOffsetsCompositeAsBrowsersShow)
{
    const Case cases[] = {
        {"blending keeps what transparent pixels cover",
         WebpBuilder(2, 2).Frame(0, 0, 2, 2, {R, R, R, R}, 100).Frame(0, 0, 2, 1, {_, G}, 100).Finish(),
         {"RRRR", "RGRR"}},
        {"without blending a transparent pixel clears",
         WebpBuilder(2, 2).Frame(0, 0, 2, 2, {R, R, R, R}, 100).Frame(0, 0, 2, 1, {_, G}, 100, false).Finish(),
         {"RRRR", ".GRR"}},
        {"disposal clears the rectangle to transparent, not to the background colour",
         WebpBuilder(4, 2)
             .Frame(0, 0, 2, 2, {G, G, G, G}, 100, true, true)
             .Frame(2, 0, 2, 2, {B, B, B, B}, 100)
             .Finish(),
         {"GG..GG..", "..BB..BB"}},
        {"a frame drawn over a cleared one blends with transparency there only",
         WebpBuilder(4, 2)
             .Frame(0, 0, 4, 2, {R, R, R, R, R, R, R, R}, 100)
             .Frame(2, 0, 2, 2, {G, G, G, G}, 100, true, true)
             .Frame(2, 0, 2, 2, {_, B, _, B}, 100)
             .Finish(),
         {"RRRRRRRR", "RRGGRRGG", "RR.BRR.B"}},
        {"an unchanged frame and a full opaque frame",
         WebpBuilder(2, 1)
             .Frame(0, 0, 2, 1, {R, G}, 100)
             .Frame(0, 0, 2, 1, {R, G}, 100)
             .Frame(0, 0, 2, 1, {B, B}, 100, false)
             .Finish(),
         {"RG", "RG", "BB"}},
    };
    // ASSERT_EQ inside the loop ends the whole test at the first case that fails to convert, so
    // later cases are not reported.
    for (const Case& c : cases) {
        const Converted r = ConvertInMemory({c.file}, OneFramePerPicture());
        ASSERT_EQ(r.error, "") << c.name;
        EXPECT_EQ(r.movie.problems, std::vector<std::string>{}) << c.name;
        std::vector<std::string> got;
        for (const auto& f : r.movie.frames)
            got.push_back(Letters(f));
        EXPECT_EQ(got, c.frames) << c.name;
    }
}

// A translucent pixel cannot be a layer over what was there, nor go into a
// colour table (one player shows those too dark).
TEST(Webp, TranslucentPixelsAreStoredAsARGBAndShownExactly)
{
    const auto still = WebpBuilder::Still(2, 1, {kHalfWhite, R});
    const Converted s = ConvertInMemory({still}, OneFramePerPicture());
    ASSERT_EQ(s.error, "");
    // No colour-table bitmap is used once any pixel is translucent, yet both pixels come back
    // bit-exact below.
    EXPECT_EQ(s.movie.indexedBitmaps, 0);
    EXPECT_EQ(s.movie.frames, (std::vector<std::vector<std::uint32_t>>{{kHalfWhite, R}}));

    // Frame 2 replaces the top-left pair without blending. Frame 3 blends half-white over R and G,
    // which gives mixed colours, so the expected canvases come from the reader instead of being
    // written out.
    const auto anim = WebpBuilder(4, 2)
                          .Frame(0, 0, 4, 2, {R, R, R, R, G, G, G, G}, 100)
                          .Frame(0, 0, 2, 1, {kHalfWhite, kHalfWhite}, 100, false)
                          .Frame(2, 0, 2, 2, {kHalfWhite, _, kHalfWhite, B}, 100)
                          .Finish();
    const Converted a = ConvertInMemory({anim}, OneFramePerPicture());
    ASSERT_EQ(a.error, "");
    EXPECT_EQ(a.movie.problems, std::vector<std::string>{});
    const auto want = Canvases(anim);
    ASSERT_EQ(want.size(), 3u);
    // Confirms that frame 2 replaced rather than mixed: the pixel is exactly half-white, not
    // half-white over red.
    EXPECT_EQ(want[1][0], kHalfWhite);
    EXPECT_EQ(Played(a), want);

    // Binary alpha keeps the colour table.
    const Converted binary = ConvertInMemory({WebpBuilder::Still(2, 1, {_, R})}, OneFramePerPicture());
    // With alpha only 0 or 255 the picture still fits an indexed bitmap.
    EXPECT_EQ(binary.movie.indexedBitmaps, 1);
}

// WebpBuilder's third argument is the loop count, and StopAfterPlaysAction(n) is the script the
// movie carries for n plays.
TEST(Webp, DurationsInMillisecondsAndTheLoopCountAsPlays)
{
    // 40 and 80 ms: 25 fps, one movie frame and two.
    const Converted timed = ConvertInMemory(
        {WebpBuilder(2, 2, 3).Frame(0, 0, 2, 2, {R, R, R, R}, 40).Frame(0, 0, 2, 2, {G, G, G, G}, 80).Finish()});
    ASSERT_EQ(timed.error, "");
    // 40 ms is the common period, so the rate is 25 fps: the 80 ms picture takes two frames, for 1
    // + 2 = 3 in all.
    EXPECT_EQ(timed.movie.rate88, 25 * 256);
    EXPECT_EQ(timed.movie.frameCount, 3);
    EXPECT_EQ(timed.movie.actions, StopAfterPlaysAction(3));

    // 0 and 10 ms play as 100 ms, as in browsers; 0 loops forever.
    const Converted fast = ConvertInMemory({WebpBuilder(2, 2, 0)
                                                .Frame(0, 0, 2, 2, {R, R, R, R}, 0)
                                                .Frame(0, 0, 2, 2, {G, G, G, G}, 10)
                                                .Frame(0, 0, 2, 2, {B, B, B, B}, 200)
                                                .Finish()});
    ASSERT_EQ(fast.error, "");
    // 0 and 10 ms both become 100 ms and 200 ms is two periods, so the rate is 10 fps and there
    // are 1 + 1 + 2 = 4 frames.
    EXPECT_EQ(fast.movie.rate88, 10 * 256);
    EXPECT_EQ(fast.movie.frameCount, 4);
    EXPECT_TRUE(fast.movie.actions.empty());

    // A still says nothing about looping: the first input's count stands.
    const auto file = WebpBuilder::Still(1, 1, {R});
    // The file is read to the end before Plays is asked, and a still gives no count (nullopt), so
    // another input's count is left standing.
    WebpReader still(file);
    still.Open();
    Picture p;
    while (still.Next(p)) {}
    EXPECT_EQ(still.Plays(), std::nullopt);
}

// A RIFF file holding a VP8X chunk alone: four zero bytes of flags and reserved space, then
// width−1 and height−1 as 24-bit little-endian values. For example, 100000 gives 99999 = 0x01869F,
// written 9F 86 01.
std::vector<std::uint8_t> Vp8xHeader(std::uint32_t w, std::uint32_t h)
{
    return Riff(Chunk("VP8X",
                      {0, 0, 0, 0, static_cast<std::uint8_t>(w - 1), static_cast<std::uint8_t>((w - 1) >> 8),
                       static_cast<std::uint8_t>((w - 1) >> 16), static_cast<std::uint8_t>(h - 1),
                       static_cast<std::uint8_t>((h - 1) >> 8), static_cast<std::uint8_t>((h - 1) >> 16)}));
}

// Headers alone, with no pixels to decode: the limit must be what stops them.
TEST(Webp, CanvasesOverTheLimitAreRefusedFromTheHeader)
{
    // A VP8L header packs width−1 and height−1 into 14 bits each, and here they follow the 0x2F
    // signature byte as four little-endian bytes.
    const std::uint32_t vp8l = (16384 - 1) | ((16384 - 1) << 14);
    const struct {
        std::vector<std::uint8_t> file;
        const char* size;
    } bombs[] = {
        {Vp8xHeader(100000, 100000), "100000\u00d7100000"},
        {Vp8xHeader(1u << 24, 1u << 24), "16777216\u00d716777216"},
        {Riff(Chunk("VP8L",
                    {0x2F, static_cast<std::uint8_t>(vp8l), static_cast<std::uint8_t>(vp8l >> 8),
                     static_cast<std::uint8_t>(vp8l >> 16), static_cast<std::uint8_t>(vp8l >> 24)})),
         "16384\u00d716384"},
        {Riff(Chunk("VP8 ", {0, 0, 0, 0x9D, 0x01, 0x2A, 0xFF, 0x3F, 0xFF, 0x3F})), "16383\u00d716383"},
    };
    // Every header must be refused with the exact limit message naming its size, since no pixel
    // data follows that could fail first.
    for (const auto& b : bombs) {
        const Converted r = ConvertInMemory({b.file});
        EXPECT_EQ(r.error, std::string("canvas of ") + b.size + " pixels exceeds the 100-megapixel limit");
    }
}

TEST(Webp, BrokenFilesFailWithAReason)
{
    // `two` ends with a partly transparent frame, and `one` is the same file with that frame left
    // out. Its length is used below as a cut point in `two` that falls right after frame 1.
    const auto two =
        WebpBuilder(2, 2).Frame(0, 0, 2, 2, {R, R, R, R}, 100).Frame(0, 0, 2, 2, {G, G, G, _}, 100).Finish();
    const auto one = WebpBuilder(2, 2).Frame(0, 0, 2, 2, {R, R, R, R}, 100).Finish();
    const struct {
        std::vector<std::uint8_t> file;
        const char* reason;
    } cases[] = {
        {std::vector<std::uint8_t>(two.begin(), two.begin() + 40), "truncated in frame 1"},
        {std::vector<std::uint8_t>(two.begin(), two.begin() + static_cast<long>(one.size())),
         "truncated after frame 1"},
        {std::vector<std::uint8_t>(two.begin(), two.end() - 6), "truncated after frame 1"},
        {Riff({}), "truncated before the first frame"},
        {Riff(Chunk("JUNK", {1, 2, 3, 4})), "corrupt header"},
        {WebpBuilder(2, 2).Finish(), "corrupt chunk layout"},
        {Riff(Chunk("VP8L", {0x2F, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF})), "corrupt image data in frame 1"},
    };
    // Each broken file must give exactly its reason and no SWF bytes.
    for (const auto& c : cases) {
        const Converted r = ConvertInMemory({c.file});
        EXPECT_EQ(r.error, c.reason);
        EXPECT_TRUE(r.swf.empty());
    }
}

// The GIF is 3×1, with palette index 0 blue, and the WebP is 2×2.
TEST(Webp, MixesWithGifInOneMovie)
{
    const auto gif = GifBuilder(3, 1, Palette({0x0000FF, 0})).Image(0, 0, 3, 1, {0, 0, 0}).Finish();
    const auto webp = WebpBuilder::Still(2, 2, {R, G, _, R});
    const Converted r = ConvertInMemory({gif, webp, gif}, OneFramePerPicture());
    ASSERT_EQ(r.error, "");
    std::vector<std::string> got;
    for (const auto& f : r.movie.frames)
        got.push_back(Letters(f));
    // The stage is 3×2 here: each picture is drawn at the top-left and the rest of the stage stays
    // transparent. The WebP's rows R G and _ R therefore read "RG." and ".R.".
    EXPECT_EQ(got, (std::vector<std::string>{"BBB...", "RG..R.", "BBB..."}));
}

}  // namespace
}  // namespace gif2swf::test
