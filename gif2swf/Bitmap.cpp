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

Deflater::Deflater(int level)
    : compressor_(libdeflate_alloc_compressor(level)),
      fewColours_(libdeflate_alloc_compressor(std::max(level, kFewColoursLevel)))
{
    if (compressor_ == nullptr || fewColours_ == nullptr) {
        libdeflate_free_compressor(compressor_);
        libdeflate_free_compressor(fewColours_);
        throw std::bad_alloc();
    }
}

Deflater::~Deflater()
{
    libdeflate_free_compressor(compressor_);
    libdeflate_free_compressor(fewColours_);
}

void Deflater::Zlib(std::span<const std::uint8_t> data, Bytes& out, bool fewColours)
{
    libdeflate_compressor* c = fewColours ? fewColours_ : compressor_;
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

BitmapStats PutDefineBitsLossless2(Bytes& out, std::uint16_t id, const PixelView& image,
                                   Deflater& deflater, Bytes& scratch, bool indexedOnly)
{
    ColourIndex index;
    BitmapStats stats;
    constexpr std::size_t kMaxTable = 256 * 4;
    const bool indexed = BuildIndexed(image, index, scratch, kMaxTable);
    if (!indexed && indexedOnly)
        return stats;
    std::size_t offset = 0;
    if (indexed) {
        stats.format = 3;
        // Move the table next to the pixel rows: it goes right before them.
        const std::size_t tableBytes = static_cast<std::size_t>(index.Count()) * 4;
        offset = kMaxTable - tableBytes;
        std::uint8_t* t = scratch.data() + offset;
        for (int i = 0; i < index.Count(); ++i) {
            const std::uint32_t c = Premultiply(index.Colour(i));
            *t++ = static_cast<std::uint8_t>(c >> 16);
            *t++ = static_cast<std::uint8_t>(c >> 8);
            *t++ = static_cast<std::uint8_t>(c);
            *t++ = static_cast<std::uint8_t>(c >> 24);
        }
    } else {
        stats.format = 5;
        scratch.resize(static_cast<std::size_t>(image.width) *
                       static_cast<std::size_t>(image.height) * 4);
        std::uint8_t* p = scratch.data();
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
    }

    // Header fields first, the tag length is patched once the data is in.
    const std::size_t tagStart = out.size();
    PutTagHeader(out, tag::kDefineBitsLossless2, 0, true);
    const std::size_t bodyStart = out.size();
    PutU16(out, id);
    PutU8(out, static_cast<std::uint32_t>(stats.format));
    PutU16(out, static_cast<std::uint32_t>(image.width));
    PutU16(out, static_cast<std::uint32_t>(image.height));
    if (indexed)
        PutU8(out, static_cast<std::uint32_t>(index.Count() - 1));
    deflater.Zlib(std::span<const std::uint8_t>(scratch.data() + offset, scratch.size() - offset), out,
                  indexed && index.Count() <= Deflater::kFewColours);
    const std::size_t length = out.size() - bodyStart;
    for (int i = 0; i < 4; ++i)
        out[tagStart + 2 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(length >> (8 * i));
    stats.storedBytes = out.size() - tagStart;
    return stats;
}

}  // namespace gif2swf
