/*
 * Canvas helpers on a row-major buffer of 0xAARRGGBB pixels, canvasWidth pixels per row. CopyRect
 * saves a rectangle as packed rows, PasteRect writes those rows back, and ClearRect zeroes a
 * rectangle. FindChanges compares the canvas with a copy that CopyRect took before drawing and
 * fills in the picture's changed box and clearsPixels. None of them checks that the rectangle lies
 * inside the canvas; the caller must ensure it.
 */
#include "gif2swf/Canvas.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace gif2swf {

namespace {

std::uint32_t* Row(std::uint32_t* canvas, int canvasWidth, int x, int y)
{
    // Offsets are computed in size_t, so y times canvasWidth cannot overflow int on a large
    // canvas.
    return canvas + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvasWidth) + static_cast<std::size_t>(x);
}

const std::uint32_t* Row(const std::uint32_t* canvas, int canvasWidth, int x, int y)
{
    return canvas + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvasWidth) + static_cast<std::size_t>(x);
}

}  // namespace

void CopyRect(const std::uint32_t* canvas, int canvasWidth, const Rect& r, std::vector<std::uint32_t>& out)
{
    // `out` is resized before the empty check, so its size always follows r.Area(), even when
    // nothing is copied.
    out.resize(r.Area());
    if (r.Empty())
        return;
    const std::size_t w = static_cast<std::size_t>(r.Width());
    // Row y of the canvas lands at (y - r.y0) * w in `out`, with w pixels of 4 bytes each.
    for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y - r.y0) * w, Row(canvas, canvasWidth, r.x0, y), w * 4);
}

void PasteRect(std::uint32_t* canvas, int canvasWidth, const Rect& r, const std::vector<std::uint32_t>& in)
{
    if (r.Empty())
        return;
    const std::size_t w = static_cast<std::size_t>(r.Width());
    // `in` must hold the rows packed as CopyRect wrote them for this same rectangle.
    for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(Row(canvas, canvasWidth, r.x0, y), in.data() + static_cast<std::size_t>(y - r.y0) * w, w * 4);
}

void ClearRect(std::uint32_t* canvas, int canvasWidth, const Rect& r)
{
    for (int y = r.y0; y < r.y1; ++y)
        std::fill_n(Row(canvas, canvasWidth, r.x0, y), r.Width(), 0u);
}

void FindChanges(const std::uint32_t* canvas, int canvasWidth, const Rect& dirty, const std::uint32_t* before,
                 Picture& picture)
{
    // The box starts inverted, so the first differing pixel sets all four edges. If no pixel
    // differs, the box stays empty and becomes Rect{}.
    Rect changed{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    bool clears = false;
    // A width of 0 keeps the loop from running for an empty dirty rectangle.
    const std::size_t dw = dirty.Empty() ? 0 : static_cast<std::size_t>(dirty.Width());
    for (int y = dirty.y0; dw > 0 && y < dirty.y1; ++y) {
        const std::uint32_t* now = Row(canvas, canvasWidth, dirty.x0, y);
        const std::uint32_t* was = before + static_cast<std::size_t>(y - dirty.y0) * dw;
        // A row that is equal byte for byte is skipped whole; only rows that differ are scanned
        // pixel by pixel.
        if (std::memcmp(now, was, dw * 4) == 0)
            continue;
        for (std::size_t i = 0; i < dw; ++i) {
            // Fully transparent pixels are equal whatever colour they carry.
            if (now[i] == was[i] || ((now[i] >> 24) == 0 && (was[i] >> 24) == 0))
                continue;
            const int x = dirty.x0 + static_cast<int>(i);
            changed.x0 = std::min(changed.x0, x);
            // x1 and y1 are exclusive, so a single change at (5, 2) gives x0 5, x1 6, y0 2 and y1
            // 3.
            changed.x1 = std::max(changed.x1, x + 1);
            changed.y0 = std::min(changed.y0, y);
            changed.y1 = std::max(changed.y1, y + 1);
            // Drawn on top of what was visible, a pixel that is not opaque
            // would let the old one show through.
            if ((was[i] >> 24) != 0 && (now[i] >> 24) != 255)
                clears = true;
        }
    }
    picture.changed = changed.Empty() ? Rect{} : changed;
    picture.clearsPixels = clears;
}

}  // namespace gif2swf
