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

// Whether libjpeg-turbo decodes every scan of `stream` without running out
// of data or meeting damage: what tells a file cut right after its last
// scan from one cut inside it. Decodes at 1/8 scale, so that little beyond
// the entropy decoding is done. Throws InputError when libjpeg-turbo
// cannot read the stream at all.
bool DecodesWhole(std::span<const std::uint8_t> stream);

// The size a JPEG of `size` decodes to at 1/`denominator` (1, 2, 4 or 8).
Size ScaledJpegSize(Size size, int denominator);

// Decodes a greyscale or YCbCr `stream` at 1/`denominator` of its size
// (libjpeg-turbo's scaled inverse DCT: the first halvings of a shrink at
// almost no cost) into opaque pixels, ScaledJpegSize of them. Throws
// InputError.
void DecodeJpegScaled(std::span<const std::uint8_t> stream, int denominator, std::uint32_t* out);

}  // namespace gif2swf
