#pragma once
// Lossless bitmaps: DefineBitsLossless2 in format 3 (colour-mapped) when a
// picture has at most 256 distinct colours, none of them partly
// transparent, else format 5 (ARGB). Colours are stored premultiplied by
// alpha, as players expect.

#include <cstddef>
#include <cstdint>
#include <span>

#include "gif2swf/Swf.h"

struct libdeflate_compressor;

namespace gif2swf {

// Pixels are 0xAARRGGBB, straight (not premultiplied) alpha.
struct PixelView {
    const std::uint32_t* pixels = nullptr;
    std::size_t stride = 0;  // pixels from one row to the next
    int width = 0;
    int height = 0;
};

std::uint32_t Premultiply(std::uint32_t argb);

// zlib streams through libdeflate; the compressors are reused for every tag.
// Measured on the benchmark set (bench/README.md): pictures of few colours
// shrink to half from level 6 to 9 for little time, photo-like ones gain
// nothing beyond 6 but take 2.4 times as long at 9. Each compressor is
// allocated when first needed: a small picture needs one of the two, and
// each holds over half a megabyte of tables.
class Deflater {
public:
    static constexpr int kFewColours = 16;
    static constexpr int kFewColoursLevel = 9;
    explicit Deflater(int level) : level_(level) {}
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    // Appends the zlib stream of `data` to `out`. Throws std::bad_alloc.
    void Zlib(std::span<const std::uint8_t> data, Bytes& out, bool fewColours = false);

private:
    int level_;
    libdeflate_compressor* compressor_ = nullptr;
    libdeflate_compressor* fewColours_ = nullptr;
};

// A bitmap ready to be compressed: the colours chose its format, and what
// is left, the deflate, needs nothing but these bytes. The movie builder
// prepares a bitmap where it decides (the format can decide whether a
// picture is stored whole) and compresses it on a worker thread.
struct PreparedBitmap {
    int format = 0;  // 3 or 5; 0: `indexedOnly` and the picture needs format 5
    int width = 0;
    int height = 0;
    int colours = 0;         // entries of a format 3 colour table
    Bytes data;              // format 3: the table, then rows padded to 4 bytes; 5: ARGB
    std::size_t offset = 0;  // where the bytes to compress start in `data`
};

// With `indexedOnly`, a picture that needs format 5 gives format 0 and no
// data. `buffer` lends its memory to the result's data.
PreparedBitmap PrepareBitmap(const PixelView& image, bool indexedOnly = false, Bytes buffer = {});

// Appends the DefineBitsLossless2 tag (long header) of `bitmap`.
void PutPreparedBitmap(Bytes& out, std::uint16_t id, const PreparedBitmap& bitmap, Deflater& deflater);

struct BitmapStats {
    int format = 0;  // 3 or 5
    std::size_t storedBytes = 0;
};

// Both steps in one: appends a DefineBitsLossless2 tag (long header).
// `scratch` is reused between calls to avoid reallocating the uncompressed
// data. With `indexedOnly`, a picture that needs format 5 writes nothing
// and returns format 0.
BitmapStats PutDefineBitsLossless2(Bytes& out, std::uint16_t id, const PixelView& image,
                                   Deflater& deflater, Bytes& scratch, bool indexedOnly = false);

}  // namespace gif2swf
