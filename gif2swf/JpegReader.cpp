#include "gif2swf/JpegReader.h"

#include <new>
#include <string>

#include "gif2swf/JpegDecoder.h"
#include "gif2swf/JpegTiles.h"

namespace gif2swf {

namespace {

bool ClaimsJpeg(std::span<const std::uint8_t> file)
{
    return file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF;
}

std::unique_ptr<PictureReader> MakeJpegReader(std::span<const std::uint8_t> file)
{
    return std::make_unique<JpegReader>(file);
}

}  // namespace

const ReaderFormat kJpegFormat{"JPEG", ClaimsJpeg, MakeJpegReader};

void JpegReader::Open() { structure_.ReadHeader(); }

// Players that decode with a browser turn a picture by its EXIF
// orientation themselves; the movie's matrix turns it already.
std::span<const std::uint8_t> JpegReader::LeaveOutExif(std::span<const std::uint8_t> stream)
{
    withoutExif_.clear();
    withoutExif_.reserve(stream.size());
    std::size_t from = 0;
    for (const auto& [start, end] : structure_.ExifSegments()) {
        withoutExif_.insert(withoutExif_.end(), stream.begin() + static_cast<long>(from),
                            stream.begin() + static_cast<long>(start));
        from = end;
    }
    withoutExif_.insert(withoutExif_.end(), stream.begin() + static_cast<long>(from), stream.end());
    return withoutExif_;
}

bool JpegReader::KeepsAsIs() const
{
    const JpegFrame& f = structure_.Frame();
    return !f.arithmetic && !f.acBeforeDc
        && (f.colours == JpegColours::kGrey || (f.colours == JpegColours::kYCbCr && f.agreed));
}

Size JpegReader::ProbeCanvas()
{
    const JpegFrame& frame = structure_.Frame();
    Picture p;
    p.width = frame.width;
    p.height = frame.height;
    p.orientation = frame.orientation;
    return p.Shown();
}

bool JpegReader::Next(Picture& picture)
{
    if (done_)
        return false;
    done_ = true;
    const std::span<const std::uint8_t> stream = structure_.ReadScans();
    const JpegFrame& frame = structure_.Frame();
    picture = Picture{};
    picture.width = frame.width;
    picture.height = frame.height;
    picture.orientation = frame.orientation;
    if (KeepsAsIs()) {
        const std::span<const std::uint8_t> kept =
            picture.orientation == Orientation::kAsStored ? stream : LeaveOutExif(stream);
        kept_.clear();
        if (IsTiled(frame.width, frame.height)) {
            tiles_ = CutJpegTiles(kept, frame.width, frame.height);
            for (const JpegTile& tile : tiles_)
                kept_.push_back(KeptJpeg{tile.bytes, tile.area, tile.shows});
        } else {
            kept_.push_back(KeptJpeg{kept, Rect{0, 0, frame.width, frame.height}, {}});
        }
        picture.kept = kept_;
        return true;
    }
    const std::size_t pixels = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
    canvas_.reset(new (std::nothrow) std::uint32_t[pixels]);
    if (!canvas_)
        throw InputError("out of memory for a canvas of " + std::to_string(frame.width) + "\u00d7"
                         + std::to_string(frame.height) + " pixels");
    DecodeJpeg(stream, frame, canvas_.get());
    picture.canvas = canvas_.get();
    picture.changed = Rect{0, 0, frame.width, frame.height};
    return true;
}

}  // namespace gif2swf
