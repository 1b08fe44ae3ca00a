/*
 * Cuts the width x height picture into overlapping tiles without decoding it. It first plans one
 * lossless crop per tile, row by row, then hands all of them to a single tjTransform call over the
 * stream. That call yields one JPEG per crop. The results are copied into the tiles, and
 * libjpeg-turbo's output buffers are freed whether or not the call failed.
 */
#include "gif2swf/JpegTiles.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace gif2swf {

namespace {

// Lets the transform handle be released on every path out of CutJpegTiles, including the throw
// after a failed transform.
struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};

}  // namespace

std::vector<JpegTile> CutJpegTiles(std::span<const std::uint8_t> stream, int width, int height)
{
    std::vector<JpegTile> tiles;
    std::vector<tjtransform> cuts;
    for (int y = 0; y < height; y += kMaxTileSide)
        for (int x = 0; x < width; x += kMaxTileSide) {
            const Rect shows{x, y, std::min(x + kMaxTileSide, width), std::min(y + kMaxTileSide, height)};
            // The margin is clipped at the picture's edges, so a tile on an edge grows only
            // inward; the first tile's area, for one, always starts at (0, 0).
            const Rect area{std::max(shows.x0 - kJpegTileMargin, 0), std::max(shows.y0 - kJpegTileMargin, 0),
                            std::min(shows.x1 + kJpegTileMargin, width), std::min(shows.y1 + kJpegTileMargin, height)};
            tiles.push_back(JpegTile{{}, area, shows});
            tjtransform cut{};
            cut.r = tjregion{area.x0, area.y0, area.Width(), area.Height()};
            cut.op = TJXOP_NONE;
            cut.options = TJXOPT_CROP;
            cuts.push_back(cut);
        }
    const std::unique_ptr<void, HandleCloser> handle(tjInitTransform());
    if (!handle)
        throw std::bad_alloc();
    std::vector<unsigned char*> out(cuts.size(), nullptr);
    std::vector<unsigned long> sizes(cuts.size(), 0);
    // A single call cuts every crop from one read of the stream, and out[i] and sizes[i] receive
    // the JPEG for cuts[i].
    const int failed = tjTransform(handle.get(), stream.data(), stream.size(), static_cast<int>(cuts.size()),
                                   out.data(), sizes.data(), cuts.data(), 0);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        if (failed == 0 && out[i] != nullptr)
            tiles[i].bytes.assign(out[i], out[i] + sizes[i]);
        tjFree(out[i]);
    }
    if (failed != 0)
        throw InputError(std::string("cannot be cut into tiles: ") + tjGetErrorStr2(handle.get()));
    return tiles;
}

}  // namespace gif2swf
