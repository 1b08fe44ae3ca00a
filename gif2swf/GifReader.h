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

#include "gif2swf/PictureReader.h"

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

// Files starting with "GIF87a" or "GIF89a".
extern const ReaderFormat kGifFormat;

class GifReader final : public PictureReader {
public:
    // `file` must outlive the reader.
    explicit GifReader(std::span<const std::uint8_t> file);
    ~GifReader() override;
    GifReader(const GifReader&) = delete;
    GifReader& operator=(const GifReader&) = delete;

    // Reads the header and screen descriptor. Throws InputError.
    void Open() override;
    // Decodes the next frame; false after the last one. A file cut short
    // once the last frame's every pixel is decoded ends there, with a
    // warning. Throws InputError.
    bool Next(Picture& picture) override;
    // Reads up to the first image descriptor to learn the canvas size
    // without decoding anything (a zero screen side takes the image's).
    Size ProbeCanvas() override;
    // The loop field n means n + 1 plays, as in browsers; 0 loops forever.
    std::optional<std::uint32_t> Plays() const override;

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    // NETSCAPE/ANIMEXTS loop field (0 = forever), or -1 when absent. The
    // last such extension in the file wins.
    int LoopField() const { return loopField_; }
    int FramesRead() const { return frames_; }
    // Repairs made while reading (indices beyond the palette, clipping...).
    const std::vector<std::string>& Warnings() const override { return warnings_; }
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
    // False when the file ends inside the extension.
    bool ReadExtension();
    // Ends the file after the frames read, with a warning; returns false.
    bool EndAfterLastFrame(const char* warning);
    void AllocateCanvas(int imageWidth, int imageHeight);
    // The steps of one image, in order.
    void ReadImage(Picture& picture);
    FramePalette ChoosePalette(int transparent);
    Rect ClipToCanvas();
    Rect DisposePrevious(const Rect& frame, bool first);
    void DecodeInto(const Rect& frame, const FramePalette& palette);
    void SkipImageData();
    void Warn(std::string text);
};

}  // namespace gif2swf
