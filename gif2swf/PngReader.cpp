/*
 * Reads PNG and APNG files frame by frame. Open walks the chunks into a layout, turning a still
 * picture into one whole-canvas frame; each Next call then composites one more frame onto a canvas
 * held in State. Next applies the previous frame's disposal, saves what a "previous" frame will
 * need back, and calls Render, which builds the frame's stream with FrameStream and decodes it
 * with DecodePng, either in place or into a side buffer blended with Over. Open must precede the
 * other calls, which read what it stores.
 */
#include "gif2swf/PngReader.h"

#include <cstdlib>
#include <cstring>

#include "gif2swf/Canvas.h"
#include "gif2swf/PngChunks.h"
#include "gif2swf/PngDecode.h"

namespace gif2swf {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool ClaimsPng(std::span<const std::uint8_t> file)
{
    return file.size() >= sizeof kSignature && std::memcmp(file.data(), kSignature, sizeof kSignature) == 0;
}

std::unique_ptr<PictureReader> MakePngReader(std::span<const std::uint8_t> file)
{
    return std::make_unique<PngReader>(file);
}

// Lets unique_ptr release the calloc'd canvas with free.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// Straight-alpha "over", in whole numbers as the reference decoders of the
// animated PNG tests blend: opaque and fully transparent pixels exactly.
std::uint32_t Over(std::uint32_t src, std::uint32_t dst)
{
    const std::uint32_t a = src >> 24;
    const std::uint32_t da = dst >> 24;
    // Opaque source or empty destination: the source is returned exactly.
    if (a == 255 || da == 0)
        return src;
    if (a == 0)
        return dst;
    // Output alpha is (a * 255 + (255 - a) * da) / 255; each colour weights the source by u and
    // the destination by v. Example: a = 128 over da = 255 gives u = 32640, v = 32385, sum =
    // 65025, alpha 255.
    const std::uint32_t u = a * 255;
    const std::uint32_t v = (255 - a) * da;
    const std::uint32_t sum = u + v;
    // Each weighted sum stays at most 255 * 65025, well within 32 bits.
    auto mix = [&](int shift) { return (((src >> shift) & 255) * u + ((dst >> shift) & 255) * v) / sum; };
    return ((sum / 255) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

}  // namespace

// The format's name, its signature test and the factory that makes its reader.
const ReaderFormat kPngFormat{"PNG", ClaimsPng, MakePngReader};

struct PngReader::State {
    std::span<const std::uint8_t> file;
    PngLayout layout;
    std::unique_ptr<std::uint32_t[], FreeDeleter> canvas;
    int width = 0;
    int height = 0;
    // Index of the next frame Next hands out.
    std::size_t next = 0;
    // Disposal and rect of the frame just shown, applied at the start of the following Next.
    Dispose lastDispose = Dispose::kNone;
    Rect lastRect;
    std::vector<std::uint32_t> restore;  // under a "previous" frame
    Rect restoreRect;
    // The dirty area as it was before the current frame, handed out as picture.before.
    std::vector<std::uint32_t> before;
    std::vector<std::uint32_t> frame;  // a frame blended "over"
    std::vector<std::uint8_t> made;    // a frame's stream header
    bool warnedPalette = false;
};

PngReader::PngReader(std::span<const std::uint8_t> file) : s_(std::make_unique<State>()) { s_->file = file; }

PngReader::~PngReader() = default;

void PngReader::Open()
{
    State& s = *s_;
    s.layout = ReadPngLayout(s.file);
    s.width = static_cast<int>(s.layout.header.width);
    s.height = static_cast<int>(s.layout.header.height);
    if (!s.layout.animationIgnored.empty())
        warnings_.push_back("animation chunks ignored (" + s.layout.animationIgnored + "); the default image is shown");
    // A still file, or one whose animation was set aside, becomes a single default-image frame
    // covering the canvas.
    if (!s.layout.animated) {
        PngFrame still;
        still.rect = Rect{0, 0, s.width, s.height};
        still.isDefaultImage = true;
        s.layout.frames = {still};
    }
}

Size PngReader::ProbeCanvas() { return Size{s_->width, s_->height}; }

std::optional<std::uint32_t> PngReader::Plays() const
{
    if (!s_->layout.animated)
        return std::nullopt;
    return s_->layout.plays;
}

bool PngReader::Next(Picture& picture)
{
    State& s = *s_;
    if (s.next >= s.layout.frames.size())
        return false;
    const PngFrame& f = s.layout.frames[s.next];
    const int index = static_cast<int>(s.next);
    const bool first = index == 0;
    if (first) {
        // calloc: large canvases come as zero pages, already transparent.
        s.canvas.reset(static_cast<std::uint32_t*>(
            std::calloc(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height), 4)));
        if (!s.canvas)
            throw std::bad_alloc();
    }
    std::uint32_t* canvas = s.canvas.get();
    // Dispose of the previous frame, keeping what this picture may change.
    const Rect dirty = s.lastDispose != Dispose::kNone ? Union(f.rect, s.lastRect) : f.rect;
    // The first frame has no before; its picture reports the whole canvas as changed.
    if (!first)
        CopyRect(canvas, s.width, dirty, s.before);
    if (s.lastDispose == Dispose::kBackground)
        ClearRect(canvas, s.width, s.lastRect);
    else if (s.lastDispose == Dispose::kPrevious)
        PasteRect(canvas, s.width, s.restoreRect, s.restore);
    // Saved after the last disposal and before rendering, so restoring puts back the canvas this
    // frame was drawn on.
    if (f.dispose == Dispose::kPrevious) {
        CopyRect(canvas, s.width, f.rect, s.restore);
        s.restoreRect = f.rect;
    }
    Render(f, index);
    s.lastDispose = f.dispose;
    s.lastRect = f.rect;
    ++s.next;

    picture = Picture{};
    picture.index = index;
    picture.canvas = canvas;
    picture.width = s.width;
    picture.height = s.height;
    picture.delay = f.delay;
    if (first) {
        picture.changed = Rect{0, 0, s.width, s.height};
        return true;
    }
    picture.before = s.before.data();
    picture.beforeRect = dirty;
    FindChanges(canvas, s.width, dirty, s.before.data(), picture);
    return true;
}

// Decodes the frame onto the canvas: in place when it replaces what is
// there (the first frame always does), else blended over it.
void PngReader::Render(const PngFrame& f, int index)
{
    State& s = *s_;
    const std::string where = s.layout.animated ? " in frame " + std::to_string(index + 1) : "";
    const std::vector<ByteSpan> pieces = FrameStream(s.file, s.layout, f, s.made);
    const int w = f.rect.Width();
    const int h = f.rect.Height();
    std::uint32_t* at = s.canvas.get() + static_cast<std::size_t>(f.rect.y0) * static_cast<std::size_t>(s.width)
        + static_cast<std::size_t>(f.rect.x0);
    bool beyondPalette = false;
    // The first frame draws onto the transparent canvas, where Over would return the source
    // anyway, so it is decoded in place too.
    if (f.blend == Blend::kSource || index == 0) {
        // Only the default image is the file's own stream with real CRCs; made streams are decoded
        // without CRC checks.
        beyondPalette =
            DecodePng(pieces, f.isDefaultImage, PngTarget{at, static_cast<std::size_t>(s.width), w, h}, where);
    } else {
        // Decoded at the frame's own width, then blended row by row into the canvas.
        s.frame.resize(f.rect.Area());
        beyondPalette =
            DecodePng(pieces, f.isDefaultImage, PngTarget{s.frame.data(), static_cast<std::size_t>(w), w, h}, where);
        const std::uint32_t* src = s.frame.data();
        for (int y = 0; y < h; ++y, at += s.width)
            for (int x = 0; x < w; ++x, ++src)
                at[x] = Over(*src, at[x]);
    }
    // The palette warning is added once per reader, however many frames hit it.
    if (beyondPalette && !s.warnedPalette) {
        s.warnedPalette = true;
        warnings_.push_back("colour indices beyond the palette are shown opaque black");
    }
}

}  // namespace gif2swf
