/*
 * Shrinks a still that is larger than its place on the slide, once, to exactly its shown size, and
 * passes everything else through. Next reads the inner reader's first picture and copies it into
 * storage it owns. It then asks for a second picture: if one exists, the input is an animation, so
 * both pictures are returned unchanged. Otherwise Shrink resamples the copy with Lanczos. A photo
 * is decoded at a reduced JPEG scale first, and the result is stored as a new JPEG or kept as
 * lossless pixels.
 */
#include "gif2swf/ResampledReader.h"

#include <algorithm>
#include <cmath>

#include "gif2swf/JpegDecoder.h"
#include "gif2swf/JpegEncoder.h"
#include "gif2swf/Lanczos.h"
#include "gif2swf/Slide.h"

namespace gif2swf {

std::optional<Size> ShrunkToSlide(Size shown, Size slide)
{
    // The scale that would make each side fit; the smaller ratio is the side that limits.
    const double across = static_cast<double>(slide.width) / shown.width;
    const double down = static_cast<double>(slide.height) / shown.height;
    if (across >= 1 && down >= 1)
        return std::nullopt;
    // Example: shown 4000x1000 on an 800x600 slide gives across 0.2 and down 0.6, so the result is
    // {800, 200}. The clamp keeps the other side between 1 and the slide's side.
    if (across <= down)
        return Size{slide.width, std::clamp(static_cast<int>(std::lround(shown.height * across)), 1, slide.height)};
    return Size{std::clamp(static_cast<int>(std::lround(shown.width * down)), 1, slide.width), slide.height};
}

int JpegDenominator(Size stored, Size target)
{
    int d = 1;
    // Doubles d while the next scale still leaves both sides at least twice the target. With
    // stored 4000x3000 and target 800x600, if ScaledJpegSize gives 2000x1500 at 1/2 and 1000x750
    // at 1/4, then 1/2 passes and 1/4 fails (1000 < 1600), so the result is 2.
    while (d < 8) {
        const Size next = ScaledJpegSize(stored, d * 2);
        if (next.width < 2 * target.width || next.height < 2 * target.height)
            break;
        d *= 2;
    }
    return d;
}

namespace {

bool Opaque(const std::vector<std::uint32_t>& pixels)
{
    // Only pixels whose top byte is 0xFF count as opaque; one other value sends the picture to the
    // lossless path.
    return std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; });
}

// The kept parts of a picture of `stored` size decoded at 1/`d`, each
// tile's shown part in its place.
std::vector<std::uint32_t> DecodeParts(std::span<const KeptJpeg> parts, Size stored, int d)
{
    const Size whole = ScaledJpegSize(stored, d);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(whole.width) * static_cast<std::size_t>(whole.height));
    std::vector<std::uint32_t> tile;
    for (const KeptJpeg& part : parts) {
        // Each tile is decoded into its own buffer at its own scaled size, then only the rows of
        // its shown part are copied into the whole picture.
        const Size size = ScaledJpegSize({part.area.Width(), part.area.Height()}, d);
        tile.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
        DecodeJpegScaled(part.bytes, d, tile.data());
        // An empty `shows` means the whole tile area is shown.
        const Rect shows = part.shows.Empty() ? part.area : part.shows;
        // Tile edges fall on block boundaries, multiples of every d.
        const int x0 = shows.x0 / d, y0 = shows.y0 / d;
        // Start edges round down and end edges round up, clamped to the scaled picture so that a
        // last partial block cannot write past it.
        const int x1 = std::min((shows.x1 + d - 1) / d, whole.width);
        const int y1 = std::min((shows.y1 + d - 1) / d, whole.height);
        const int ax = part.area.x0 / d, ay = part.area.y0 / d;
        for (int y = y0; y < y1; ++y)
            std::copy_n(&tile[static_cast<std::size_t>(y - ay) * static_cast<std::size_t>(size.width)
                              + static_cast<std::size_t>(x0 - ax)],
                        x1 - x0, &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(whole.width)
                                         + static_cast<std::size_t>(x0)]);
    }
    return pixels;
}

}  // namespace

bool ResampledReader::Next(Picture& picture)
{
    // A held second picture is returned once; after it the inner reader is read directly.
    if (holdsSecond_) {
        holdsSecond_ = false;
        picture = second_;
        return true;
    }
    if (started_)
        return inner_->Next(picture);
    started_ = true;
    if (!inner_->Next(picture))
        return false;
    const std::optional<Size> shown = ShrunkToSlide(picture.Shown(), slide_);
    if (!shown)
        return true;
    // Only a still is resampled: a frame of an animation is drawn over the
    // one before, at the size of the canvas. Whether a second picture
    // follows, only the reader can tell, and asking it may reuse the
    // first's memory.
    if (picture.canvas != nullptr) {
        // Asking the inner reader for a second picture may reuse the first's memory, so its pixels
        // are copied into first_.
        first_.assign(picture.canvas,
                      picture.canvas + static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
        picture.canvas = first_.data();
    }
    // firstBytes_ is a deque, so the reference emplace_back returns stays valid as more parts are
    // added. firstParts_ is complete before `picture.kept` points into it.
    for (const KeptJpeg& part : picture.kept)
        firstParts_.push_back({firstBytes_.emplace_back(part.bytes.begin(), part.bytes.end()), part.area, part.shows});
    picture.kept = firstParts_;
    if (inner_->Next(second_)) {
        holdsSecond_ = true;
        return true;
    }
    Shrink(picture, *shown);
    return true;
}

void ResampledReader::Shrink(Picture& picture, Size shown)
{
    // `shown` is in display orientation, but the pixels are stored unrotated, so the target swaps
    // sides when the orientation does.
    const Size target = SwapsSides(picture.orientation) ? Size{shown.height, shown.width} : shown;
    const Size stored{picture.width, picture.height};
    // Decided from the original pixels, before the canvas is replaced.
    const bool pixelArt = IsPixelArt(picture);
    if (picture.canvas != nullptr) {
        pixels_ = ShrinkLanczos(picture.canvas, stored.width, stored.height, target.width, target.height);
    } else {
        const int d = JpegDenominator(stored, target);
        const std::vector<std::uint32_t> decoded = DecodeParts(picture.kept, stored, d);
        const Size size = ScaledJpegSize(stored, d);
        pixels_ = ShrinkLanczos(decoded.data(), size.width, size.height, target.width, target.height);
    }
    // The copies are no longer needed once resampled; the result lives in pixels_ or jpeg_ and
    // part_, which the returned picture points into.
    first_ = {};
    firstBytes_.clear();
    firstParts_.clear();
    Picture p;
    p.width = target.width;
    p.height = target.height;
    p.delay = picture.delay;
    p.orientation = picture.orientation;
    // A tiled size, pixel art or any transparency keeps the pixels lossless; the whole canvas is
    // marked changed.
    if (!pixelArt && !IsTiled(target.width, target.height) && Opaque(pixels_)) {
        jpeg_ = EncodeJpeg(pixels_.data(), target.width, target.height, quality_);
        pixels_ = {};
        part_ = KeptJpeg{jpeg_, Rect{0, 0, target.width, target.height}, {}};
        p.kept = std::span<const KeptJpeg>(&part_, 1);
    } else {
        p.canvas = pixels_.data();
        p.changed = Rect{0, 0, target.width, target.height};
    }
    picture = p;
}

}  // namespace gif2swf
