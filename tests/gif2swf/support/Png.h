#pragma once
// Minimal PNG reader for reference frames: 8-bit grey, grey+alpha, RGB and
// RGBA, and palettes of 1 to 8 bits with tRNS; not interlaced.

#include <cstdint>
#include <string>
#include <vector>

namespace gif2swf::test {

struct PngImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> px;  // straight 0xAARRGGBB
};

// Empty image (width 0) when the file cannot be read.
PngImage ReadPng(const std::string& path);

}  // namespace gif2swf::test
