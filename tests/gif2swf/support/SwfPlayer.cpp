/*
 * Parses an SWF file from raw bytes and replays its tags in file order, collecting every
 * structural mismatch as a text problem instead of stopping at the first one. It defines bitmaps
 * and clipped-bitmap shapes as their tags arrive, keeps a display list keyed by depth, and copies
 * a rendered stage into the result at each ShowFrame. A small bit reader serves the whole body:
 * the stage RECT and matrices are bit-packed, tag headers and ids are little-endian bytes. After
 * each tag the reader seeks past the tag's declared length, so a case reads only the fields it
 * checks.
 */
#include "support/SwfPlayer.h"

#include "support/Jpeg.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace gif2swf::test {

namespace {

// Reads little-endian bytes and MSB-first bit fields from one buffer; reads past the end set the
// failure flag and yield zeros instead of touching memory beyond n_.
class Reader {
public:
    Reader(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}
    bool Has(std::size_t k) const { return pos_ + k <= n_; }
    // On a short buffer the comma expression records the failure and returns 0.
    std::uint32_t U8() { return Has(1) ? p_[pos_++] : (fail_ = true, 0u); }
    std::uint32_t U16() { return U8() | (U8() << 8); }
    std::uint32_t U32() { return U16() | (U16() << 16); }
    // bit_ counts the unread bits left in cur_; when it reaches 0 a fresh byte is loaded, so
    // fields may straddle byte boundaries.
    std::uint32_t Bits(unsigned n)
    {
        std::uint32_t v = 0;
        while (n-- > 0) {
            if (bit_ == 0) {
                cur_ = U8();
                bit_ = 8;
            }
            v = (v << 1) | ((cur_ >> --bit_) & 1u);
        }
        return v;
    }
    std::int32_t SBits(unsigned n)
    {
        if (n == 0)
            return 0;
        const std::uint32_t v = Bits(n);
        // Sign-extends from bit n-1: for n = 3 and bits 110 (6) the top bit is set, so 6 | ~7
        // gives -2.
        return (v & (1u << (n - 1))) ? static_cast<std::int32_t>(v | ~((1u << n) - 1) ) : static_cast<std::int32_t>(v);
    }
    // Drops the rest of a partly read byte so the next field starts on a byte boundary, as
    // byte-aligned fields after a bit-packed record require.
    void Align() { bit_ = 0; }
    std::size_t Pos() const { return pos_; }
    // Also clears the bit state, so bits left from the old position never leak into the new one.
    void Seek(std::size_t p) { pos_ = p; bit_ = 0; }
    bool Failed() const { return fail_; }
    const std::uint8_t* Data() const { return p_; }

private:
    const std::uint8_t* p_;
    std::size_t n_;
    std::size_t pos_ = 0;
    std::uint32_t cur_ = 0;
    unsigned bit_ = 0;
    bool fail_ = false;
};

// x' = sx x + r1 y + tx, y' = r0 x + sy y + ty
struct Matrix {
    // Scale and rotate-skew terms come from 16.16 fixed-point fields; tx and ty stay in twips.
    double sx = 1, sy = 1, r0 = 0, r1 = 0;
    std::int32_t tx = 0, ty = 0;
};

// Each optional part is preceded by a presence bit and a 5-bit field width shared by its two
// values; absent parts keep the identity defaults.
Matrix ReadMatrix(Reader& r)
{
    Matrix m;
    if (r.Bits(1)) {
        const unsigned n = r.Bits(5);
        m.sx = r.SBits(n) / 65536.0;
        m.sy = r.SBits(n) / 65536.0;
    }
    if (r.Bits(1)) {
        const unsigned n = r.Bits(5);
        m.r0 = r.SBits(n) / 65536.0;
        m.r1 = r.SBits(n) / 65536.0;
    }
    const unsigned n = r.Bits(5);
    m.tx = r.SBits(n);
    m.ty = r.SBits(n);
    r.Align();
    return m;
}

struct Bitmap {
    int w = 0, h = 0;
    // Bitmap pixels stored row-major, w * h entries, as 0xAARRGGBB with colour not multiplied by
    // alpha.
    std::vector<std::uint32_t> px;  // straight
};

// Rounds to nearest and clamps to 255: a = 128, c = 64 gives (16320 + 64) / 128 = 128. Any colour
// under zero alpha collapses to 0.
std::uint32_t Unpremultiply(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    if (a == 0)
        return 0;
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (un(r) << 16) | (un(g) << 8) | un(b);
}

// The buffer is one byte larger than expected, so longer output surfaces either as a zlib buffer
// error or as size expect + 1; both, and shorter output, return false.
bool Inflate(const std::uint8_t* p, std::size_t n, std::vector<std::uint8_t>& out, std::size_t expect)
{
    out.assign(expect + 1, 0);
    uLongf size = static_cast<uLongf>(out.size());
    if (uncompress(out.data(), &size, p, static_cast<uLong>(n)) != Z_OK)
        return false;
    out.resize(size);
    return size == expect;
}

}  // namespace

PlayedMovie PlayMovie(const std::vector<std::uint8_t>& file)
{
    PlayedMovie m;
    auto problem = [&m](std::string s) { m.problems.push_back(std::move(s)); };
    if (file.size() < 8) {
        problem("shorter than a header");
        return m;
    }
    m.signature.assign(file.begin(), file.begin() + 3);
    m.version = file[3];
    // FileLength counts the whole uncompressed file, header included, hence the minus 8 for a CWS
    // body.
    m.fileLength = file[4] | (file[5] << 8) | (file[6] << 16) | (static_cast<std::uint32_t>(file[7]) << 24);
    std::vector<std::uint8_t> body;
    if (m.signature == "CWS") {
        if (!Inflate(file.data() + 8, file.size() - 8, body, m.fileLength - 8))
            problem("CWS body does not inflate to FileLength - 8 bytes");
    } else if (m.signature == "FWS") {
        body.assign(file.begin() + 8, file.end());
        if (file.size() != m.fileLength)
            problem("FileLength " + std::to_string(m.fileLength) + " but file has " +
                    std::to_string(file.size()) + " bytes");
    } else {
        problem("bad signature");
        return m;
    }
    Reader r(body.data(), body.size());
    // Stage RECT in twips, 20 per pixel: xmax = 6400 gives a 320-pixel-wide stage.
    const unsigned nbits = r.Bits(5);
    const std::int32_t xmin = r.SBits(nbits), xmax = r.SBits(nbits);
    const std::int32_t ymin = r.SBits(nbits), ymax = r.SBits(nbits);
    r.Align();
    if (xmin != 0 || ymin != 0 || xmax % 20 != 0 || ymax % 20 != 0 || xmax <= 0 || ymax <= 0)
        problem("stage RECT is not whole pixels from (0,0)");
    m.stageWidth = xmax / 20;
    m.stageHeight = ymax / 20;
    m.rate88 = static_cast<std::uint16_t>(r.U16());
    m.frameCount = static_cast<std::uint16_t>(r.U16());

    std::map<int, Bitmap> bitmaps;
    struct Shape {
        int bitmap = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the part of it shown, bitmap pixels
    };
    std::map<int, Shape> shapes;
    struct Placed {
        int shape;
        Matrix m;
    };
    std::map<int, Placed> display;
    // The stage starts fully transparent; the background colour tag is never applied to it.
    std::vector<std::uint32_t> stage(static_cast<std::size_t>(m.stageWidth) * m.stageHeight, 0);
    bool redraw = true;
    // Depths placed above everything already shown since the last ShowFrame, drawn over the
    // previous picture without a full redraw.
    std::vector<int> added;
    auto draw = [&](const Placed& placed) {
        // An undefined id yields a default Shape whose empty bounds reject every pixel, so nothing
        // is drawn.
        const Shape& shape = shapes[placed.shape];
        const Bitmap& b = bitmaps[shape.bitmap];
        const Matrix& mx = placed.m;
        // Only the stage pixels the bitmap can reach: its turned corners' box.
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (const double cx : {0.0, b.w * 20.0})
            for (const double cy : {0.0, b.h * 20.0}) {
                const double X = mx.sx * cx + mx.r1 * cy + mx.tx, Y = mx.r0 * cx + mx.sy * cy + mx.ty;
                left = std::min(left, X), right = std::max(right, X), top = std::min(top, Y),
                bottom = std::max(bottom, Y);
            }
        // The box is widened by one pixel each way and clipped to the stage.
        const int x0 = std::max(0, static_cast<int>(std::floor(left / 20)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(top / 20)) - 1);
        const int x1 = std::min(m.stageWidth, static_cast<int>(std::ceil(right / 20)) + 1);
        const int y1 = std::min(m.stageHeight, static_cast<int>(std::ceil(bottom / 20)) + 1);
        // A singular matrix has no inverse, so nothing of the shape can be sampled.
        const double det = mx.sx * mx.sy - mx.r0 * mx.r1;
        if (det == 0)
            return;
        for (int Y = y0; Y < y1; ++Y)
            for (int X = x0; X < x1; ++X) {
                // Nearest bitmap pixel under the stage pixel's centre.
                const double dx = X * 20.0 + 10 - mx.tx, dy = Y * 20.0 + 10 - mx.ty;
                // Inverts the 2x2 part to get bitmap twips, then divides by 20 because the fill
                // matrix maps one bitmap pixel to 20 twips. With identity and tx = 0, stage X = 3
                // gives dx = 70 and bx = 3.5, so pixel 3.
                const double bx = (mx.sy * dx - mx.r1 * dy) / det / 20.0;
                const double by = (mx.sx * dy - mx.r0 * dx) / det / 20.0;
                const int ix = static_cast<int>(std::floor(bx));
                const int iy = static_cast<int>(std::floor(by));
                // Only the part of the bitmap the shape shows is sampled.
                if (ix < shape.x0 || iy < shape.y0 || ix >= shape.x1 || iy >= shape.y1)
                    continue;
                const std::uint32_t c = b.px[static_cast<std::size_t>(iy) * b.w + ix];
                std::uint32_t& under = stage[static_cast<std::size_t>(Y) * m.stageWidth + X];
                // A partly transparent pixel over a visible one would mix
                // with it, and players round that differently.
                if ((c >> 24) != 0 && (c >> 24) != 255 && (under >> 24) != 0)
                    problem("partial alpha drawn over a visible pixel");
                // Any non-zero alpha replaces the stage pixel outright; there is no blending.
                if ((c >> 24) != 0)
                    under = c;
            }
    };
    bool ended = false;
    int tagIndex = 0;
    while (!ended) {
        if (!r.Has(2)) {
            problem("no End tag");
            break;
        }
        const std::uint32_t head = r.U16();
        // The top ten bits hold the tag code and the low six the length: head 0x0040 is code 1
        // with length 0.
        const std::uint32_t code = head >> 6;
        std::uint32_t len = head & 0x3F;
        // Length 0x3F marks the long form, whose real length follows as 32 bits.
        const bool longForm = len == 0x3F;
        if (longForm)
            len = r.U32();
        const std::size_t start = r.Pos();
        if (!r.Has(len)) {
            problem("tag " + std::to_string(code) + " runs past the end");
            break;
        }
        // Code 69 is FileAttributes.
        if (tagIndex == 0 && code != 69)
            problem("first tag is not FileAttributes");
        ++tagIndex;
        switch (code) {
        case 0:
            ended = true;
            // start is just past the End tag's header, so it equals the body size only when
            // nothing follows.
            if (start != body.size())
                problem("bytes after the End tag");
            break;
        case 1: {  // ShowFrame: render
            // Layers added on top are drawn over the last picture; any other
            // change of the display list redraws everything.
            if (redraw) {
                // A full redraw clears to transparent and paints in ascending depth order, as
                // std::map iterates.
                stage.assign(static_cast<std::size_t>(m.stageWidth) * m.stageHeight, 0);
                for (const auto& [depth, placed] : display)
                    draw(placed);
            } else {
                for (int depth : added)
                    draw(display[depth]);
            }
            redraw = false;
            added.clear();
            m.frames.push_back(stage);
            break;
        }
        case 2: {  // DefineShape
            const int id = static_cast<int>(r.U16());
            const unsigned n = r.Bits(5);
            const std::int32_t x0 = r.SBits(n);
            const std::int32_t x1 = r.SBits(n);
            const std::int32_t y0 = r.SBits(n);
            const std::int32_t y1 = r.SBits(n);
            r.Align();
            // Reads only the fill style count, its type, bitmap id and matrix; the shape records
            // after them are skipped by the final Seek.
            if (r.U8() != 1)
                problem("shape without exactly one fill style");
            const std::uint32_t fill = r.U8();
            // 0x41 is counted as smoothed but is drawn the same nearest-pixel way.
            if (fill == 0x41)
                ++m.smoothedShapes;
            else if (fill != 0x43)
                problem("fill style is not a clipped bitmap (0x41 or 0x43)");
            const int bitmap = static_cast<int>(r.U16());
            const Matrix fm = ReadMatrix(r);
            // A scale of 20 maps one bitmap pixel to 20 twips, the same factor the draw loop
            // divides by.
            if (fm.sx != 20 || fm.sy != 20 || fm.tx != 0 || fm.ty != 0)
                problem("bitmap fill matrix does not scale by 20");
            // A shape shows its whole bitmap, or (a tile of a JPEG) whole
            // pixels of it.
            if (bitmaps.count(bitmap) == 0 || x0 < 0 || y0 < 0 || x1 > bitmaps[bitmap].w * 20
                || y1 > bitmaps[bitmap].h * 20 || x0 >= x1 || y0 >= y1 || x0 % 20 != 0 || x1 % 20 != 0 || y0 % 20 != 0 || y1 % 20 != 0)
                problem("shape bounds are not whole pixels of its bitmap");
            // RECT fields come in xmin, xmax, ymin, ymax order; the bounds are kept in bitmap
            // pixels.
            shapes[id] = Shape{bitmap, x0 / 20, y0 / 20, x1 / 20, y1 / 20};
            break;
        }
        case 9:
            // The payload is three colour bytes; the colour itself is not used.
            if (len != 3)
                problem("SetBackgroundColor length");
            break;
        case 12:
            m.actions.insert(m.actions.end(), body.begin() + static_cast<long>(start),
                             body.begin() + static_cast<long>(start + len));
            // The number of frames shown so far is the 0-based index of the frame the next
            // ShowFrame completes.
            m.actionFrame = static_cast<int>(m.frames.size());
            break;
        case 26: {  // PlaceObject2
            const std::uint32_t flags = r.U8();
            const int depth = static_cast<int>(r.U16());
            // 0x01 is Move, 0x02 a character id, 0x04 a matrix; any other bit is reported.
            if (flags & ~0x07u)
                problem("unexpected PlaceObject2 flags");
            int shape = -1;
            if (flags & 0x02)
                shape = static_cast<int>(r.U16());
            Matrix mx;
            if (flags & 0x04)
                mx = ReadMatrix(r);
            // Compared with the highest depth before this placement: a Move or a depth below it
            // may change pixels already drawn, so the next frame redraws in full.
            if ((flags & 0x01) || (!display.empty() && depth < display.rbegin()->first))
                redraw = true;
            else
                added.push_back(depth);
            if (flags & 0x01) {
                // A Move at an empty depth changes nothing in the display list.
                if (display.count(depth) == 0) {
                    problem("Move at an empty depth");
                } else {
                    if (shape >= 0)
                        display[depth].shape = shape;
                    if (flags & 0x04)
                        display[depth].m = mx;
                }
            } else {
                if (display.count(depth) != 0)
                    problem("place at an occupied depth without Move");
                display[depth] = Placed{shape, mx};
            }
            if (shape >= 0 && shapes.count(shape) == 0)
                problem("placing an undefined shape");
            break;
        }
        case 28:
            redraw = true;
            // Removal may uncover anything, so the next frame redraws in full.
            if (display.erase(static_cast<int>(r.U16())) == 0)
                problem("RemoveObject2 of an empty depth");
            break;
        case 36: {  // DefineBitsLossless2
            if (!longForm)
                problem("bitmap tag with a short header");
            const int id = static_cast<int>(r.U16());
            const std::uint32_t format = r.U8();
            Bitmap b;
            b.w = static_cast<int>(r.U16());
            b.h = static_cast<int>(r.U16());
            std::size_t table = 0;
            // The stored byte is the last index, so the table holds one more entry.
            if (format == 3)
                table = r.U8() + 1;
            const std::size_t dataStart = r.Pos();
            // Rows are padded to 4 bytes: format 3 with w = 5 gives stride 8; format 5 rows are
            // already whole words.
            const std::size_t stride = format == 3 ? (static_cast<std::size_t>(b.w) + 3) & ~std::size_t{3}
                                                   : static_cast<std::size_t>(b.w) * 4;
            std::vector<std::uint8_t> data;
            // With w = 5, h = 2 and a 4-entry table this expects 4 * 4 + 8 * 2 = 32 bytes.
            if (!Inflate(body.data() + dataStart, start + len - dataStart, data,
                         table * 4 + stride * static_cast<std::size_t>(b.h))) {
                problem("bitmap data does not inflate to the padded size");
                break;
            }
            // In premultiplied colour no component can exceed alpha.
            auto premultiplied = [&](std::uint32_t a, std::uint32_t c0, std::uint32_t c1, std::uint32_t c2) {
                if (c0 > a || c1 > a || c2 > a)
                    problem("colour not premultiplied");
            };
            // The pixels start zeroed, so an unknown format still registers a fully transparent
            // bitmap.
            b.px.resize(static_cast<std::size_t>(b.w) * b.h);
            if (format == 3) {
                ++m.indexedBitmaps;
                std::vector<std::uint32_t> colours(table);
                for (std::size_t i = 0; i < table; ++i) {
                    // Colour table entries are R, G, B, A.
                    const std::uint8_t* c = &data[i * 4];
                    premultiplied(c[3], c[0], c[1], c[2]);
                    if (c[3] != 0 && c[3] != 255)
                        problem("partly transparent colour in a colour table");
                    colours[i] = Unpremultiply(c[3], c[0], c[1], c[2]);
                }
                for (int y = 0; y < b.h; ++y)
                    for (int x = 0; x < b.w; ++x) {
                        const std::size_t k = data[table * 4 + y * stride + x];
                        if (k >= table)
                            problem("index beyond the colour table");
                        // An index past the table draws as transparent.
                        b.px[static_cast<std::size_t>(y) * b.w + x] = k < table ? colours[k] : 0;
                    }
            } else if (format == 5) {
                for (std::size_t i = 0; i < b.px.size(); ++i) {
                    // Format 5 pixels are A, R, G, B.
                    const std::uint8_t* c = &data[i * 4];
                    premultiplied(c[0], c[1], c[2], c[3]);
                    b.px[i] = Unpremultiply(c[0], c[1], c[2], c[3]);
                }
            } else {
                problem("bitmap format " + std::to_string(format));
            }
            ++m.bitmaps;
            bitmaps[id] = std::move(b);
            break;
        }
        case 21: {  // DefineBitsJPEG2, decoded as djpeg does
            if (!longForm)
                problem("bitmap tag with a short header");
            const int id = static_cast<int>(r.U16());
            // The JPEG data runs from just after the id to the end of the tag.
            const std::vector<std::uint8_t> jpeg(body.begin() + static_cast<long>(r.Pos()),
                                                 body.begin() + static_cast<long>(start + len));
            const JpegImage image = ReadJpeg(jpeg);
            // A width of 0 signals that decoding failed; the bitmap is registered anyway at the
            // decoded size.
            if (image.width == 0)
                problem("a JPEG that does not decode: " + image.error);
            bitmaps[id] = Bitmap{image.width, image.height, image.px};
            m.jpegs.push_back(jpeg);
            ++m.bitmaps;
            break;
        }
        case 69:
            break;
        default:
            problem("unexpected tag " + std::to_string(code));
        }
        // Skips whatever the case left unread, and recovers after a case that stopped early.
        r.Seek(start + len);
    }
    // FrameCount must equal the number of ShowFrame tags actually met.
    if (m.frames.size() != m.frameCount)
        problem("FrameCount " + std::to_string(m.frameCount) + " but " +
                std::to_string(m.frames.size()) + " ShowFrame tags");
    return m;
}

}  // namespace gif2swf::test
