#pragma once
// What every reader hands to the movie: composited pictures, the errors of
// unreadable input, and the pixel limit every reader applies before it
// decodes anything.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace gif2swf {

// An input that cannot be converted; what() is the short reason.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    std::size_t Area() const
    {
        return Empty() ? 0 : static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
    }
};
Rect Union(const Rect& a, const Rect& b);

constexpr std::uint64_t kMaxCanvasPixels = 100'000'000;

// The largest input read: as large as a movie may be, which an input over
// it could hardly fit into.
constexpr std::uint64_t kMaxInputBytes = std::uint64_t{4} << 30;

// Throws InputError ("input of N bytes exceeds the 4 GiB limit") when an
// input of that size is over the limit. Checked before the input is read,
// so that nothing of its size is allocated.
void CheckInputSize(std::uint64_t bytes);

// The longest side of a bitmap in the movie; a larger picture is split
// into tiles of at most this size, placed edge to edge. Players draw a
// bitmap through a GPU texture, and a larger one is scaled (blurred) or not
// drawn at all.
constexpr int kMaxTileSide = 3072;

// Whether a picture of width x height pixels is split into tiles.
inline bool IsTiled(int width, int height) { return width > kMaxTileSide || height > kMaxTileSide; }

// Throws InputError ("canvas of W×H pixels exceeds the 100-megapixel
// limit") when a canvas of that size is over the limit. Readers call it
// with the size the header declares, before allocating or decoding, so a
// small file cannot make us decode a huge picture.
void CheckCanvasSize(long width, long height);

// How long a picture stays, as the file says: num/den seconds. GIF gives
// hundredths (den 100); an APNG frame gives its own fraction and a WebP
// frame milliseconds (den 1000). Kept exact, so the movie rate can be.
struct Delay {
    std::uint32_t num = 0;
    std::uint32_t den = 100;
};

// How a picture is turned to be seen upright, numbered as EXIF numbers it:
// the stored picture is mirrored left to right (2), turned half round (3),
// mirrored top to bottom (4), mirrored along its main diagonal (5), turned
// a quarter clockwise (6), mirrored along its other diagonal (7) or turned
// a quarter anticlockwise (8).
enum class Orientation : std::uint8_t {
    kAsStored = 1,
    kMirrored,
    kHalfTurn,
    kFlipped,
    kTransposed,
    kQuarterClockwise,
    kTransversed,
    kQuarterAnticlockwise,
};

// Orientations 5 to 8 swap width and height.
inline bool SwapsSides(Orientation o) { return o >= Orientation::kTransposed; }

// Part of a picture kept as its file encodes it, for players to decode
// themselves: a whole JPEG stream (SOI to EOI) and the area it covers in
// the stored picture. A picture may be made of several (tiles); a tile's
// stream may cover more than it shows (`shows`, within `area`; empty: all
// of it), so that its edge pixels decode with their neighbours.
struct KeptJpeg {
    std::span<const std::uint8_t> bytes;
    Rect area;
    Rect shows;
};

// One picture: straight-alpha ARGB on a canvas that starts transparent, as
// browsers show the file, or a JPEG kept as it is. Pointers stay valid
// until the reader's next Next() or its end.
//
// A JPEG kept as it is has no `canvas`: its `kept` parts cover width x
// height, and the movie builder stores their bytes (DefineBitsJPEG2). A
// kept or turned picture is always a whole picture (no `changed`, no
// `before`).
struct Picture {
    int index = 0;                          // 0-based frame number in the file
    const std::uint32_t* canvas = nullptr;  // width x height, 0xAARRGGBB
    int width = 0;                          // as stored, before `orientation`
    int height = 0;
    Delay delay;  // as the file writes it
    // Pixels that differ from the previous picture (empty: identical).
    Rect changed;
    // Some pixel that was visible before is not opaque now (transparent, or
    // partly so): drawn on top, it would let the old pixel show through.
    bool clearsPixels = false;
    // The previous picture's pixels over `beforeRect`, which holds `changed`.
    // Not kept for the first picture (it would be a transparent canvas).
    const std::uint32_t* before = nullptr;
    Rect beforeRect;
    std::span<const KeptJpeg> kept;
    // How the movie turns the picture (a JPEG's EXIF orientation).
    Orientation orientation = Orientation::kAsStored;

    // The size as seen, after `orientation`.
    Size Shown() const { return SwapsSides(orientation) ? Size{height, width} : Size{width, height}; }
};

}  // namespace gif2swf
