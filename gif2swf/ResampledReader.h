#pragma once
// A still larger than its place on a slide, resampled to exactly the size
// it is shown at: players scale bitmaps without mipmaps, so a photo shrunk
// by them shimmers with moiré, and the movie would hold every camera pixel.
// A photo is stored as a JPEG again, pixel art (the few-colours rule) and
// anything with transparency lossless. Animations, and stills at or below
// their shown size, pass through untouched.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "gif2swf/PictureReader.h"

namespace gif2swf {

// The size a picture of `shown` size is shown at on a `slide`, aspect
// kept, when it must shrink to fit; nullopt when it fits as it is. The
// side that limits is the slide's exactly.
std::optional<Size> ShrunkToSlide(Size shown, Size slide);

// The denominator (1, 2, 4 or 8) at which a JPEG of `stored` size decodes
// to at least twice `target` a side, so that the filter still does the
// last halving at least.
int JpegDenominator(Size stored, Size target);

class ResampledReader final : public PictureReader {
public:
    // Pictures of `inner` (opened) for a slide of `slide` pixels, photos
    // stored at JPEG quality `quality`.
    ResampledReader(std::unique_ptr<PictureReader> inner, Size slide, int quality)
        : inner_(std::move(inner)), slide_(slide), quality_(quality)
    {
    }

    void Open() override {}
    Size ProbeCanvas() override { return inner_->ProbeCanvas(); }
    bool Next(Picture& picture) override;
    std::optional<std::uint32_t> Plays() const override { return inner_->Plays(); }
    const std::vector<std::string>& Warnings() const override { return inner_->Warnings(); }

private:
    // The first picture shrunk into `pixels_`, then stored as the movie
    // will take it.
    void Shrink(Picture& picture, Size shown);

    std::unique_ptr<PictureReader> inner_;
    Size slide_;
    int quality_;
    bool started_ = false;
    bool holdsSecond_ = false;  // second_ (the inner reader's) is next
    Picture second_;
    // The first picture, copied while the inner reader shows whether a
    // second follows.
    std::vector<std::uint32_t> first_;
    std::deque<std::vector<std::uint8_t>> firstBytes_;
    std::vector<KeptJpeg> firstParts_;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint8_t> jpeg_;
    KeptJpeg part_;
};

}  // namespace gif2swf
