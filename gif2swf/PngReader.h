#pragma once
// Reads PNG and animated PNG (APNG) files. libpng decodes every picture but
// knows nothing of animation: the animation chunks are split here, each
// frame's data becomes a PNG stream of its own, and the frames are
// composited with their dispose and blend operations onto a canvas that
// starts transparent, as browsers show them. A default image that is not
// part of the animation is not shown.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gif2swf/PictureReader.h"

namespace gif2swf {

// Files starting with the 8-byte PNG signature.
extern const ReaderFormat kPngFormat;

struct PngFrame;

class PngReader final : public PictureReader {
public:
    // `file` must outlive the reader.
    explicit PngReader(std::span<const std::uint8_t> file);
    ~PngReader() override;
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Walks the chunks (nothing is decoded) and checks the canvas against
    // the pixel limit. Throws InputError.
    void Open() override;
    Size ProbeCanvas() override;
    // Decodes and composites the next frame. Throws InputError.
    bool Next(Picture& picture) override;
    // An animation's num_plays (0 = forever); nullopt for a still picture.
    std::optional<std::uint32_t> Plays() const override;
    const std::vector<std::string>& Warnings() const override { return warnings_; }

private:
    struct State;
    std::unique_ptr<State> s_;
    std::vector<std::string> warnings_;

    void Render(const PngFrame& frame, int index);
};

}  // namespace gif2swf
