#pragma once
// Reads a WebP file, still (lossy, lossless, with alpha) or animated, with
// libwebp's animation decoder, which composites every frame onto a canvas
// that starts transparent as browsers do: blending, disposal to a
// transparent rectangle, the background colour unused. Two canvases live
// in the decoder whatever the number of frames; only the area the next
// picture may change is copied out.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gif2swf/PictureReader.h"

namespace gif2swf {

// Files starting with "RIFF", a size and "WEBP".
extern const ReaderFormat kWebpFormat;

class WebpReader final : public PictureReader {
public:
    // `file` must outlive the reader.
    explicit WebpReader(std::span<const std::uint8_t> file);
    ~WebpReader() override;
    WebpReader(const WebpReader&) = delete;
    WebpReader& operator=(const WebpReader&) = delete;

    // Reads the canvas size from the first chunk (VP8X, VP8L or VP8) and
    // refuses one over the pixel limit; nothing is decoded yet.
    void Open() override;
    Size ProbeCanvas() override { return canvas_; }
    // The next composited frame; false after the last. Throws InputError.
    bool Next(Picture& picture) override;
    // An animation's loop count is the number of plays (0 = forever), as
    // browsers read it; a still says nothing.
    std::optional<std::uint32_t> Plays() const override { return plays_; }
    const std::vector<std::string>& Warnings() const override { return warnings_; }

private:
    struct State;
    std::unique_ptr<State> s_;
    Size canvas_;
    int frames_ = 0;
    std::optional<std::uint32_t> plays_;
    std::vector<std::string> warnings_;

    void StartDecoder();
};

}  // namespace gif2swf
