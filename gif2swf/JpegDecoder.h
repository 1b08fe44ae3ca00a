#pragma once
// Decodes the JPEGs players cannot show (CMYK, YCCK, RGB, arithmetic
// coding) with libjpeg-turbo, as its djpeg does by default (accurate
// integer IDCT, smooth upsampling; CMYK taken as Adobe writes it, inverted,
// and shown as R = C K / 255 ...), so the movie stores exactly djpeg's
// pixels.

#include <cstdint>
#include <span>

#include "gif2swf/JpegStructure.h"

namespace gif2swf {

// Writes frame.width x frame.height opaque 0xAARRGGBB pixels to `out`.
// Corrupt data libjpeg-turbo would only warn about is an error here: the
// pixels it makes up would be stored as if they were the picture. Throws
// InputError.
void DecodeJpeg(std::span<const std::uint8_t> stream, const JpegFrame& frame, std::uint32_t* out);

}  // namespace gif2swf
