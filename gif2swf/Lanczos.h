#pragma once
// Shrinks a picture to an exact size with a separable Lanczos-3 filter in
// linear light. Lanczos keeps a photo sharp at the size it is shown (area
// averaging softens it), and its support widens with the factor, so fine
// detail averages out instead of beating into moiré. Averaging sRGB values
// darkens fine bright detail; linear light keeps its brightness. The
// weights are those Pillow's LANCZOS uses, so its results are a reference.

#include <cstdint>
#include <vector>

namespace gif2swf {

// `pixels` (width x height, straight-alpha 0xAARRGGBB) at outWidth x
// outHeight, each at most the source's. Pure arithmetic: the same on
// every thread and every run.
std::vector<std::uint32_t> ShrinkLanczos(const std::uint32_t* pixels, int width, int height, int outWidth,
                                         int outHeight);

}  // namespace gif2swf
