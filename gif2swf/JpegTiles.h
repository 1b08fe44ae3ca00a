#pragma once
// A JPEG too large for one bitmap, cut into tiles without decoding it:
// libjpeg-turbo's lossless crop moves the photo's own DCT coefficients
// into a JPEG per tile, so every tile is exactly what the photo holds.

#include <cstdint>
#include <span>
#include <vector>

#include "gif2swf/Picture.h"

namespace gif2swf {

struct JpegTile {
    std::vector<std::uint8_t> bytes;  // a whole JPEG stream
    Rect area;                        // in the stored picture
};

// Tiles of at most kMaxTileSide a side, row by row, covering the
// width x height picture `stream` encodes (their edges fall on its block
// boundaries, since every block size divides kMaxTileSide). Markers
// other than the picture's own (a colour profile) are kept in each tile.
// Throws InputError when libjpeg-turbo cannot read the stream.
std::vector<JpegTile> CutJpegTiles(std::span<const std::uint8_t> stream, int width, int height);

}  // namespace gif2swf
