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

// The stream as players get it: without its EXIF segments when the movie
// turns it (players that decode with a browser would turn it again), with
// the standard tables a Motion-JPEG frame leaves out before its first
// scan, and with the end marker a file cut right after its last scan
// lacks; as it is when none of that applies.
std::span<const std::uint8_t> JpegReader::Repaired(std::span<const std::uint8_t> stream, bool leaveOutExif)
{
    const std::vector<std::uint8_t> tables = structure_.StandardTablesSegment();
    const bool end = structure_.LacksEndMarker();
    if (!leaveOutExif && tables.empty() && !end)
        return stream;
    repaired_.clear();
    repaired_.reserve(stream.size() + tables.size() + 2);
    std::size_t from = 0;
    auto copyTo = [&](std::size_t to) {
        repaired_.insert(repaired_.end(), stream.begin() + static_cast<long>(from), stream.begin() + static_cast<long>(to));
    };
    if (leaveOutExif)
        for (const auto& [start, stop] : structure_.ExifSegments()) {
            copyTo(start);
            from = stop;
        }
    copyTo(structure_.FirstScan());
    repaired_.insert(repaired_.end(), tables.begin(), tables.end());
    from = structure_.FirstScan();
    copyTo(stream.size());
    if (end)
        repaired_.insert(repaired_.end(), {0xFF, 0xD9});
    return repaired_;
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
    const std::span<const std::uint8_t> read = structure_.ReadScans();
    const JpegFrame& frame = structure_.Frame();
    const std::span<const std::uint8_t> stream =
        Repaired(read, KeepsAsIs() && frame.orientation != Orientation::kAsStored);
    // Whether a file cut right after a scan lost more than its end marker
    // only a decode tells.
    if (structure_.LacksEndMarker() && !DecodesWhole(stream))
        throw InputError("truncated in the image data");
    picture = Picture{};
    picture.width = frame.width;
    picture.height = frame.height;
    picture.orientation = frame.orientation;
    if (KeepsAsIs()) {
        kept_.clear();
        if (IsTiled(frame.width, frame.height)) {
            tiles_ = CutJpegTiles(stream, frame.width, frame.height);
            for (const JpegTile& tile : tiles_)
                kept_.push_back(KeptJpeg{tile.bytes, tile.area, tile.shows});
        } else {
            kept_.push_back(KeptJpeg{stream, Rect{0, 0, frame.width, frame.height}, {}});
        }
        picture.kept = kept_;
        return true;
    }
    const std::size_t pixels = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
    canvas_.reset(new (std::nothrow) std::uint32_t[pixels]);
    if (!canvas_)
        throw std::bad_alloc();
    DecodeJpeg(stream, frame, canvas_.get());
    picture.canvas = canvas_.get();
    picture.changed = Rect{0, 0, frame.width, frame.height};
    return true;
}

}  // namespace gif2swf
