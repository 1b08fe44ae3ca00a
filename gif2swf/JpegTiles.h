#pragma once
// A JPEG too large for one bitmap, cut into tiles without decoding it:
// libjpeg-turbo's lossless crop moves the photo's own DCT coefficients
// into a JPEG per tile, so every tile is exactly what the photo holds.

#include <cstdint>
#include <span>
#include <vector>

#include "gif2swf/Picture.h"

namespace gif2swf {

// A multiple of the largest block (32 px, 4:1:1), which a crop must start on.
constexpr int kJpegTileMargin = 32;

struct JpegTile {
    std::vector<std::uint8_t> bytes;  // a whole JPEG stream
    Rect area;                        // what it covers, in the stored picture
    Rect shows;                       // what of it is shown
};

// Tiles that show at most kMaxTileSide a side each, row by row, the
// width x height picture `stream` encodes (their edges fall on its block
// boundaries, since every block size divides kMaxTileSide). Each covers
// kJpegTileMargin more on every side another tile meets: colour at half
// resolution is interpolated from both sides of a pixel, and a tile
// decoded alone would see nothing past its edge. Markers other than the
// picture's own (a colour profile) are kept in each tile.
// Throws InputError when libjpeg-turbo cannot read the stream.
std::vector<JpegTile> CutJpegTiles(std::span<const std::uint8_t> stream, int width, int height);

}  // namespace gif2swf
