#pragma once
// SWF building blocks: little-endian integers, MSB-first bit fields, record
// headers and the few tags a bitmap movie needs. Everything appends to a
// byte vector so the movie can be assembled without copies.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace gif2swf {

using Bytes = std::vector<std::uint8_t>;

namespace tag {
constexpr std::uint16_t kEnd = 0;
constexpr std::uint16_t kShowFrame = 1;
constexpr std::uint16_t kDefineShape = 2;
constexpr std::uint16_t kSetBackgroundColor = 9;
constexpr std::uint16_t kDoAction = 12;
constexpr std::uint16_t kDefineBitsJpeg2 = 21;
constexpr std::uint16_t kPlaceObject2 = 26;
constexpr std::uint16_t kRemoveObject2 = 28;
constexpr std::uint16_t kDefineBitsLossless2 = 36;
constexpr std::uint16_t kFileAttributes = 69;
}  // namespace tag

constexpr int kTwipsPerPixel = 20;
constexpr std::uint8_t kSwfVersion = 10;
// Clipped bitmap fills: non-smoothed keeps pixels sharp at 1:1 and at whole
// factors; smoothed is for photos at any other scale.
constexpr std::uint8_t kFillClippedHard = 0x43;
constexpr std::uint8_t kFillClippedSmooth = 0x41;

void PutU8(Bytes& out, std::uint32_t v);
void PutU16(Bytes& out, std::uint32_t v);
void PutU32(Bytes& out, std::uint32_t v);

// Packs bit fields MSB first, as RECT, MATRIX and shape records need.
class BitWriter {
public:
    explicit BitWriter(Bytes& out) : out_(out) {}
    void Unsigned(unsigned bits, std::uint32_t value);
    void Signed(unsigned bits, std::int32_t value);
    // Pads the last byte with zero bits.
    void Flush();

private:
    Bytes& out_;
    std::uint32_t acc_ = 0;
    unsigned count_ = 0;
};

// Bits a signed field needs to hold every value (the sign bit included).
unsigned SignedBits(std::initializer_list<std::int32_t> values);

// RECT in twips; Nbits covers the sign bit, so 1024 needs 12 bits.
void PutRect(Bytes& out, std::int32_t xmin, std::int32_t xmax, std::int32_t ymin,
             std::int32_t ymax);

// A MATRIX: x' = scaleX x + rotate1 y + translateX and
// y' = rotate0 x + scaleY y + translateY, the factors in 16.16 fixed point
// (65536 = 1), the translation in twips.
struct Matrix {
    std::int32_t scaleX = 65536;
    std::int32_t scaleY = 65536;
    std::int32_t rotate0 = 0;
    std::int32_t rotate1 = 0;
    std::int32_t translateX = 0;
    std::int32_t translateY = 0;
    bool operator==(const Matrix&) const = default;
};

// A scale of exactly 65536 on both axes and a rotation of 0 are left out.
void PutMatrix(Bytes& out, const Matrix& m);
void PutMatrix(Bytes& out, std::int32_t scaleX, std::int32_t scaleY, std::int32_t translateX,
               std::int32_t translateY);

// Record header; bodies of 63 bytes or more, and bitmap tags (forceLong),
// take the long form.
void PutTagHeader(Bytes& out, std::uint16_t code, std::size_t length, bool forceLong = false);
void PutTag(Bytes& out, std::uint16_t code, std::span<const std::uint8_t> body,
            bool forceLong = false);

// The file header's frame rate: 8.8 fixed point, e.g. 0.5 fps = 0x0080.
// Returns 0 when the rate cannot be represented (below 1/256, above 255.99).
std::uint16_t RateToFixed88(double framesPerSecond);

// A rectangle shape of width x height pixels at (0,0), filled with the
// bitmap at one bitmap pixel per 20 twips, smoothed when scaled if asked.
// PutDefineShapePart shows only `part` of the bitmap (in its pixels), the
// bitmap still at (0,0).
void PutDefineShape(Bytes& out, std::uint16_t shapeId, std::uint16_t bitmapId, int width, int height,
                    bool smooth = false);
void PutDefineShapePart(Bytes& out, std::uint16_t shapeId, std::uint16_t bitmapId, int x0, int y0, int x1, int y1,
                        bool smooth = false);

// PlaceObject2 that puts a character at an empty depth with a matrix.
void PutPlaceNew(Bytes& out, std::uint16_t depth, std::uint16_t characterId,
                 std::int32_t scaleX, std::int32_t scaleY, std::int32_t translateX,
                 std::int32_t translateY);
// PlaceObject2 with Move|HasCharacter: swaps the character at a depth and
// keeps its matrix.
void PutPlaceReplace(Bytes& out, std::uint16_t depth, std::uint16_t characterId);
// PutPlaceNew with any matrix.
void PutPlaceNew(Bytes& out, std::uint16_t depth, std::uint16_t characterId, const Matrix& m);
// PlaceObject2 with Move|HasCharacter|HasMatrix: swaps the character at a
// depth and places it anew.
void PutPlaceMoved(Bytes& out, std::uint16_t depth, std::uint16_t characterId, const Matrix& m);
void PutRemoveObject2(Bytes& out, std::uint16_t depth);

// DefineBitsJPEG2 holding `jpeg` as it is (long header).
void PutDefineBitsJpeg2(Bytes& out, std::uint16_t id, std::span<const std::uint8_t> jpeg);

// ActionScript for the last frame: stop after `plays` plays (plays >= 1).
Bytes StopAfterPlaysAction(std::uint32_t plays);

}  // namespace gif2swf
