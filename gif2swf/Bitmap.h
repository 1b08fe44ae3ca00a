#pragma once
// Lossless bitmaps: DefineBitsLossless2 in format 3 (colour-mapped) when a
// picture has at most 256 distinct colours and no partial alpha, else
// format 5 (ARGB). Colours are stored premultiplied by alpha, as players
// expect.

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
// nothing beyond 6 but take 2.4 times as long at 9.
class Deflater {
public:
    static constexpr int kFewColours = 16;
    static constexpr int kFewColoursLevel = 9;
    explicit Deflater(int level);
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    // Appends the zlib stream of `data` to `out`.
    void Zlib(std::span<const std::uint8_t> data, Bytes& out, bool fewColours = false);

private:
    libdeflate_compressor* compressor_;
    libdeflate_compressor* fewColours_;
};

struct BitmapStats {
    int format = 0;  // 3 or 5
    std::size_t storedBytes = 0;
};

// Appends a DefineBitsLossless2 tag (long header). `scratch` is reused
// between calls to avoid reallocating the uncompressed data. With
// `indexedOnly`, a picture of over 256 colours writes nothing and returns
// format 0.
BitmapStats PutDefineBitsLossless2(Bytes& out, std::uint16_t id, const PixelView& image,
                                   Deflater& deflater, Bytes& scratch, bool indexedOnly = false);

}  // namespace gif2swf
