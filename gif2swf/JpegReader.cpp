#include "gif2swf/JpegReader.h"

#include <new>
#include <string>

#include "gif2swf/JpegDecoder.h"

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

void JpegReader::Open() { frame_ = structure_.ReadHeader(); }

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
    return !frame_.arithmetic
        && (frame_.colours == JpegColours::kGrey || (frame_.colours == JpegColours::kYCbCr && frame_.agreed));
}

Size JpegReader::ProbeCanvas()
{
    Picture p;
    p.width = frame_.width;
    p.height = frame_.height;
    p.orientation = frame_.orientation;
    return p.Shown();
}

bool JpegReader::Next(Picture& picture)
{
    if (done_)
        return false;
    done_ = true;
    const std::span<const std::uint8_t> stream = structure_.ReadScans();
    picture = Picture{};
    picture.width = frame_.width;
    picture.height = frame_.height;
    picture.orientation = frame_.orientation;
    if (KeepsAsIs()) {
        kept_ = KeptJpeg{stream, Rect{0, 0, frame_.width, frame_.height}};
        if (picture.orientation != Orientation::kAsStored)
            kept_.bytes = LeaveOutExif(stream);
        picture.kept = {&kept_, 1};
        return true;
    }
    const std::size_t pixels = static_cast<std::size_t>(frame_.width) * static_cast<std::size_t>(frame_.height);
    canvas_.reset(new (std::nothrow) std::uint32_t[pixels]);
    if (!canvas_)
        throw InputError("out of memory for a canvas of " + std::to_string(frame_.width) + "\u00d7"
                         + std::to_string(frame_.height) + " pixels");
    DecodeJpeg(stream, frame_, canvas_.get());
    picture.canvas = canvas_.get();
    picture.changed = Rect{0, 0, frame_.width, frame_.height};
    return true;
}

}  // namespace gif2swf
