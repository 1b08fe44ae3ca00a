#pragma once
// Encodes a resampled photo as a JPEG for the movie (TurboJPEG, 4:4:4:
// shown 1:1, halved colour would blur coloured edges; the accurate DCT),
// a few hundred kilobytes a slide.

#include <cstdint>
#include <vector>

namespace gif2swf {

// `pixels` (width x height, opaque 0xAARRGGBB) at `quality` 1 to 100: a
// whole JPEG stream. Memory running out is std::bad_alloc; any other
// failure InputError.
std::vector<std::uint8_t> EncodeJpeg(const std::uint32_t* pixels, int width, int height, int quality);

}  // namespace gif2swf
