#pragma once
// Reads a GIF record by record with giflib and composites every frame onto
// a canvas that starts transparent, the way browsers show it. Only the
// canvas, the area a "restore to previous" frame covers and the area the
// next picture may change are kept, never all frames at once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gif2swf/Picture.h"

namespace gif2swf {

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
