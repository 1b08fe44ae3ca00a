// JPEG input on files made here: kept as it is and turned by the placement
// matrix, among GIFs and scaled; refused before decoding when too large;
// failing cleanly wherever it is cut off.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Convert.h"
#include "support/GifBuilder.h"
#include "support/Jpeg.h"

namespace gif2swf::test {
namespace {

// A photo-like test card: no two neighbours alike.
std::vector<std::uint32_t> Card(int width, int height)
{
    std::vector<std::uint32_t> px;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            px.push_back(static_cast<std::uint32_t>((x * 70 % 256) << 16 | (y * 90 % 256) << 8 | ((x + y) * 40 % 256)));
    return px;
}

ConvertSettings ForcedRate()
{
    ConvertSettings o;
    o.movie.rate88 = 256;
    return o;
}

TEST(Jpeg, KeptAsItIsOrDecodedAndTurnedAsItsExifSays)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        // Arithmetic coding, which players do not read, is decoded and
        // stored lossless, and turned by the same matrix.
        const bool decoded = orientation % 3 == 0;
        const auto jpeg = WriteJpeg(24, 16, Card(24, 16), {95, orientation == 4, orientation, decoded});
        const Converted r = ConvertInMemory({jpeg}, ForcedRate());
        ASSERT_EQ(r.error, "") << orientation;
        EXPECT_EQ(r.movie.problems, std::vector<std::string>{}) << orientation;
        // Byte for byte; a browser would turn it again by its EXIF segment.
        if (decoded) {
            EXPECT_TRUE(r.movie.jpegs.empty()) << orientation;
        } else {
            ASSERT_EQ(r.movie.jpegs.size(), 1u);
            EXPECT_EQ(r.movie.jpegs[0], orientation == 1 ? jpeg : WithoutExif(jpeg)) << orientation;
        }
        const JpegImage shown = Turned(ReadJpeg(jpeg), orientation);
        EXPECT_EQ(r.movie.stageWidth, shown.width);
        EXPECT_EQ(r.movie.stageHeight, shown.height);
        EXPECT_EQ(r.movie.frames, std::vector<std::vector<std::uint32_t>>{shown.px}) << orientation;
    }
}

TEST(Jpeg, APhotoAmongGifsIsAWholePictureScaledLikeThem)
{
    const auto red = GifBuilder(2, 2, Palette({0xFF0000, 0})).Image(0, 0, 2, 2, {0, 0, 0, 0}).Finish();
    const auto green = GifBuilder(2, 2, Palette({0x00FF00, 0})).Image(0, 0, 2, 2, {0, 0, 0, 0}).Finish();
    const auto jpeg = WriteJpeg(4, 2, Card(4, 2), {95, false, 6});  // seen 2 wide, 4 high
    ConvertSettings o = ForcedRate();
    o.width = 4;  // twice the widest
    const Converted r = ConvertInMemory({red, jpeg, green}, o);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.movie.problems, std::vector<std::string>{});
    ASSERT_EQ(r.movie.stageWidth, 4);
    ASSERT_EQ(r.movie.stageHeight, 8);
    const JpegImage photo = Turned(ReadJpeg(jpeg), 6);
    std::vector<std::uint32_t> seen(32, 0), first(32, 0), last(32, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) {
            const auto i = static_cast<std::size_t>(y * 4 + x);
            seen[i] = photo.px[static_cast<std::size_t>(y / 2 * 2 + x / 2)];
            if (y < 4) {
                first[i] = 0xFFFF0000;
                last[i] = 0xFF00FF00;
            }
        }
    EXPECT_EQ(r.movie.frames, (std::vector<std::vector<std::uint32_t>>{first, seen, last}));
}

TEST(Jpeg, TooLargeIsRefusedBeforeAnythingIsDecoded)
{
    // A frame header declaring 65535 x 65535 pixels and nothing after it:
    // three components are kept as they are, four (CMYK) would be decoded.
    for (const std::uint8_t components : {3, 4}) {
        std::vector<std::uint8_t> bomb = {0xFF, 0xD8, 0xFF, 0xC0, 0,    static_cast<std::uint8_t>(8 + 3 * components),
                                          8,    0xFF, 0xFF, 0xFF, 0xFF, components};
        for (std::uint8_t c = 1; c <= components; ++c)
            bomb.insert(bomb.end(), {c, 0x11, 0});
        const char* reason = "canvas of 65535\u00d765535 pixels exceeds the 100-megapixel limit";
        EXPECT_EQ(ConvertInMemory({bomb}).error, reason);
        ConvertSettings scaled;
        scaled.width = 100;
        EXPECT_EQ(ConvertInMemory({bomb}, scaled).error, reason);
    }
}

TEST(Jpeg, ACutOffFileFailsUnlessOnlyItsEndMarkerIsLost)
{
    const std::string converted = "in0.gif: warning: truncated after the last frame's pixels; converted";
    for (const bool progressive : {true, false}) {
        const auto jpeg = WriteJpeg(20, 12, Card(20, 12), {90, progressive, 6});
        for (std::size_t cut = 3; cut < jpeg.size(); ++cut) {
            const Converted r =
                ConvertInMemory({std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(cut))});
            if (cut < jpeg.size() - 2) {
                EXPECT_EQ(r.error.rfind("truncated", 0), 0u) << "cut at " << cut << ": " << r.error;
                EXPECT_TRUE(r.swf.empty());
                continue;
            }
            // Kept with its end marker again, as every player needs it.
            ASSERT_EQ(r.error, "") << "cut at " << cut;
            EXPECT_EQ(r.movie.jpegs, std::vector<std::vector<std::uint8_t>>{WithoutExif(jpeg)});
            EXPECT_EQ(r.warnings, std::vector<std::string>{converted});
        }
    }
}

TEST(Jpeg, AMotionJpegFrameGetsTheStandardTablesItLeavesOut)
{
    // libjpeg-turbo writes the standard tables, one DHT segment each,
    // unless told to optimise them; a webcam leaves them out.
    const auto jpeg = WriteJpeg(24, 16, Card(24, 16), {90});
    std::vector<std::uint8_t> tables;
    const auto frame = WithoutSegments(jpeg, 0xC4, &tables);
    ASSERT_EQ(tables.size(), 2 * (29u + 179u));
    const Converted r = ConvertInMemory({frame}, ForcedRate());
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.movie.jpegs.size(), 1u);
    // The frame's own bytes and one segment of the same tables, before the
    // scan; decoded as djpeg decodes the original.
    std::vector<std::uint8_t> inserted;
    EXPECT_EQ(WithoutSegments(r.movie.jpegs[0], 0xC4, &inserted), frame);
    EXPECT_EQ(inserted, tables);
    EXPECT_EQ(r.movie.frames, std::vector<std::vector<std::uint32_t>>{ReadJpeg(jpeg).px});
    EXPECT_EQ(r.warnings, std::vector<std::string>{});

    // Decoders know no standard table 2, nor any for progressive scans.
    auto third = frame;
    const std::uint8_t sos[] = {0xFF, 0xDA};
    std::search(third.begin(), third.end(), std::begin(sos), std::end(sos))[6] = 0x22;
    EXPECT_EQ(ConvertInMemory({third}).error, "corrupt image data: DC Huffman table 2 used before it is defined");
    const auto progressive = WithoutSegments(WriteJpeg(24, 16, Card(24, 16), {90, true}), 0xC4);
    EXPECT_EQ(ConvertInMemory({progressive}).error, "corrupt image data: DC Huffman table 0 used before it is defined");
}

TEST(Jpeg, AScanNamingATableBeyondTheFourIsCorrupt)
{
    // Table selectors are 4-bit fields; only 0 to 3 exist (found by fuzzing).
    auto jpeg = WriteJpeg(16, 16, Card(16, 16), {90, false, 0});
    const std::uint8_t sos[] = {0xFF, 0xDA};
    const auto at = std::search(jpeg.begin(), jpeg.end(), std::begin(sos), std::end(sos));
    ASSERT_NE(at, jpeg.end());
    for (const std::uint8_t tables : {0x60, 0x07}) {
        at[6] = tables;  // FF DA, length, count, first component, its tables
        EXPECT_EQ(ConvertInMemory({jpeg}).error.rfind("corrupt", 0), 0u) << int(tables);
    }
}

}  // namespace
}  // namespace gif2swf::test
