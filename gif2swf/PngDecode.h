#pragma once
// Decodes one PNG stream with libpng into straight-alpha ARGB, as browsers
// show the file: palettes and tRNS become alpha, 16-bit samples keep their
// high byte, and gamma, colour profiles, sBIT and the background colour
// are not applied (the samples are shown as they are, as on an sRGB screen).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace gif2swf {

struct PngTarget {
    std::uint32_t* pixels = nullptr;  // the top left pixel, 0xAARRGGBB
    std::size_t stride = 0;           // pixels from one row to the next
    int width = 0;                    // as the stream's header says
    int height = 0;
};

// Decodes the stream made of `pieces` into `target`. `checkCrc` false
// trusts the chunks' CRCs (made streams carry none). Returns whether some
// palette index lies beyond the palette (those pixels are opaque black, as
// libpng and browsers show them). Throws InputError: "truncated" + `where`
// when the pieces end too soon, else "corrupt image data" + `where` and
// libpng's reason.
bool DecodePng(std::span<const std::span<const std::uint8_t>> pieces, bool checkCrc, const PngTarget& target,
               const std::string& where);

}  // namespace gif2swf
