#pragma once
// The canvas work every animated format shares: saving and restoring a
// rectangle of the canvas, clearing one, and finding what a picture changed
// compared with the one before.

#include <cstdint>
#include <vector>

#include "gif2swf/Picture.h"

namespace gif2swf {

// Copies rectangle `r` of a canvas `canvasWidth` pixels wide into `out`
// (rows of r.Width() pixels); `out` is resized to fit.
void CopyRect(const std::uint32_t* canvas, int canvasWidth, const Rect& r, std::vector<std::uint32_t>& out);

// Puts `in`, as CopyRect filled it, back at `r`.
void PasteRect(std::uint32_t* canvas, int canvasWidth, const Rect& r, const std::vector<std::uint32_t>& in);

// Makes rectangle `r` transparent.
void ClearRect(std::uint32_t* canvas, int canvasWidth, const Rect& r);

// Fills picture.changed with the bounding box of the pixels of `canvas`
// that differ from `before` (rows of dirty.Width() pixels) within `dirty`
// (two fully transparent pixels are equal whatever colour they carry), and
// picture.clearsPixels: a pixel that was visible is no longer opaque.
void FindChanges(const std::uint32_t* canvas, int canvasWidth, const Rect& dirty, const std::uint32_t* before,
                 Picture& picture);

}  // namespace gif2swf
