#include "gif2swf/Bitmap.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <new>

namespace gif2swf {

std::uint32_t Premultiply(std::uint32_t argb)
{
    const std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 255) << 16) | (mul((argb >> 8) & 255) << 8) |
           mul(argb & 255);
}

Deflater::~Deflater()
{
    libdeflate_free_compressor(compressor_);
    libdeflate_free_compressor(fewColours_);
}

void Deflater::Zlib(std::span<const std::uint8_t> data, Bytes& out, bool fewColours)
{
    libdeflate_compressor*& c = fewColours ? fewColours_ : compressor_;
    if (c == nullptr)
        c = libdeflate_alloc_compressor(fewColours ? std::max(level_, kFewColoursLevel) : level_);
    if (c == nullptr)
        throw std::bad_alloc();
    const std::size_t start = out.size();
    const std::size_t bound = libdeflate_zlib_compress_bound(c, data.size());
    out.resize(start + bound);
    const std::size_t n = libdeflate_zlib_compress(c, data.data(), data.size(), out.data() + start, bound);
    // With a buffer of the bound's size compression cannot run out of room.
    out.resize(start + n);
}

namespace {

// Maps up to 256 colours to indices; an open-addressing table big enough
// that probing stays short.
class ColourIndex {
public:
    ColourIndex() { slots_.fill(-1); }
    // Index of the colour, or -1 when it would be colour number 257.
    int Lookup(std::uint32_t colour)
    {
        std::uint32_t h = (colour * 0x9E3779B1u) >> (32 - kBits);
        for (;;) {
            const int slot = slots_[h];
            if (slot < 0) {
                if (count_ == 256)
                    return -1;
                slots_[h] = static_cast<std::int16_t>(count_);
                colours_[static_cast<std::size_t>(count_)] = colour;
                return count_++;
            }
            if (colours_[static_cast<std::size_t>(slot)] == colour)
                return slot;
            h = (h + 1) & (kSize - 1);
        }
    }
    int Count() const { return count_; }
    std::uint32_t Colour(int i) const { return colours_[static_cast<std::size_t>(i)]; }

private:
    static constexpr unsigned kBits = 10;
    static constexpr std::uint32_t kSize = 1u << kBits;
    std::array<std::int16_t, kSize> slots_;
    std::array<std::uint32_t, 256> colours_{};
    int count_ = 0;
};

// A colour as a colour table holds it: every fully transparent pixel is
// one entry, whatever colour it carries; -1 for partial alpha: some players
// (AwayFL) multiply a colour table's entries by their alpha although they
// are stored premultiplied, so such pictures go into ARGB bitmaps, which
// every player shows right.
std::int64_t TableColour(std::uint32_t c)
{
    const std::uint32_t a = c >> 24;
    if (a == 255)
        return c;
    return a == 0 ? 0 : -1;
}

// Fills `data` with the format 3 layout after the colour table's place
// (rows padded to 4 bytes) and returns false when there are over 256 colours
// or partial alpha.
bool BuildIndexed(const PixelView& image, ColourIndex& index, Bytes& data, std::size_t tableSpace)
{
    const std::size_t rowBytes = (static_cast<std::size_t>(image.width) + 3) & ~std::size_t{3};
    data.assign(tableSpace + rowBytes * static_cast<std::size_t>(image.height), 0);
    std::uint8_t* out = data.data() + tableSpace;
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.pixels + static_cast<std::size_t>(y) * image.stride;
        std::uint8_t* dst = out + static_cast<std::size_t>(y) * rowBytes;
        // Runs are common: remember the last colour.
        std::uint32_t last = row[0];
        const std::int64_t first = TableColour(last);
        int lastIndex = first < 0 ? -1 : index.Lookup(static_cast<std::uint32_t>(first));
        if (lastIndex < 0)
            return false;
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t c = row[x];
            if (c != last) {
                last = c;
                const std::int64_t t = TableColour(c);
                lastIndex = t < 0 ? -1 : index.Lookup(static_cast<std::uint32_t>(t));
                if (lastIndex < 0)
                    return false;
            }
            dst[x] = static_cast<std::uint8_t>(lastIndex);
        }
    }
    return true;
}

}  // namespace

PreparedBitmap PrepareBitmap(const PixelView& image, bool indexedOnly, Bytes buffer)
{
    PreparedBitmap b;
    b.width = image.width;
    b.height = image.height;
    b.data = std::move(buffer);
    ColourIndex index;
    constexpr std::size_t kMaxTable = 256 * 4;
    if (BuildIndexed(image, index, b.data, kMaxTable)) {
        b.format = 3;
        b.colours = index.Count();
        // Move the table next to the pixel rows: it goes right before them.
        b.offset = kMaxTable - static_cast<std::size_t>(b.colours) * 4;
        std::uint8_t* t = b.data.data() + b.offset;
        for (int i = 0; i < b.colours; ++i) {
            const std::uint32_t c = Premultiply(index.Colour(i));
            *t++ = static_cast<std::uint8_t>(c >> 16);
            *t++ = static_cast<std::uint8_t>(c >> 8);
            *t++ = static_cast<std::uint8_t>(c);
            *t++ = static_cast<std::uint8_t>(c >> 24);
        }
        return b;
    }
    if (indexedOnly) {
        b.data.clear();
        return b;
    }
    b.format = 5;
    b.data.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    std::uint8_t* p = b.data.data();
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.pixels + static_cast<std::size_t>(y) * image.stride;
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t c = Premultiply(row[x]);
            *p++ = static_cast<std::uint8_t>(c >> 24);
            *p++ = static_cast<std::uint8_t>(c >> 16);
            *p++ = static_cast<std::uint8_t>(c >> 8);
            *p++ = static_cast<std::uint8_t>(c);
        }
    }
    return b;
}

void PutPreparedBitmap(Bytes& out, std::uint16_t id, const PreparedBitmap& bitmap, Deflater& deflater)
{
    const bool indexed = bitmap.format == 3;
    // Header fields first, the tag length is patched once the data is in.
    const std::size_t tagStart = out.size();
    PutTagHeader(out, tag::kDefineBitsLossless2, 0, true);
    const std::size_t bodyStart = out.size();
    PutU16(out, id);
    PutU8(out, static_cast<std::uint32_t>(bitmap.format));
    PutU16(out, static_cast<std::uint32_t>(bitmap.width));
    PutU16(out, static_cast<std::uint32_t>(bitmap.height));
    if (indexed)
        PutU8(out, static_cast<std::uint32_t>(bitmap.colours - 1));
    deflater.Zlib(std::span<const std::uint8_t>(bitmap.data).subspan(bitmap.offset), out,
                  indexed && bitmap.colours <= Deflater::kFewColours);
    const std::size_t length = out.size() - bodyStart;
    for (int i = 0; i < 4; ++i)
        out[tagStart + 2 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
}

BitmapStats PutDefineBitsLossless2(Bytes& out, std::uint16_t id, const PixelView& image,
                                   Deflater& deflater, Bytes& scratch, bool indexedOnly)
{
    PreparedBitmap b = PrepareBitmap(image, indexedOnly, std::move(scratch));
    BitmapStats stats;
    if (b.format != 0) {
        const std::size_t start = out.size();
        PutPreparedBitmap(out, id, b, deflater);
        stats.format = b.format;
        stats.storedBytes = out.size() - start;
    }
    scratch = std::move(b.data);
    return stats;
}

}  // namespace gif2swf
