#pragma once
// Small JPEGs for tests, written and read with libjpeg-turbo: the reader
// decodes as djpeg does by default, which is how the tests stand in for a
// player's decoder.

#include <cstdint>
#include <string>
#include <vector>

namespace gif2swf::test {

struct JpegImage {
    int width = 0, height = 0;      // 0 when it does not decode
    std::vector<std::uint32_t> px;  // opaque 0xFFRRGGBB
    std::string error;
};

JpegImage ReadJpeg(const std::vector<std::uint8_t>& jpeg);

struct JpegOptions {
    int quality = 95;
    bool progressive = false;
    int orientation = 0;  // an EXIF segment with this orientation, 0: none
    bool arithmetic = false;
};

// `px` holds width x height 0x..RRGGBB pixels.
std::vector<std::uint8_t> WriteJpeg(int width, int height, const std::vector<std::uint32_t>& px,
                                    const JpegOptions& options = {});

// The file without its EXIF segments before the first scan.
std::vector<std::uint8_t> WithoutExif(const std::vector<std::uint8_t>& jpeg);

// The file without its `marker` segments before the first scan; their
// payloads, one after the other, go to `payloads`.
std::vector<std::uint8_t> WithoutSegments(const std::vector<std::uint8_t>& jpeg, std::uint8_t marker,
                                          std::vector<std::uint8_t>* payloads = nullptr);

// `image` turned as EXIF orientation `orientation` says.
JpegImage Turned(const JpegImage& image, int orientation);

}  // namespace gif2swf::test
