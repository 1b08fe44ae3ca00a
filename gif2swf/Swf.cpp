/*
 * Encodes SWF pieces by appending to a byte vector: little-endian integers, MSB-first bit fields
 * through BitWriter, RECT and MATRIX records, tag headers, a rectangle shape filled with a bitmap,
 * PlaceObject2 and RemoveObject2 tags, a JPEG tag and a short action list. Each bit-field record
 * uses its own BitWriter and flushes it, so the next field starts on a byte boundary. Most tag
 * bodies are built in a local Bytes first, so that PutTag can write the header with the body's
 * exact length and then append the body.
 */
#include "gif2swf/Swf.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gif2swf {

void PutU8(Bytes& out, std::uint32_t v) { out.push_back(static_cast<std::uint8_t>(v)); }

// Low byte first; any bits above 0xFFFF are dropped.
void PutU16(Bytes& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(Bytes& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void BitWriter::Unsigned(unsigned bits, std::uint32_t value)
{
    // Walks from bit `bits - 1` down to bit 0, so the most significant bit goes out first. acc_
    // holds at most 7 pending bits between calls, and `bits` 0 writes nothing.
    for (unsigned i = bits; i-- > 0;) {
        acc_ = (acc_ << 1) | ((value >> i) & 1u);
        if (++count_ == 8) {
            out_.push_back(static_cast<std::uint8_t>(acc_));
            acc_ = 0;
            count_ = 0;
        }
    }
}

void BitWriter::Signed(unsigned bits, std::int32_t value)
{
    // Two's complement: the low `bits` bits of the cast value are the field. For example, -3 in 4
    // bits is 1101.
    Unsigned(bits, static_cast<std::uint32_t>(value));
}

void BitWriter::Flush()
{
    if (count_ > 0) {
        // Shifts the pending bits to the top of the byte. For example, 3 pending bits 101 become
        // 10100000.
        out_.push_back(static_cast<std::uint8_t>(acc_ << (8 - count_)));
        acc_ = 0;
        count_ = 0;
    }
}

unsigned SignedBits(std::initializer_list<std::int32_t> values)
{
    // Starts at 1, so 0 also takes one bit. Worked values: 1024 has 11 magnitude bits, giving 12;
    // -1 becomes ~(-1) = 0, giving 1; -2 becomes 1, giving 2.
    unsigned bits = 1;
    for (std::int32_t v : values) {
        // Magnitude bits of v (or of ~v for negatives) plus the sign bit.
        std::uint32_t m = v < 0 ? ~static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
        unsigned n = 1;
        while (m != 0) {
            ++n;
            m >>= 1;
        }
        bits = std::max(bits, n);
    }
    return bits;
}

void PutRect(Bytes& out, std::int32_t xmin, std::int32_t xmax, std::int32_t ymin,
             std::int32_t ymax)
{
    // One bit count is shared by all four fields, sized for the widest of them.
    const unsigned n = SignedBits({xmin, xmax, ymin, ymax});
    BitWriter w(out);
    w.Unsigned(5, n);
    w.Signed(n, xmin);
    w.Signed(n, xmax);
    w.Signed(n, ymin);
    w.Signed(n, ymax);
    w.Flush();
}

namespace {

// A flag, then, when set, the bit count of a pair of signed values and the pair.
void WritePair(BitWriter& w, bool present, std::int32_t a, std::int32_t b)
{
    w.Unsigned(1, present ? 1 : 0);
    if (!present)
        return;
    const unsigned n = SignedBits({a, b});
    w.Unsigned(5, n);
    w.Signed(n, a);
    w.Signed(n, b);
}

void WriteMatrix(BitWriter& w, const Matrix& m)
{
    // The scale pair is written only when either factor differs from 65536. Otherwise only the 0
    // flag bit goes out.
    WritePair(w, m.scaleX != 65536 || m.scaleY != 65536, m.scaleX, m.scaleY);
    WritePair(w, m.rotate0 != 0 || m.rotate1 != 0, m.rotate0, m.rotate1);
    const std::int32_t tx = m.translateX, ty = m.translateY;
    // Translation has no flag bit. A count of 0 writes the 5-bit zero and then no bits for either
    // value, because Signed with 0 bits writes nothing.
    const unsigned n = (tx == 0 && ty == 0) ? 0 : SignedBits({tx, ty});
    w.Unsigned(5, n);
    w.Signed(n, tx);
    w.Signed(n, ty);
}

}  // namespace

void PutMatrix(Bytes& out, const Matrix& m)
{
    BitWriter w(out);
    WriteMatrix(w, m);
    w.Flush();
}

void PutMatrix(Bytes& out, std::int32_t scaleX, std::int32_t scaleY, std::int32_t translateX, std::int32_t translateY)
{
    PutMatrix(out, Matrix{scaleX, scaleY, 0, 0, translateX, translateY});
}

void PutTagHeader(Bytes& out, std::uint16_t code, std::size_t length, bool forceLong)
{
    // Only lengths 0 to 62 fit the short form, because 0x3F in the 6-bit length field marks the
    // long form.
    if (length < 0x3F && !forceLong) {
        PutU16(out, static_cast<std::uint32_t>(code << 6) | static_cast<std::uint32_t>(length));
    } else {
        PutU16(out, static_cast<std::uint32_t>(code << 6) | 0x3Fu);
        PutU32(out, static_cast<std::uint32_t>(length));
    }
}

void PutTag(Bytes& out, std::uint16_t code, std::span<const std::uint8_t> body, bool forceLong)
{
    PutTagHeader(out, code, body.size(), forceLong);
    out.insert(out.end(), body.begin(), body.end());
}

std::uint16_t RateToFixed88(double framesPerSecond)
{
    // The negated comparison also rejects NaN. For example, 0.5 × 256 = 128 gives 0x0080, and
    // 255.99 × 256 rounds to 65533.
    if (!(framesPerSecond >= 1.0 / 256.0) || framesPerSecond > 255.99)
        return 0;
    const double scaled = std::round(framesPerSecond * 256.0);
    return static_cast<std::uint16_t>(std::clamp(scaled, 1.0, 65535.0));
}

void PutDefineShape(Bytes& out, std::uint16_t shapeId, std::uint16_t bitmapId, int width, int height,
                    bool smooth)
{
    PutDefineShapePart(out, shapeId, bitmapId, 0, 0, width, height, smooth);
}

void PutDefineShapePart(Bytes& out, std::uint16_t shapeId, std::uint16_t bitmapId, int x0, int y0, int x1, int y1,
                        bool smooth)
{
    // Converts pixels to twips. A part from x0 = 2 to x1 = 5 gives xt = 40 and wt = 60.
    const std::int32_t xt = x0 * kTwipsPerPixel;
    const std::int32_t yt = y0 * kTwipsPerPixel;
    const std::int32_t wt = (x1 - x0) * kTwipsPerPixel;
    const std::int32_t ht = (y1 - y0) * kTwipsPerPixel;
    Bytes body;
    PutU16(body, shapeId);
    PutRect(body, xt, xt + wt, yt, yt + ht);
    PutU8(body, 1);  // one fill style
    PutU8(body, smooth ? kFillClippedSmooth : kFillClippedHard);
    PutU16(body, bitmapId);
    // A scale of 20 in 16.16 maps one bitmap pixel onto 20 twips. The zero translation keeps the
    // bitmap at the origin, so a part only shows its window of it.
    PutMatrix(body, kTwipsPerPixel * 65536, kTwipsPerPixel * 65536, 0, 0);
    PutU8(body, 0);  // no line styles
    BitWriter w(body);
    w.Unsigned(4, 1);  // NumFillBits
    w.Unsigned(4, 0);  // NumLineBits
    // Style change: move to the corner, fill style 1 on the right of the
    // edges.
    const unsigned moveBits = std::max(SignedBits({xt, yt}), 1u);
    // Non-edge record: the type bit 0, then flags 00101 for fill style 1 and move-to. The 1
    // written after the move coordinates is fill style index 1, in NumFillBits = 1 bit.
    w.Unsigned(1, 0);
    w.Unsigned(5, 0b00101);
    w.Unsigned(5, moveBits);
    w.Signed(moveBits, xt);
    w.Signed(moveBits, yt);
    w.Unsigned(1, 1);
    // Clockwise with y pointing down: right, down, left, up.
    const std::int32_t edges[4][2] = {{wt, 0}, {0, ht}, {-wt, 0}, {0, -ht}};
    for (const auto& e : edges) {
        const bool vertical = e[0] == 0;
        const std::int32_t delta = vertical ? e[1] : e[0];
        // The floor of 2 is needed because the 4-bit field stores n - 2.
        const unsigned n = std::max(SignedBits({delta}), 2u);
        w.Unsigned(1, 1);  // edge record
        w.Unsigned(1, 1);  // straight
        w.Unsigned(4, n - 2);
        // General-line flag 0, so only one delta follows, and the next bit picks its axis.
        w.Unsigned(1, 0);  // horizontal or vertical only
        w.Unsigned(1, vertical ? 1 : 0);
        w.Signed(n, delta);
    }
    // Type bit 0 followed by five zero flags ends the shape.
    w.Unsigned(6, 0);  // end of shape
    w.Flush();
    PutTag(out, tag::kDefineShape, body);
}

namespace {

void PutPlaceWithMatrix(Bytes& out, std::uint8_t flags, std::uint16_t depth, std::uint16_t characterId, const Matrix& m)
{
    Bytes body;
    PutU8(body, flags);
    PutU16(body, depth);
    PutU16(body, characterId);
    PutMatrix(body, m);
    PutTag(out, tag::kPlaceObject2, body);
}

// PlaceObject2 flag bits: 0x02 HasCharacter, 0x04 HasMatrix, 0x01 Move.
constexpr std::uint8_t kHasMatrixHasCharacter = 0x06;
constexpr std::uint8_t kHasMatrixHasCharacterMove = 0x07;

}  // namespace

void PutPlaceNew(Bytes& out, std::uint16_t depth, std::uint16_t characterId, const Matrix& m)
{
    PutPlaceWithMatrix(out, kHasMatrixHasCharacter, depth, characterId, m);
}

void PutPlaceMoved(Bytes& out, std::uint16_t depth, std::uint16_t characterId, const Matrix& m)
{
    PutPlaceWithMatrix(out, kHasMatrixHasCharacterMove, depth, characterId, m);
}

void PutPlaceNew(Bytes& out, std::uint16_t depth, std::uint16_t characterId, std::int32_t scaleX, std::int32_t scaleY,
                 std::int32_t translateX, std::int32_t translateY)
{
    PutPlaceNew(out, depth, characterId, Matrix{scaleX, scaleY, 0, 0, translateX, translateY});
}

void PutPlaceReplace(Bytes& out, std::uint16_t depth, std::uint16_t characterId)
{
    Bytes body;
    PutU8(body, 0x03);  // HasCharacter | Move
    PutU16(body, depth);
    PutU16(body, characterId);
    PutTag(out, tag::kPlaceObject2, body);
}

void PutRemoveObject2(Bytes& out, std::uint16_t depth)
{
    Bytes body;
    PutU16(body, depth);
    PutTag(out, tag::kRemoveObject2, body);
}

void PutDefineBitsJpeg2(Bytes& out, std::uint16_t id, std::span<const std::uint8_t> jpeg)
{
    // The length counts the 2-byte id in front of the JPEG bytes.
    PutTagHeader(out, tag::kDefineBitsJpeg2, 2 + jpeg.size(), true);
    PutU16(out, id);
    out.insert(out.end(), jpeg.begin(), jpeg.end());
}

namespace {

namespace action {
constexpr std::uint8_t kStop = 0x07;
constexpr std::uint8_t kLess2 = 0x48;
constexpr std::uint8_t kIncrement = 0x50;
constexpr std::uint8_t kGetVariable = 0x1C;
constexpr std::uint8_t kSetVariable = 0x1D;
constexpr std::uint8_t kBitOr = 0x61;
constexpr std::uint8_t kPush = 0x96;
constexpr std::uint8_t kIf = 0x9D;
}  // namespace action

void PushStrings(Bytes& out, std::initializer_list<const char*> values)
{
    Bytes items;
    for (const char* s : values) {
        items.push_back(0);  // string
        // Each value is the type byte 0 followed by the string's bytes, including its terminating
        // NUL.
        items.insert(items.end(), s, s + std::strlen(s) + 1);
    }
    PutU8(out, action::kPush);
    PutU16(out, static_cast<std::uint32_t>(items.size()));
    out.insert(out.end(), items.begin(), items.end());
}

void PushInteger(Bytes& out, std::uint32_t value)
{
    PutU8(out, action::kPush);
    // Length 5 is the type byte plus the 4-byte integer.
    PutU16(out, 5);
    PutU8(out, 7);  // integer
    PutU32(out, value);
}

}  // namespace

Bytes StopAfterPlaysAction(std::uint32_t plays)
{
    Bytes a;
    // With 0 or 1 plays, only the stop is written.
    if (plays > 1) {
        // plays = (plays | 0) + 1; the "| 0" turns the first, undefined
        // value into 0 (undefined + 1 is NaN from SWF 7 on).
        const char* name = "gif2swf_plays";
        // Stack trace: name, name; GetVariable replaces the top name with its value; push 0;
        // BitOr; Increment; SetVariable pops the value and the name beneath it.
        PushStrings(a, {name, name});
        PutU8(a, action::kGetVariable);
        PushInteger(a, 0);
        PutU8(a, action::kBitOr);
        PutU8(a, action::kIncrement);
        PutU8(a, action::kSetVariable);
        // if (plays < N) skip the stop.
        PushStrings(a, {name});
        PutU8(a, action::kGetVariable);
        PushInteger(a, plays);
        // Less2 leaves true when the counter is below `plays`, and If then jumps.
        PutU8(a, action::kLess2);
        PutU8(a, action::kIf);
        // The If action's body is 2 bytes, holding a branch offset of 1 counted from the end of
        // the If, which skips the one-byte stop.
        PutU16(a, 2);
        PutU16(a, 1);  // branch over the one-byte stop
    }
    PutU8(a, action::kStop);
    PutU8(a, 0);  // end of actions
    return a;
}

}  // namespace gif2swf
