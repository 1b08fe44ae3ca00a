/*
 * Decides where each input sits on the stage and how it is scaled, and which sizes shape the
 * stage. Placements use 16.16 scale factors and offsets in twips. LargestStage and
 * ReachingTheStage take the same maxima of widths and heights, over all canvases and over
 * landscape ones. SummaryLine turns movie statistics into a one-line report.
 */
#include "gif2swf/Slide.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gif2swf/Swf.h"

namespace gif2swf {

bool IsPixelArt(const Picture& picture)
{
    // Pictures with no decoded canvas, or with kept JPEG parts, are never pixel art.
    if (picture.canvas == nullptr || !picture.kept.empty())
        return false;
    constexpr std::size_t kMaxColours = 256;
    std::vector<std::uint32_t> colours;  // sorted
    const std::size_t area = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    std::uint32_t last = 0;
    for (std::size_t i = 0; i < area; ++i) {
        const std::uint32_t c = picture.canvas[i];
        // A pixel equal to the one before is skipped without a search, so long runs cost nothing.
        // The `i > 0` test makes sure the first pixel is always counted.
        if (i > 0 && c == last)
            continue;
        last = c;
        const auto at = std::lower_bound(colours.begin(), colours.end(), c);
        if (at != colours.end() && *at == c)
            continue;
        // A 257th distinct colour ends the scan.
        if (colours.size() == kMaxColours)
            return false;
        colours.insert(at, c);
    }
    return true;
}

Placement Centred(Placement scaled, Size size, Size stage)
{
    auto offset = [](int stageSide, int side, std::int32_t scale) {
        const double shown = static_cast<double>(side) * scale / 65536.0;
        // Example: stage 800 and side 500 at scale 65536 give an offset of 150 px. A picture shown
        // at 1001 px gives floor(-100.5) = -101. The 1e-9 keeps a whole result computed as
        // slightly less from flooring one pixel lower.
        return static_cast<std::int32_t>(std::floor((stageSide - shown) / 2 + 1e-9)) * kTwipsPerPixel;
    };
    scaled.x = offset(stage.width, size.width, scaled.scaleX);
    scaled.y = offset(stage.height, size.height, scaled.scaleY);
    return scaled;
}

Placement Fitted(Size size, Size slide, bool enlarge, bool pixelArt)
{
    double s = std::min(static_cast<double>(slide.width) / size.width,
                        static_cast<double>(slide.height) / size.height);
    if (s > 1 && !enlarge)
        s = 1;
    // Example: pixel art of 320x200 on a 1280x720 slide with enlarge gives min(4, 3.6) = 3.6,
    // floored to 3. A factor below 2 floors to 1 and is left unscaled.
    if (s > 1 && pixelArt)
        s = std::floor(s);
    Placement p;
    if (s != 1) {
        // Rounded down, so the picture never spills over the slide by a
        // fraction of a pixel.
        p.scaleX = p.scaleY = static_cast<std::int32_t>(std::floor(s * 65536));
        p.smooth = !(pixelArt && s > 1);
    }
    return Centred(p, size, slide);
}

Size LargestStage(std::span<const Size> canvases)
{
    Size landscape, any;
    for (const Size& c : canvases) {
        any = {std::max(any.width, c.width), std::max(any.height, c.height)};
        if (c.width >= c.height)
            landscape = {std::max(landscape.width, c.width), std::max(landscape.height, c.height)};
    }
    // With 1600x1200 and 1080x1920 the stage is 1600x1200; with only portrait canvases, the maxima
    // over all are used.
    return landscape.width != 0 ? landscape : any;
}

std::vector<bool> ReachingTheStage(const std::vector<Size>& canvases, const std::vector<bool>& leftOut)
{
    Size all, landscape;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        if (leftOut[i])
            continue;
        const Size& c = canvases[i];
        all = {std::max(all.width, c.width), std::max(all.height, c.height)};
        if (c.width >= c.height)
            landscape = {std::max(landscape.width, c.width), std::max(landscape.height, c.height)};
    }
    std::vector<bool> reaching(canvases.size(), false);
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const Size& c = canvases[i];
        // Every canvas tied for a maximum counts, because leaving out only one of them would not
        // change the stage.
        reaching[i] = !leftOut[i]
                      && (c.width == all.width || c.height == all.height
                          || (c.width >= c.height && (c.width == landscape.width || c.height == landscape.height)));
    }
    return reaching;
}

std::string SummaryLine(const MovieStats& movie, int slides)
{
    const long long seconds =
        movie.rate88 == 0 ? 0 : std::llround(static_cast<double>(movie.frames) * 256.0 / movie.rate88);
    std::string length;
    if (seconds >= 3600)
        length = std::to_string(seconds / 3600) + " h ";
    if (seconds >= 60)
        length += std::to_string(seconds / 60 % 60) + " min ";
    length += std::to_string(seconds % 60) + " s";
    return std::to_string(movie.width) + "x" + std::to_string(movie.height) + ", " + std::to_string(slides)
        + (slides == 1 ? " slide, " : " slides, ") + length;
}

}  // namespace gif2swf
