#pragma once
// Reads a GIF record by record with giflib and composites every frame onto
// a canvas that starts transparent, the way browsers show it. Only the
// canvas, the area a "restore to previous" frame covers and the area the
// next picture may change are kept, never all frames at once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace gif2swf {

// A GIF that cannot be converted; what() is the short reason.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

// One composited frame. Pointers stay valid until Next() decodes another
// frame or the reader is destroyed.
struct Picture {
    int index = 0;  // 0-based frame number in the file
    const std::uint32_t* canvas = nullptr;  // width x height, 0xAARRGGBB
    int width = 0;
    int height = 0;
    int delayCs = 0;  // the graphic control extension's delay, as written
    // Pixels that differ from the previous picture (empty: identical).
    Rect changed;
    // Some pixel that was visible before is transparent now.
    bool clearsPixels = false;
    // The previous picture's pixels over `beforeRect`, which holds `changed`.
    // Not kept for the first picture (it would be a transparent canvas).
    const std::uint32_t* before = nullptr;
    Rect beforeRect;
};

// Test hook: sees every decoded row of every frame.
class RowObserver {
public:
    virtual ~RowObserver() = default;
    // `indices` is the row of frame `frame`'s own rectangle; `palette` holds
    // 0xAARRGGBB entries (count of them) and `transparent` is -1 or an index.
    virtual void Row(int frame, int frameWidth, int frameHeight, int y,
                     const std::uint8_t* indices, const std::uint32_t* palette, int count,
                     int transparent) = 0;
};

class GifReader {
public:
    // `file` must outlive the reader.
    explicit GifReader(std::span<const std::uint8_t> file);
    ~GifReader();
    GifReader(const GifReader&) = delete;
    GifReader& operator=(const GifReader&) = delete;

    // Reads the header and screen descriptor. Throws InputError.
    void Open();
    // Decodes the next frame; false after the last one. Throws InputError.
    bool Next(Picture& picture);
    // Reads up to the first image descriptor to learn the canvas size
    // without decoding anything (a zero screen side takes the image's).
    void ProbeCanvas(int& width, int& height);

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    // NETSCAPE/ANIMEXTS loop field (0 = forever), or -1 when absent. The
    // last such extension in the file wins.
    int LoopField() const { return loopField_; }
    int FramesRead() const { return frames_; }
    // Repairs made while reading (indices beyond the palette, clipping...).
    const std::vector<std::string>& Warnings() const { return warnings_; }
    void SetRowObserver(RowObserver* observer) { observer_ = observer; }

private:
    struct State;
    std::unique_ptr<State> s_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    int loopField_ = -1;
    int frames_ = 0;
    std::vector<std::string> warnings_;
    RowObserver* observer_ = nullptr;

    struct FramePalette;

    [[noreturn]] void Fail(int gifError);
    void ReadExtension();
    void AllocateCanvas(int imageWidth, int imageHeight);
    // The steps of one image, in order.
    void ReadImage(Picture& picture);
    FramePalette ChoosePalette(int transparent);
    Rect ClipToCanvas();
    Rect DisposePrevious(const Rect& frame, bool first);
    void DecodeInto(const Rect& frame, const FramePalette& palette);
    void SkipImageData();
    void FindChanges(const Rect& dirty, Picture& picture) const;
    void Warn(std::string text);
};

}  // namespace gif2swf
