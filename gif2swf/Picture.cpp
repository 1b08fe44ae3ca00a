/*
 * Combines rectangles and refuses canvases and inputs over the size limits.
 */
#include "gif2swf/Picture.h"

#include <algorithm>
#include <string>

namespace gif2swf {

Rect Union(const Rect& a, const Rect& b)
{
    // An empty rectangle adds nothing, wherever its corners lie.
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

void CheckCanvasSize(long width, long height)
{
    // Multiplied in 64 bits so that large sides cannot overflow: 20000×20000 gives 400,000,000,
    // over the limit.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (pixels > kMaxCanvasPixels)
        throw InputError("canvas of " + std::to_string(width) + "\u00d7" + std::to_string(height)
                         + " pixels exceeds the 100-megapixel limit");
}

void CheckInputSize(std::uint64_t bytes)
{
    if (bytes > kMaxInputBytes)
        throw InputError("input of " + std::to_string(bytes) + " bytes exceeds the 4 GiB limit");
}

}  // namespace gif2swf
