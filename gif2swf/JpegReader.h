#pragma once
// Reads a JPEG. A baseline, extended or progressive Huffman-coded JPEG of
// 8-bit greyscale or YCbCr goes into the movie as it is, byte for byte, for
// the players to decode, once a walk through its structure has found it
// whole (JpegStructure); what players cannot show but libjpeg-turbo reads
// (CMYK, YCCK, RGB, arithmetic coding, AC scans before the DC one) is
// decoded here and stored lossless.
// Either way the EXIF orientation turns the picture in the movie. What
// every decoder assumes is written in: the standard Huffman tables of a
// Motion-JPEG frame, the end marker of a file cut right after its last
// scan.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gif2swf/JpegStructure.h"
#include "gif2swf/JpegTiles.h"
#include "gif2swf/PictureReader.h"

namespace gif2swf {

// Files starting with a start-of-image marker and another marker.
extern const ReaderFormat kJpegFormat;

class JpegReader final : public PictureReader {
public:
    // `file` must outlive the reader and the pictures it hands over.
    explicit JpegReader(std::span<const std::uint8_t> file) : structure_(file) {}

    // Reads the segments before the image data. Throws InputError.
    void Open() override;
    // The size as seen, after the EXIF orientation.
    Size ProbeCanvas() override;
    // The one picture, after the rest of the file has been walked through.
    // Throws InputError.
    bool Next(Picture& picture) override;
    std::optional<std::uint32_t> Plays() const override { return std::nullopt; }
    const std::vector<std::string>& Warnings() const override { return structure_.Warnings(); }
    // Whether the picture goes into the movie as it is; after Next.
    bool KeepsAsIs() const;

private:
    std::span<const std::uint8_t> Repaired(std::span<const std::uint8_t> stream, bool leaveOutExif);

    JpegStructure structure_;
    bool done_ = false;
    std::vector<KeptJpeg> kept_;
    std::vector<JpegTile> tiles_;  // a picture too large for one bitmap
    std::vector<std::uint8_t> repaired_;
    std::unique_ptr<std::uint32_t[]> canvas_;
};

}  // namespace gif2swf
