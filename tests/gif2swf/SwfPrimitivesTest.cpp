// SWF building blocks against exact bytes. Expected bytes for shapes,
// placements and rectangles come from the independent reference writer in
// ../shared/tools/swfcheck (swfwrite.py), which a real player accepts.
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

#include "gif2swf/Bitmap.h"
#include "gif2swf/Swf.h"

namespace gif2swf {
namespace {

// Two lower-case digits per byte, high nibble first; an empty input gives "".
std::string Hex(const Bytes& b)
{
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::uint8_t v : b) {
        s += digits[v >> 4];
        s += digits[v & 15];
    }
    return s;
}

TEST(BitWriter, PacksMostSignificantBitFirstAndPadsWithZeros)
{
    Bytes out;
    BitWriter w(out);
    w.Unsigned(3, 0b101);
    w.Signed(4, -2);  // 1110
    w.Unsigned(2, 0b11);
    w.Flush();
    // The nine bits 101111011 fill 0xbd, and the last 1 starts 0x80, whose seven low bits are the
    // zero padding Flush adds.
    EXPECT_EQ(Hex(out), "bd80");  // 101 1110 11, padded
}

// The width counts two's complement bits, sign included: 1023 needs ten magnitude bits plus a
// sign, so 11, while -1024 still fits 11 and -1025 needs 12.
TEST(SignedBits, CountsTheSignBit)
{
    struct Case {
        std::int32_t value;
        unsigned bits;
    } cases[] = {{0, 1}, {1, 2}, {-1, 1}, {-2, 2}, {1023, 11}, {1024, 12}, {-1024, 11}, {-1025, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(SignedBits({c.value}), c.bits) << c.value;
}

// The first five bits give the field width: 0x78 begins 01111, so 15 bits, since 11000 twips needs
// 14 bits plus the sign.
TEST(Rect, MatchesTheReferenceBytes)
{
    struct Case {
        std::int32_t w, h;
        const char* hex;
    } cases[] = {
        {550 * 20, 400 * 20, "7800055f00000fa000"},  // the stage example
        {1023, 1023, "58007fe001ff80"},              // 11 bits
        {1024, 1024, "60002000002000"},              // 12 bits: one more for the sign
    };
    for (const Case& c : cases) {
        Bytes out;
        PutRect(out, 0, c.w, 0, c.h);
        EXPECT_EQ(Hex(out), c.hex) << c.w;
    }
}

TEST(Matrix, ScaleOnlyWhenNotOneAndTranslationInTwips)
{
    Bytes a, b, c;
    PutMatrix(a, 20 * 65536, 20 * 65536, 0, 0);
    PutMatrix(b, 65536, 65536, 200, -40);
    PutMatrix(c, 65536, 65536, 0, 0);
    // A scale of 20.0 in 16.16 fixed point is written with its own bit count; the translation
    // takes a 0 bit count.
    EXPECT_EQ(Hex(a), "d9400005000000");
    // 0x12 is 0 0 01001: no scale, no rotation, then nine translation bits, enough for 200 and -40
    // with their sign.
    EXPECT_EQ(Hex(b), "12c8ec00");
    // A scale of exactly 1.0 and no offset leave only the zero flags and a zero width: one byte.
    EXPECT_EQ(Hex(c), "00");
}

// 1/3 gives 85.33/256, stored as 0x55; a rate below 1/256 (0.0039), at 256 or above, or 0 gives 0.
TEST(Rate, IsEightDotEightFixedPointWithinRange)
{
    struct Case {
        double fps;
        std::uint16_t fixed;
    } cases[] = {
        {12, 0x0C00}, {0.5, 0x0080}, {1.0 / 3, 0x0055}, {25, 0x1900},
        {1.0 / 256, 1}, {255.99, 65533}, {0.0039, 0}, {256, 0}, {0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RateToFixed88(c.fps), c.fixed) << c.fps;
}

// The short form is code << 6 | length in two little-endian bytes, so ShowFrame (code 1) is
// 0x0040; a length field of 63 marks the long form, which adds a four-byte length.
TEST(TagHeader, ShortUpTo62BytesLongFromThereOrWhenForced)
{
    struct Case {
        std::uint16_t code;
        std::size_t length;
        bool forceLong;
        const char* hex;
    } cases[] = {
        {tag::kShowFrame, 0, false, "4000"},
        {tag::kEnd, 0, false, "0000"},
        {tag::kSetBackgroundColor, 3, false, "4302"},
        {tag::kPlaceObject2, 62, false, "be06"},
        {tag::kPlaceObject2, 63, false, "bf063f000000"},
        {tag::kDefineBitsLossless2, 10, true, "3f090a000000"},
        {tag::kDefineBitsLossless2, 70000, false, "3f0970110100"},
    };
    for (const Case& c : cases) {
        Bytes out;
        PutTagHeader(out, c.code, c.length, c.forceLong);
        EXPECT_EQ(Hex(out), c.hex) << c.code << " " << c.length;
    }
}

TEST(Tags, ShapeAndPlacementsMatchTheReferenceWriter)
{
    Bytes shape, place, replace, remove;
    PutDefineShape(shape, 2, 1, 61, 47);
    PutPlaceNew(place, 1, 2, 65536, 65536, 0, 0);
    PutPlaceReplace(replace, 1, 4);
    PutRemoveObject2(remove, 3);
    // The bytes include the tag headers: 0x00a3 is code 2 with 35 bytes, and 0x0686 is code 26
    // with 6.
    EXPECT_EQ(Hex(shape),
              "a300020060002620001d6001430100d940000500000000101427a131395d67459e72c54000");
    EXPECT_EQ(Hex(place), "8606060100020000");
    EXPECT_EQ(Hex(replace), "85060301000400");
    EXPECT_EQ(Hex(remove), "02070300");
}

TEST(Premultiply, ScalesColourByAlphaAndClearsTransparent)
{
    struct Case {
        std::uint32_t in, out;
    } cases[] = {
        {0xFF123456, 0xFF123456},
        {0x00FF00FF, 0x00000000},  // a transparent GIF colour must not leak
        {0x80FF8000, 0x80804000},  // 255*128/255 = 128, 128*128/255 = 64.25
        {0x01FFFFFF, 0x01010101},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Premultiply(c.in), c.out) << std::hex << c.in;
}

// The bitmap tag's fields and its inflated data.
struct Decoded {
    int format = 0, width = 0, height = 0, tableSize = 0;
    Bytes data;
};

Decoded DecodeBitmapTag(const Bytes& tagBytes)
{
    Decoded d;
    // Code 36 in the long form, with a length field of 0x3F.
    EXPECT_EQ(tagBytes[0] | (tagBytes[1] << 8), (36 << 6) | 0x3F) << "long header";
    // Only three of the four length bytes are read, so this helper assumes a tag under 16 MiB.
    const std::size_t length = tagBytes[2] | (tagBytes[3] << 8) | (tagBytes[4] << 16);
    EXPECT_EQ(length + 6, tagBytes.size());
    // Bytes 6 and 7 hold the character id, so the fields start at 8.
    std::size_t p = 8;
    d.format = tagBytes[p++];
    d.width = tagBytes[p] | (tagBytes[p + 1] << 8);
    d.height = tagBytes[p + 2] | (tagBytes[p + 3] << 8);
    p += 4;
    if (d.format == 3)
        d.tableSize = tagBytes[p++] + 1;
    // Inflates into at most 1 MiB; larger data would make uncompress fail.
    d.data.resize(1 << 20);
    uLongf size = static_cast<uLongf>(d.data.size());
    EXPECT_EQ(uncompress(d.data.data(), &size, tagBytes.data() + p, static_cast<uLong>(tagBytes.size() - p)),
              Z_OK);
    d.data.resize(size);
    return d;
}

TEST(DefineBitsLossless2, ColourMappedRowsArePaddedToFourBytes)
{
    // 5 x 2, three colours: one transparent, stored as 0,0,0,0.
    const std::uint32_t px[10] = {0xFFFF0000, 0xFF00FF00, 0x00123456, 0xFFFF0000, 0xFFFF0000,
                                  0x00123456, 0x00123456, 0xFF00FF00, 0xFF00FF00, 0xFFFF0000};
    Bytes out, scratch;
    Deflater deflater(6);
    const BitmapStats stats = PutDefineBitsLossless2(out, 7, PixelView{px, 5, 5, 2}, deflater, scratch);
    EXPECT_EQ(stats.format, 3);
    const Decoded d = DecodeBitmapTag(out);
    EXPECT_EQ(out[6] | (out[7] << 8), 7);
    EXPECT_EQ(d.format, 3);
    EXPECT_EQ(d.width, 5);
    EXPECT_EQ(d.height, 2);
    ASSERT_EQ(d.tableSize, 3);
    // The table follows first appearance: red, green, then the transparent colour zeroed by
    // Premultiply.
    EXPECT_EQ(Hex(d.data),
              "ff0000ff"  "00ff00ff"  "00000000"  // RGBA table, premultiplied
              "0001020000000000"                  // row 0: 5 indices + 3 padding
              "0202010100000000");                // row 1
}

TEST(DefineBitsLossless2, MoreThan256ColoursGoToPremultipliedArgb)
{
    std::vector<std::uint32_t> px(257);
    for (std::uint32_t i = 0; i < 257; ++i)
        px[i] = 0xFF000000u | i;
    px[0] = 0x00ABCDEF;
    Bytes out, scratch;
    Deflater deflater(6);
    // Above 256 colours the format is 5: one premultiplied ARGB word per pixel, so px[0] becomes
    // 00000000 and pixel i becomes ff 00 00 i.
    EXPECT_EQ(PutDefineBitsLossless2(out, 1, PixelView{px.data(), 257, 257, 1}, deflater, scratch).format, 5);
    const Decoded d = DecodeBitmapTag(out);
    ASSERT_EQ(d.data.size(), 257u * 4);
    EXPECT_EQ(Hex(Bytes(d.data.begin(), d.data.begin() + 8)), "00000000ff000001");
    // The last pixel, 256, is 0x100, stored big-endian as ff 00 01 00.
    EXPECT_EQ(Hex(Bytes(d.data.end() - 4, d.data.end())), "ff000100");

    // Exactly 256 colours still fit a colour table.
    px.pop_back();
    Bytes out256;
    EXPECT_EQ(PutDefineBitsLossless2(out256, 1, PixelView{px.data(), 256, 256, 1}, deflater, scratch).format, 3);
}

TEST(StopAction, StopsAtOnceForOnePlayAndCountsOtherwise)
{
    // One play is a bare stop action (0x07) followed by the end byte.
    EXPECT_EQ(Hex(StopAfterPlaysAction(1)), "0700");
    const Bytes a = StopAfterPlaysAction(3);
    // Ends with: push 3, less, if +1, stop, end.
    const std::string tail = Hex(Bytes(a.end() - 16, a.end()));
    // Push (0x96) of five bytes: type 7 and the 32-bit integer 3; Less (0x48); If (0x9d), two
    // bytes giving a jump of 1 over the Stop (0x07); then End.
    EXPECT_EQ(tail, "96050007030000004" "89d0200010007" "00");
}

}  // namespace
}  // namespace gif2swf
