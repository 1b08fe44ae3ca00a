#pragma once
// What every reader hands to the movie: composited pictures, the errors of
// unreadable input, and the pixel limit every reader applies before it
// decodes anything.

#include <cstddef>
#include <cstdint>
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

// One composited picture: straight-alpha ARGB on a canvas that starts
// transparent, as browsers show the file. Pointers stay valid until the
// reader's next Next() or its end.
//
// A JPEG kept as it is will not be decoded: its reader will leave `canvas`
// null and give the file's own bytes, their size and the EXIF orientation
// in a member of its own; the movie builder then stores those bytes
// (DefineBitsJPEG2) and turns the orientation into the placement matrix.
// A kept picture is always a whole picture (no `changed`, no `before`).
struct Picture {
    int index = 0;                          // 0-based frame number in the file
    const std::uint32_t* canvas = nullptr;  // width x height, 0xAARRGGBB
    int width = 0;
    int height = 0;
    Delay delay;  // as the file writes it
    // Pixels that differ from the previous picture (empty: identical).
    Rect changed;
    // Some pixel that was visible before is transparent or translucent
    // now: a layer on top cannot show that.
    bool clearsPixels = false;
    // The previous picture's pixels over `beforeRect`, which holds `changed`.
    // Not kept for the first picture (it would be a transparent canvas).
    const std::uint32_t* before = nullptr;
    Rect beforeRect;
};

}  // namespace gif2swf
