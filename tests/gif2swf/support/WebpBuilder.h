#pragma once
// Writes small WebP files for tests: stills and animations whose every
// frame offset, duration, blend and disposal the test chooses. Pixels go
// through libwebp's lossless encoder, so they come back exactly; the
// container is written here, byte by byte.

#include <cstdint>
#include <string>
#include <vector>

namespace gif2swf::test {

class WebpBuilder {
public:
    // An animation on a canvas of w x h.
    WebpBuilder(int w, int h, std::uint32_t loopCount = 0, std::uint32_t background = 0xFFFF0000);
    // One frame at (x, y), both even; `argb` row-major w x h, 0xAARRGGBB.
    WebpBuilder& Frame(int x, int y, int w, int h, const std::vector<std::uint32_t>& argb, int durationMs,
                       bool blend = true, bool disposeToBackground = false);
    std::vector<std::uint8_t> Finish() const;

    // A still, lossless: RIFF and one VP8L chunk.
    static std::vector<std::uint8_t> Still(int w, int h, const std::vector<std::uint32_t>& argb);

private:
    int width_, height_;
    std::uint32_t loopCount_, background_;
    std::vector<std::uint8_t> frames_;  // ANMF chunks
};

// RIFF/WEBP around `chunks`, and one chunk of `fourcc` around `payload`.
std::vector<std::uint8_t> Riff(const std::vector<std::uint8_t>& chunks);
std::vector<std::uint8_t> Chunk(const std::string& fourcc, const std::vector<std::uint8_t>& payload);

}  // namespace gif2swf::test
