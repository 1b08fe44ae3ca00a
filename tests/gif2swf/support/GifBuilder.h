#pragma once
// Writes small GIF files for tests, byte by byte, so that tests can make
// what encoders never would: indices beyond the palette, duplicate or short
// extensions, frames outside the screen, missing colour tables.

#include <cstdint>
#include <string>
#include <vector>

namespace gif2swf::test {

struct Rgb {
    std::uint8_t r, g, b;
};

class GifBuilder {
public:
    // Screen of w x h with an optional global palette (size a power of 2).
    GifBuilder(int w, int h, std::vector<Rgb> globalPalette = {}, bool gif89 = true);

    // Graphic control extension; transparent -1 = none. `length` other than
    // 4 writes a malformed block of that length.
    GifBuilder& Control(int disposal, int delayCs, int transparent = -1, int length = 4);
    GifBuilder& Loop(int field);
    GifBuilder& Comment(const std::string& text);
    // An extension with no data sub-blocks at all.
    GifBuilder& EmptyExtension(std::uint8_t label);
    // One image; `indices` row-major w x h (in display order even when
    // interlaced). codeSize 0 = from the palette size (at least 2).
    GifBuilder& Image(int x, int y, int w, int h, const std::vector<std::uint8_t>& indices,
                      std::vector<Rgb> localPalette = {}, bool interlaced = false,
                      int codeSize = 0);
    GifBuilder& Raw(const std::vector<std::uint8_t>& bytes);
    // Adds the trailer (unless `trailer` is false) and returns the file.
    std::vector<std::uint8_t> Finish(bool trailer = true);

private:
    std::vector<std::uint8_t> out_;
    int globalSize_ = 0;
};

// Palette helpers.
std::vector<Rgb> Palette(std::initializer_list<std::uint32_t> rgb);  // 0xRRGGBB values

}  // namespace gif2swf::test
