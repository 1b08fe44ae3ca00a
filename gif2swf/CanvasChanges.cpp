/*
 * Works out what drawing one picture changed on a row-major ARGB canvas. CopyRect saves the dirty
 * rectangle before the picture is drawn. FindChanges then compares the canvas with that saved copy
 * and sets the picture's changed bounding box and clearsPixels.
 */
#include "gif2swf/CanvasChanges.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace gif2swf {

void CopyRect(const std::uint32_t* canvas, int canvasWidth, const Rect& r, std::vector<std::uint32_t>& out)
{
    out.resize(r.Area());
    if (r.Empty())
        return;
    const std::size_t w = static_cast<std::size_t>(r.Width());
    // Rows are packed w pixels apart in `out`, with no canvas stride, and that is the layout
    // FindChanges expects for `before`.
    for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y - r.y0) * w,
                    canvas + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvasWidth)
                        + static_cast<std::size_t>(r.x0),
                    w * 4);
}

void FindChanges(const std::uint32_t* canvas, int canvasWidth, const Rect& dirty, const std::uint32_t* before,
                 Picture& picture)
{
    // Starting inverted lets the first change set every edge; with no change, the result is
    // Rect{}.
    Rect changed{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    bool clears = false;
    const std::size_t dw = dirty.Empty() ? 0 : static_cast<std::size_t>(dirty.Width());
    for (int y = dirty.y0; dw > 0 && y < dirty.y1; ++y) {
        const std::uint32_t* now =
            canvas + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvasWidth) + dirty.x0;
        const std::uint32_t* was = before + static_cast<std::size_t>(y - dirty.y0) * dw;
        // An identical row costs one memcmp and needs no per-pixel scan.
        if (std::memcmp(now, was, dw * 4) == 0)
            continue;
        for (std::size_t i = 0; i < dw; ++i) {
            const std::uint32_t a = was[i] >> 24;
            const std::uint32_t b = now[i] >> 24;
            // a is the old alpha and b the new one. Two pixels at alpha 0 count as equal even if
            // their colour bits differ.
            if (now[i] == was[i] || (a == 0 && b == 0))
                continue;
            const int x = dirty.x0 + static_cast<int>(i);
            changed.x0 = std::min(changed.x0, x);
            changed.x1 = std::max(changed.x1, x + 1);
            changed.y0 = std::min(changed.y0, y);
            changed.y1 = std::max(changed.y1, y + 1);
            // A pixel that was visible and is now not fully opaque, such as alpha 255 to 128,
            // cannot be shown by drawing over the old one.
            if (a != 0 && b != 255)
                clears = true;
        }
    }
    picture.changed = changed.Empty() ? Rect{} : changed;
    picture.clearsPixels = clears;
}

}  // namespace gif2swf
