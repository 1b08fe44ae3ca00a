// Hand-made PNG and APNG files for what the public corpora leave out: a
// header over the pixel limit, interlaced frames, and animations broken
// in ways browsers disagree on.
#include <gtest/gtest.h>

#include <zlib.h>

#include "gif2swf/Bitmap.h"
#include "support/Convert.h"

namespace gif2swf::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes v big-endian, most significant byte first, as PNG stores every length and field; for
// example 0x00000102 becomes 00 00 01 02.
void Put32(Bytes& b, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        b.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Writes PNG chunks; fcTL and fdAT take their sequence numbers in order.
class PngBuilder {
public:
    // Starts every file with the PNG signature and an IHDR chunk, so each other method only
    // appends chunks after it.
    PngBuilder(std::uint32_t width, std::uint32_t height, std::uint8_t interlace = 0)
    {
        bytes_ = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        Bytes ihdr;
        Put32(ihdr, width);
        Put32(ihdr, height);
        // Bit depth 8, colour type 6, compression 0, filter 0, then the interlace method, where 1
        // selects Adam7.
        ihdr.insert(ihdr.end(), {8, 6, 0, 0, interlace});  // 8-bit RGBA
        Chunk("IHDR", ihdr);
    }
    // Appends length, type, data and CRC; start marks the type because the PNG CRC covers type and
    // data but not the length.
    PngBuilder& Chunk(const char* type, const Bytes& data)
    {
        Put32(bytes_, static_cast<std::uint32_t>(data.size()));
        const std::size_t start = bytes_.size();
        bytes_.insert(bytes_.end(), type, type + 4);
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        Put32(bytes_, static_cast<std::uint32_t>(crc32(0, bytes_.data() + start, static_cast<uInt>(data.size() + 4))));
        return *this;
    }
    // acTL holds the declared frame count and the play count, where 0 plays means loop forever in
    // APNG.
    PngBuilder& Animation(std::uint32_t frames, std::uint32_t plays)
    {
        Bytes d;
        Put32(d, frames);
        Put32(d, plays);
        return Chunk("acTL", d);
    }
    // fcTL takes the next value of the sequence counter it shares with fdAT, so the order of Frame
    // and Data calls fixes the numbers; IDAT takes none.
    PngBuilder& Frame(std::uint32_t w, std::uint32_t h, std::uint32_t x, std::uint32_t y, std::uint8_t dispose = 0,
                      std::uint8_t blend = 0)
    {
        Bytes d;
        Put32(d, sequence_++);
        for (std::uint32_t v : {w, h, x, y})
            Put32(d, v);
        // Delay numerator 1 and denominator 10 as two 16-bit fields, then the dispose and blend
        // bytes.
        d.insert(d.end(), {0, 1, 0, 10, dispose, blend});  // 1/10 s
        return Chunk("fcTL", d);
    }
    // RGBA pixels as 0xAARRGGBB; interlaced data passes the same rows
    // through Adam7 first.
    PngBuilder& Data(std::uint32_t w, std::uint32_t h, const std::vector<std::uint32_t>& px, bool fdat = false,
                     bool interlaced = false)
    {
        // Each scanline is a 0 filter byte followed by R, G, B, A bytes, taken from 0xAARRGGBB by
        // shifting 16, 8, 0 and then 24.
        Bytes raw;
        auto row = [&](const std::vector<std::size_t>& at) {
            raw.push_back(0);  // no filter
            for (std::size_t i : at)
                for (int shift : {16, 8, 0, 24})
                    raw.push_back(static_cast<std::uint8_t>(px[i] >> shift));
        };
        if (!interlaced) {
            for (std::uint32_t y = 0; y < h; ++y) {
                std::vector<std::size_t> at;
                for (std::uint32_t x = 0; x < w; ++x)
                    at.push_back(y * w + x);
                row(at);
            }
        } else {
            // Origins and steps of the seven Adam7 passes; pass 0 takes every eighth pixel of
            // every eighth row from (0,0), pass 1 the same from (4,0).
            const int x0[] = {0, 4, 0, 2, 0, 1, 0}, y0[] = {0, 0, 4, 0, 2, 0, 1};
            const int dx[] = {8, 8, 4, 4, 2, 2, 1}, dy[] = {8, 8, 8, 4, 4, 2, 2};
            for (int p = 0; p < 7; ++p)
                for (std::uint32_t y = static_cast<std::uint32_t>(y0[p]); y < h;
                     y += static_cast<std::uint32_t>(dy[p])) {
                    std::vector<std::size_t> at;
                    for (std::uint32_t x = static_cast<std::uint32_t>(x0[p]); x < w;
                         x += static_cast<std::uint32_t>(dx[p]))
                        at.push_back(y * w + x);
                    // A pass with no column in the image writes no scanline; with w = 1, pass 1
                    // starts at x = 4 and has none.
                    if (!at.empty())
                        row(at);
                }
        }
        // Four spare bytes at the front hold an fdAT sequence number, so the zlib stream need not
        // be moved; compressBound gives the worst-case size.
        Bytes z(compressBound(static_cast<uLong>(raw.size())) + 4);
        uLongf size = static_cast<uLongf>(z.size() - 4);
        compress(z.data() + 4, &size, raw.data(), static_cast<uLong>(raw.size()));
        // compress set size to the real compressed length, so this trims the buffer to it.
        z.resize(size + 4);
        // IDAT has no sequence number, so the spare bytes are dropped.
        if (!fdat)
            return Chunk("IDAT", Bytes(z.begin() + 4, z.end()));
        Bytes seq;
        Put32(seq, sequence_++);
        std::copy(seq.begin(), seq.end(), z.begin());
        return Chunk("fdAT", z);
    }
    // Finish adds IEND; Cut instead returns the chunks so far without IEND, minus the last drop
    // bytes, which truncates the final chunk.
    Bytes Finish() { return Chunk("IEND", {}).bytes_; }
    Bytes Cut(std::size_t drop) const { return Bytes(bytes_.begin(), bytes_.end() - static_cast<long>(drop)); }

private:
    Bytes bytes_;
    std::uint32_t sequence_ = 0;
};

// kHalf is pure blue at alpha 0x80.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kHalf = 0x800000FF;

std::vector<std::uint32_t> Fill(std::size_t n, std::uint32_t c) { return std::vector<std::uint32_t>(n, c); }

ConvertSettings OneFramePerPicture()
{
    ConvertSettings o;
    o.movie.rate88 = 256;
    return o;
}

// 100,000 × 100,000 is 10^10 pixels, far over the limit, so the header alone must be refused even
// though the data describes only one pixel.
TEST(PngReader, AHeaderOverThePixelLimitIsRefusedBeforeAnythingIsDecoded)
{
    // 100,000 x 100,000 pixels would take 40 GB; the data is a 1x1 picture.
    const Bytes bomb = PngBuilder(100000, 100000).Data(1, 1, {kRed}).Finish();
    EXPECT_EQ(ConvertInMemory({bomb}).error, "canvas of 100000\u00d7100000 pixels exceeds the 100-megapixel limit");
    // Probing the canvas alone throws too.
    EXPECT_THROW(OpenPicture(bomb)->ProbeCanvas(), InputError);
}

TEST(PngReader, InterlacedFramesAndPartialAlphaConvertExactly)
{
    std::vector<std::uint32_t> pattern;
    // Every third pixel has alpha 0x80 and the rest are opaque; the colour bits vary per pixel,
    // e.g. i = 2 gives 0x02060A.
    for (std::uint32_t i = 0; i < 9 * 7; ++i)
        pattern.push_back((i % 3 == 0 ? kHalf : 0xFF000000u) | (i * 0x010305u & 0xFFFFFFu));
    // 9 × 7 is not a multiple of 8, so several Adam7 passes get short rows.
    const Bytes still = PngBuilder(9, 7, 1).Data(9, 7, pattern, false, true).Finish();
    const Converted s = ConvertInMemory({still}, OneFramePerPicture());
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(s.movie.problems, std::vector<std::string>{});
    ASSERT_EQ(s.movie.frames.size(), 1u);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        EXPECT_EQ(Premultiply(s.movie.frames[0][i]), Premultiply(pattern[i])) << i;

    // A frame over the default image: blue at half alpha over red, then a
    // frame that makes a visible pixel partly transparent.
    const Bytes anim = PngBuilder(2, 1, 1)
                           .Animation(3, 0)
                           .Frame(2, 1, 0, 0)
                           .Data(2, 1, {kRed, kRed}, false, true)
                           .Frame(1, 1, 1, 0, 0, 1)
                           .Data(1, 1, {kHalf}, true, true)
                           .Frame(1, 1, 0, 0)
                           .Data(1, 1, {kHalf}, true, true)
                           .Finish();
    // The first fcTL comes before IDAT, so the red default image is frame 1; frame 2 blends half
    // blue over pixel 1, and frame 3 replaces pixel 0 with blend 0.
    const Converted a = ConvertInMemory({anim}, OneFramePerPicture());
    ASSERT_EQ(a.error, "");
    EXPECT_EQ(a.movie.problems, std::vector<std::string>{});
    // Half blue over red: red 255 × (255 − 128) / 255 = 127 = 0x7F, blue 255 × 128 / 255 = 128 =
    // 0x80, alpha stays 0xFF.
    const std::uint32_t mixed = 0xFF7F0080;  // (255*127 + 0) / 255, (255*128) / 255
    // Dispose 0 leaves frame 2 in place, so frame 3 keeps the mixed pixel 1.
    EXPECT_EQ(a.movie.frames, (std::vector<std::vector<std::uint32_t>>{{kRed, kRed}, {kRed, mixed}, {kHalf, mixed}}));
}

TEST(PngReader, BrokenAnimationsShowTheDefaultImageOrFailCleanly)
{
    // A two-frame animation whose default image is frame 1 in green; each case adds a broken frame
    // 2 or none.
    const auto base = [] { return PngBuilder(2, 2).Animation(2, 0).Frame(2, 2, 0, 0).Data(2, 2, Fill(4, kGreen)); };
    struct Case {
        const char* name;
        Bytes file;
        const char* outcome;  // the error, or the warning of a still default image
    } cases[] = {
        {"a frame reaching outside the canvas", base().Frame(2, 2, 1, 0).Data(2, 2, Fill(4, kRed), true).Finish(),
         "animation chunks ignored (frame 2 reaches outside the canvas); the default image is shown"},
        {"fewer frames than acTL declares", base().Finish(),
         "animation chunks ignored (acTL declares 2 frames, the file has 1); the default image is shown"},
        {"an fdAT out of sequence",
         PngBuilder(2, 2)
             .Animation(2, 0)
             .Frame(2, 2, 0, 0)
             .Data(2, 2, Fill(4, kGreen))
             .Frame(1, 1, 0, 0)
             .Chunk("fdAT", {0, 0, 0, 9, 1})
             .Finish(),
         "animation chunks ignored (sequence number 9 where 2 was due); the default image is shown"},
        {"cut inside frame 2", base().Frame(2, 2, 0, 0).Data(2, 2, Fill(4, kRed), true).Cut(3), "truncated in frame 2"},
        {"corrupt data in frame 2",
         base().Frame(1, 1, 0, 0).Chunk("fdAT", {0, 0, 0, 2, 0x78, 0x9C, 0xFF, 0xFF}).Finish(),
         "corrupt image data in frame 2 (invalid block type)"},
    };
    // The reader may either fail or fall back to the default image, but the text in outcome must
    // match whichever happens.
    for (const Case& c : cases) {
        const Converted r = ConvertInMemory({c.file}, OneFramePerPicture());
        if (!r.error.empty()) {
            EXPECT_EQ(r.error, c.outcome) << c.name;
            continue;
        }
        // The warning names the in-memory input in0.gif, and it must be the only warning.
        EXPECT_EQ(r.warnings, std::vector<std::string>{"in0.gif: warning: " + std::string(c.outcome)}) << c.name;
        // A fallback shows only the green default image as a single frame.
        EXPECT_EQ(r.movie.frames, std::vector<std::vector<std::uint32_t>>{Fill(4, kGreen)}) << c.name;
    }
}

}  // namespace
}  // namespace gif2swf::test
