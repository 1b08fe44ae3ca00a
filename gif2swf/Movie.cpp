#include "gif2swf/Movie.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "gif2swf/Timing.h"

namespace gif2swf {

namespace {

// Layers on top of the base bitmap before a full bitmap starts afresh: each
// costs the player a little on every frame it stays, in proportion to its
// area. Small changes may pile up in numbers, large ones only a few dozen
// canvases deep.
constexpr int kMaxLayers = 256;
constexpr std::size_t kMaxLayerCanvases = 64;
constexpr std::uint32_t kMaxCharacterId = 65535;
// Larger last pictures are not kept for comparison with the next input's
// first: the copy would cost more than a second bitmap.
constexpr std::size_t kMaxKeptPixels = std::size_t{1} << 22;

// The matrix that shows `part` of a picture of width x height stored
// pixels turned as `o` says and placed as `p` says. Turning first maps
// stored pixel (x, y) to (a x + c y + tx, b x + d y + ty) whole pixels.
Matrix PartMatrix(const Placement& p, Orientation o, int width, int height, const Rect& part)
{
    struct Turn {
        int a, b, c, d;
        std::int64_t tx, ty;
    };
    const std::int64_t w = width, h = height;
    // clang-format off
    const Turn t = [&]() -> Turn {
        switch (o) {
        case Orientation::kMirrored:             return {-1,  0,  0,  1, w, 0};
        case Orientation::kHalfTurn:             return {-1,  0,  0, -1, w, h};
        case Orientation::kFlipped:              return { 1,  0,  0, -1, 0, h};
        case Orientation::kTransposed:           return { 0,  1,  1,  0, 0, 0};
        case Orientation::kQuarterClockwise:     return { 0,  1, -1,  0, h, 0};
        case Orientation::kTransversed:          return { 0, -1, -1,  0, h, w};
        case Orientation::kQuarterAnticlockwise: return { 0, -1,  1,  0, 0, w};
        default:                                 return { 1,  0,  0,  1, 0, 0};
        }
    }();
    // clang-format on
    // The part's own corner, turned, in twips.
    const std::int64_t x = (t.a * part.x0 + t.c * part.y0 + t.tx) * kTwipsPerPixel;
    const std::int64_t y = (t.b * part.x0 + t.d * part.y0 + t.ty) * kTwipsPerPixel;
    auto scaled = [](std::int64_t scale, std::int64_t v) {
        return static_cast<std::int32_t>(std::llround(static_cast<double>(scale) * static_cast<double>(v) / 65536.0));
    };
    Matrix m;
    m.scaleX = p.scaleX * t.a;
    m.scaleY = p.scaleY * t.d;
    m.rotate0 = p.scaleY * t.b;
    m.rotate1 = p.scaleX * t.c;
    m.translateX = scaled(p.scaleX, x) + p.x;
    m.translateY = scaled(p.scaleY, y) + p.y;
    return m;
}

// Colour-mapped DefineBitsLossless2 tags among well-formed `tags`.
int CountIndexedBitmaps(const Bytes& tags)
{
    int n = 0;
    std::size_t at = 0;
    while (at + 2 <= tags.size()) {
        const unsigned codeAndLength = tags[at] | (tags[at + 1] << 8);
        std::size_t length = codeAndLength & 0x3f;
        at += 2;
        if (length == 0x3f) {
            length = 0;
            for (int i = 0; i < 4; ++i)
                length |= static_cast<std::size_t>(tags[at + static_cast<std::size_t>(i)]) << (8 * i);
            at += 4;
        }
        // The body starts with the bitmap's id, then its format.
        if ((codeAndLength >> 6) == tag::kDefineBitsLossless2 && length > 2 && tags[at + 2] == 3)
            ++n;
        at += length;
    }
    return n;
}

}  // namespace

MovieBuilder::MovieBuilder(const MovieSettings& settings, WorkPool* pool)
    : settings_(settings), ownPool_(pool == nullptr ? std::make_unique<WorkPool>(1) : nullptr),
      pool_(pool == nullptr ? *ownPool_ : *pool),
      deflaters_(std::make_shared<std::vector<std::unique_ptr<Deflater>>>()),
      // As many as can be in flight at once, and a few more.
      spare_(std::make_shared<SpareBuffers>(4 * static_cast<std::size_t>(pool_.Threads()) + 4)), tags_(pool_)
{
    for (int slot = 0; slot < pool_.Threads(); ++slot)
        deflaters_->push_back(std::make_unique<Deflater>(settings.deflateLevel));
}

void MovieBuilder::BeginInput(const Placement& placement)
{
    newInput_ = true;
    placement_ = placement;
    inputStart_ = Mark{tags_.Pictures(), placed_, shown_, topDepth_, layerArea_, nextId_, stats_};
}

void MovieBuilder::DropInput()
{
    const Mark& m = inputStart_;
    tags_.KeepPictures(m.pictures);
    delays_.resize(m.pictures);
    placed_ = m.placed;
    shown_ = m.shown;
    topDepth_ = m.topDepth;
    layerArea_ = m.layerArea;
    nextId_ = m.nextId;
    stats_ = m.stats;
    newInput_ = true;
}

void MovieBuilder::EndInput(const Picture& last, bool final)
{
    const std::size_t area =
        static_cast<std::size_t>(last.width) * static_cast<std::size_t>(last.height);
    lastOfInput_.clear();
    if (final || last.canvas == nullptr || last.orientation != Orientation::kAsStored || area > kMaxKeptPixels)
        return;
    lastOfInput_.assign(last.canvas, last.canvas + area);
    lastWidth_ = last.width;
    lastHeight_ = last.height;
}

bool MovieBuilder::ShowsAlready(const Picture& picture) const
{
    return placed_ && shown_ == PartMatrix(placement_, Orientation::kAsStored, 0, 0, {}) && !lastOfInput_.empty()
        && picture.canvas != nullptr && picture.orientation == Orientation::kAsStored && picture.width == lastWidth_
        && picture.height == lastHeight_ && std::equal(lastOfInput_.begin(), lastOfInput_.end(), picture.canvas);
}

std::uint16_t MovieBuilder::DefineBitmapShape(const PixelView& image, bool indexedOnly)
{
    if (nextId_ + 1 > kMaxCharacterId)
        throw LimitError("more than 32,767 distinct images (the SWF character id limit)");
    const auto bitmapId = static_cast<std::uint16_t>(nextId_);
    const auto shapeId = static_cast<std::uint16_t>(nextId_ + 1);
    // Finding the colours takes a tenth of an animation's time: on the pool
    // too, from a copy of the pixels (the canvas moves on). Until a worker
    // runs, nothing could overlap with that copy, so the first pictures
    // (a still's only one) are prepared in place, as with one thread. Which
    // format was chosen is counted from the tags at the end either way.
    if (pool_.Threads() > 1 && !indexedOnly && pool_.Started() > 0) {
        Bytes copy = spare_->Take();
        const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
        copy.resize(rowBytes * static_cast<std::size_t>(image.height));
        for (int y = 0; y < image.height; ++y)
            std::memcpy(copy.data() + rowBytes * static_cast<std::size_t>(y),
                        image.pixels + image.stride * static_cast<std::size_t>(y), rowBytes);
        nextId_ += 2;
        ++stats_.bitmaps;
        tags_.Defer([copy = std::move(copy), width = image.width, height = image.height, bitmapId,
                     deflaters = deflaters_, spare = spare_](Bytes& out, int slot) mutable {
            const PixelView pixels{reinterpret_cast<const std::uint32_t*>(copy.data()),
                                   static_cast<std::size_t>(width), width, height};
            PreparedBitmap bitmap = PrepareBitmap(pixels, false, spare->Take());
            PutPreparedBitmap(out, bitmapId, bitmap, *(*deflaters)[static_cast<std::size_t>(slot)]);
            spare->Give(std::move(bitmap.data));
            spare->Give(std::move(copy));
        });
        PutDefineShape(tags_.Literal(), shapeId, bitmapId, image.width, image.height, placement_.smooth);
        return shapeId;
    }
    PreparedBitmap bitmap = PrepareBitmap(image, indexedOnly, spare_->Take());
    if (bitmap.format == 0) {
        spare_->Give(std::move(bitmap.data));
        return 0;
    }
    nextId_ += 2;
    ++stats_.bitmaps;
    if (bitmap.format == 3)
        ++stats_.indexedBitmaps;
    // Only the deflate is left, and it needs nothing of the builder: a
    // later picture may be prepared (and compressed) meanwhile.
    tags_.Defer([bitmap = std::move(bitmap), bitmapId, deflaters = deflaters_, spare = spare_](Bytes& out,
                                                                                                 int slot) mutable {
        PutPreparedBitmap(out, bitmapId, bitmap, *(*deflaters)[static_cast<std::size_t>(slot)]);
        spare->Give(std::move(bitmap.data));
    });
    PutDefineShape(tags_.Literal(), shapeId, bitmapId, image.width, image.height, placement_.smooth);
    return shapeId;
}

std::uint16_t MovieBuilder::DefineJpegShape(const KeptJpeg& part)
{
    if (nextId_ + 1 > kMaxCharacterId)
        throw LimitError("more than 32,767 distinct images (the SWF character id limit)");
    const auto bitmapId = static_cast<std::uint16_t>(nextId_);
    const auto shapeId = static_cast<std::uint16_t>(nextId_ + 1);
    nextId_ += 2;
    // Room for the bytes and the few tags after them, grown as a vector
    // grows: a photo's bytes are then copied once, not again when the
    // shape that follows outgrows an exact fit.
    Bytes& out = tags_.Literal();
    const std::size_t need = out.size() + part.bytes.size() + 1024;
    if (need > out.capacity())
        out.reserve(std::max(need, 2 * out.capacity()));
    PutDefineBitsJpeg2(out, bitmapId, part.bytes);
    if (part.shows.Empty())
        PutDefineShape(out, shapeId, bitmapId, part.area.Width(), part.area.Height(), placement_.smooth);
    else
        PutDefineShapePart(out, shapeId, bitmapId, part.shows.x0 - part.area.x0, part.shows.y0 - part.area.y0,
                           part.shows.x1 - part.area.x0, part.shows.y1 - part.area.y0, placement_.smooth);
    ++stats_.bitmaps;
    return shapeId;
}

bool MovieBuilder::PutFull(const Picture& picture, bool indexedOnly)
{
    std::vector<std::pair<std::uint16_t, Matrix>> parts;
    auto matrix = [&](const Rect& area) {
        return PartMatrix(placement_, picture.orientation, picture.width, picture.height, area);
    };
    if (picture.kept.empty()) {
        // Tiles of a colour table each could fail after some were defined.
        if (indexedOnly && IsTiled(picture.width, picture.height))
            return false;
        const auto stride = static_cast<std::size_t>(picture.width);
        for (int y = 0; y < picture.height; y += kMaxTileSide)
            for (int x = 0; x < picture.width; x += kMaxTileSide) {
                const Rect area{x, y, std::min(x + kMaxTileSide, picture.width),
                                std::min(y + kMaxTileSide, picture.height)};
                const PixelView view{picture.canvas + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x),
                                     stride, area.Width(), area.Height()};
                const std::uint16_t id = DefineBitmapShape(view, indexedOnly);
                if (id == 0)
                    return false;
                parts.emplace_back(id, matrix(area));
            }
    } else {
        for (const KeptJpeg& part : picture.kept)
            parts.emplace_back(DefineJpegShape(part), matrix(part.area));
    }
    ++stats_.fullBitmaps;
    ShowParts(parts);
    return true;
}

void MovieBuilder::ShowParts(const std::vector<std::pair<std::uint16_t, Matrix>>& parts)
{
    Bytes& out = tags_.Literal();
    const auto& [id, m] = parts.front();
    if (!placed_)
        PutPlaceNew(out, 1, id, m);
    else if (shown_ == m)
        PutPlaceReplace(out, 1, id);
    else
        PutPlaceMoved(out, 1, id, m);
    placed_ = true;
    shown_ = m;
    const int count = static_cast<int>(parts.size());
    for (int d = 2; d <= count; ++d) {
        const auto& [partId, partMatrix] = parts[static_cast<std::size_t>(d - 1)];
        if (d <= topDepth_)
            PutPlaceMoved(out, static_cast<std::uint16_t>(d), partId, partMatrix);
        else
            PutPlaceNew(out, static_cast<std::uint16_t>(d), partId, partMatrix);
    }
    for (int d = count + 1; d <= topDepth_; ++d)
        PutRemoveObject2(out, static_cast<std::uint16_t>(d));
    topDepth_ = count;
    layerArea_ = 0;
}

void MovieBuilder::PutOverlay(const Picture& picture)
{
    const Rect& r = picture.changed;
    const Rect& b = picture.beforeRect;
    const std::size_t w = static_cast<std::size_t>(r.Width());
    overlay_.resize(r.Area());
    for (int y = r.y0; y < r.y1; ++y) {
        const std::uint32_t* now =
            picture.canvas + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width);
        const std::uint32_t* was = picture.before + static_cast<std::size_t>(y - b.y0) *
                                                        static_cast<std::size_t>(b.Width());
        std::uint32_t* out = overlay_.data() + static_cast<std::size_t>(y - r.y0) * w;
        for (int x = r.x0; x < r.x1; ++x) {
            const std::uint32_t c = now[x];
            *out++ = c == was[x - b.x0] ? 0u : c;
        }
    }
    const std::uint16_t id = DefineBitmapShape(PixelView{overlay_.data(), w, r.Width(), r.Height()});
    ++topDepth_;
    PutPlaceNew(tags_.Literal(), static_cast<std::uint16_t>(topDepth_), id, 65536, 65536, placement_.x + r.x0 * kTwipsPerPixel,
                placement_.y + r.y0 * kTwipsPerPixel);
    layerArea_ += r.Area();
}

void MovieBuilder::AddPicture(const Picture& picture, Delay delay)
{
    if (tags_.Pictures() >= kMaxMovieFrames)
        throw LimitError("more than 65,535 movie frames");
    const std::size_t canvasArea = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    if (newInput_ && ShowsAlready(picture)) {
        // Nothing to add: the stage shows this picture.
    } else if (newInput_ || !placed_ || picture.before == nullptr || !picture.kept.empty()
               || picture.orientation != Orientation::kAsStored || IsTiled(picture.width, picture.height)) {
        PutFull(picture);
    } else if (!picture.changed.Empty()) {
        // An overlay cannot make pixels transparent, a scaled one would not
        // meet its neighbours exactly, and layers cost the player time on
        // every frame.
        if (picture.clearsPixels || placement_.Scaled() || topDepth_ > kMaxLayers
            || layerArea_ + picture.changed.Area() > kMaxLayerCanvases * canvasArea)
            PutFull(picture);
        else if (picture.changed.Area() * 4 < canvasArea * 3 || !PutFull(picture, true))
            PutOverlay(picture);
    }
    newInput_ = false;
    tags_.EndPicture();
    delays_.push_back(delay);
    tags_.WaitUntilPending(static_cast<std::size_t>(kCompressingPerThread * pool_.Threads()));
}

void MovieBuilder::Finish(int width, int height, std::uint32_t plays,
                          const std::function<void(const std::uint8_t*, std::size_t)>& sink)
{
    tags_.WaitForAll();
    const Bytes& tags = tags_.Tags();
    if (pool_.Threads() > 1)
        stats_.indexedBitmaps = CountIndexedBitmaps(tags);
    const std::vector<std::size_t>& marks = tags_.Ends();
    std::vector<std::uint32_t> frames;
    std::uint16_t rate88 = 0;
    if (settings_.rate88) {
        rate88 = *settings_.rate88;
        frames.assign(marks.size(), 1);
    } else {
        Timing t = ChooseTiming(delays_);
        if (t.totalFrames == 0)
            throw LimitError("more than 65,535 movie frames");
        rate88 = t.rate88;
        frames = std::move(t.frames);
    }
    std::uint64_t total = 0;
    for (std::uint32_t f : frames)
        total += f;
    if (total == 0 || total > kMaxMovieFrames)
        throw LimitError("more than 65,535 movie frames");

    Bytes head;  // everything between the 8-byte header and the pictures
    PutRect(head, 0, width * kTwipsPerPixel, 0, height * kTwipsPerPixel);
    PutU16(head, rate88);
    PutU16(head, static_cast<std::uint32_t>(total));
    const std::uint8_t attributes[4] = {0, 0, 0, 0};  // ActionScript 1/2, no network
    PutTag(head, tag::kFileAttributes, attributes);
    const std::uint8_t white[3] = {255, 255, 255};
    PutTag(head, tag::kSetBackgroundColor, white);

    Bytes stop;
    if (plays > 0)
        PutTag(stop, tag::kDoAction, StopAfterPlaysAction(plays));
    Bytes showFrame;
    PutTagHeader(showFrame, tag::kShowFrame, 0);
    Bytes end;
    PutTagHeader(end, tag::kEnd, 0);

    const std::uint64_t length = 8 + head.size() + tags.size() + stop.size() +
                                 total * showFrame.size() + end.size();
    if (length > std::numeric_limits<std::uint32_t>::max())
        throw LimitError("movie larger than 4 GiB (the SWF file length limit)");

    // Pieces in file order; the repeated ShowFrame tags come from one buffer.
    Bytes shows;
    auto emitPieces = [&](const std::function<void(const std::uint8_t*, std::size_t)>& put) {
        put(head.data(), head.size());
        std::size_t from = 0;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            put(tags.data() + from, marks[i] - from);
            from = marks[i];
            std::uint32_t n = frames[i];
            if (i + 1 == marks.size()) {
                // The stop goes into the last frame, before its ShowFrame.
                if (n > 1) {
                    shows.clear();
                    for (std::uint32_t k = 0; k + 1 < n; ++k)
                        shows.insert(shows.end(), showFrame.begin(), showFrame.end());
                    put(shows.data(), shows.size());
                }
                put(stop.data(), stop.size());
                n = 1;
            }
            shows.clear();
            for (std::uint32_t k = 0; k < n; ++k)
                shows.insert(shows.end(), showFrame.begin(), showFrame.end());
            put(shows.data(), shows.size());
        }
        put(end.data(), end.size());
    };

    Bytes header = {static_cast<std::uint8_t>(settings_.compress ? 'C' : 'F'), 'W', 'S',
                    kSwfVersion};
    PutU32(header, static_cast<std::uint32_t>(length));
    if (!settings_.compress) {
        sink(header.data(), header.size());
        emitPieces(sink);
    } else {
        // FileLength counts the uncompressed bytes; only what follows the
        // first 8 bytes is compressed.
        Bytes plain;
        plain.reserve(static_cast<std::size_t>(length - 8));
        emitPieces([&plain](const std::uint8_t* p, std::size_t n) { plain.insert(plain.end(), p, p + n); });
        Bytes().swap(tags_.Tags());
        Bytes packed;
        (*deflaters_)[0]->Zlib(plain, packed);
        Bytes().swap(plain);
        sink(header.data(), header.size());
        sink(packed.data(), packed.size());
        stats_.bytes = header.size() + packed.size();
    }
    if (!settings_.compress)
        stats_.bytes = length;
    stats_.width = width;
    stats_.height = height;
    stats_.rate88 = rate88;
    stats_.frames = static_cast<std::uint32_t>(total);
    stats_.pictures = static_cast<int>(marks.size());
}

}  // namespace gif2swf
