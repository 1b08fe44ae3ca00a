#pragma once
// The chunks of a PNG file, walked once before any pixel is decoded: the
// header, the palette and, in an animated PNG, every frame's control chunk
// and data. Animation chunks that break the rules are set aside here, and
// the file is shown as its default image alone, as browsers show it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gif2swf/Picture.h"

namespace gif2swf {

using ByteSpan = std::span<const std::uint8_t>;

struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t depth = 0;
    std::uint8_t colourType = 0;
    std::uint8_t interlace = 0;
};

enum class Dispose : std::uint8_t { kNone = 0, kBackground = 1, kPrevious = 2 };
enum class Blend : std::uint8_t { kSource = 0, kOver = 1 };

struct PngFrame {
    Rect rect;  // within the canvas
    Delay delay;
    Dispose dispose = Dispose::kNone;
    Blend blend = Blend::kSource;
    bool isDefaultImage = false;  // its pixels are the IDAT chunks'
    std::vector<ByteSpan> data;   // the fdAT chunks' zlib data, in order
};

struct PngLayout {
    PngHeader header;
    // Every PLTE and tRNS chunk before the image data, whole (length to
    // CRC): a frame's stream needs them.
    std::vector<ByteSpan> paletteChunks;
    bool animated = false;  // a valid animation: `frames` and `plays` hold it
    std::vector<PngFrame> frames;
    std::uint32_t plays = 0;       // 0 = forever
    std::string animationIgnored;  // why the animation chunks were set aside
};

// Throws InputError when the file cannot be shown at all: a broken header,
// a canvas over the pixel limit, no image data, a chunk cut short before
// the image data ends.
PngLayout ReadPngLayout(ByteSpan file);

// What libpng decodes for `frame`: the file itself for the default image;
// otherwise a PNG of the frame's size made of the header, the palette
// chunks and the frame's data as IDAT chunks, whose CRCs are left 0 (the
// walk checked the chunks they came from). `made` holds the bytes made
// here and must outlive the result.
std::vector<ByteSpan> FrameStream(ByteSpan file, const PngLayout& layout, const PngFrame& frame,
                                  std::vector<std::uint8_t>& made);

}  // namespace gif2swf
