#pragma once
// What readers that composite onto a canvas share: before a picture is
// drawn, the area it may change is copied out; after, the two are compared
// so that the movie builder stores only what changed.

#include <cstdint>
#include <vector>

#include "gif2swf/Picture.h"

namespace gif2swf {

// `out` becomes the pixels of `r`, row after row.
void CopyRect(const std::uint32_t* canvas, int canvasWidth, const Rect& r, std::vector<std::uint32_t>& out);

// Sets picture.changed to the bounding box of the pixels of `canvas` within
// `dirty` that differ from `before` (the copy of `dirty` taken before), and
// picture.clearsPixels when one that was visible is no longer opaque: a
// layer on top cannot show that. Two fully transparent pixels are equal
// whatever colour they carry.
void FindChanges(const std::uint32_t* canvas, int canvasWidth, const Rect& dirty, const std::uint32_t* before,
                 Picture& picture);

}  // namespace gif2swf
