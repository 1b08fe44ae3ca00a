#include "gif2swf/PictureReader.h"

#include "gif2swf/GifReader.h"
#include "gif2swf/PngReader.h"
#include "gif2swf/WebpReader.h"
#include "gif2swf/JpegReader.h"

namespace gif2swf {

namespace {

// The formats gif2swf reads, in the order their signatures are tried.
constexpr const ReaderFormat* kFormats[] = {
    &kGifFormat,
    &kPngFormat,
    &kWebpFormat,
    &kJpegFormat,
};

std::string NotReadReason(std::span<const ReaderFormat* const> formats)
{
    // While GIF is all there is, the message stays the one scripts know.
    if (formats.size() == 1)
        return std::string("not a ") + formats[0]->name + " file";
    std::string names;
    for (const ReaderFormat* f : formats)
        names += (names.empty() ? "" : ", ") + std::string(f->name);
    return "not a picture gif2swf reads (" + names + ")";
}

}  // namespace

std::span<const ReaderFormat* const> Formats() { return kFormats; }

std::unique_ptr<PictureReader> OpenPicture(std::span<const std::uint8_t> file,
                                           std::span<const ReaderFormat* const> formats)
{
    for (const ReaderFormat* format : formats) {
        if (!format->claims(file))
            continue;
        std::unique_ptr<PictureReader> reader = format->make(file);
        reader->Open();
        return reader;
    }
    throw InputError(NotReadReason(formats));
}

Size ProbeCanvasSize(std::span<const std::uint8_t> file) { return OpenPicture(file)->ProbeCanvas(); }

}  // namespace gif2swf
