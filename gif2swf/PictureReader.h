#pragma once
// One reader per input format behind one interface, chosen by the file's
// first bytes (its signature), never by its name. A new format is a reader
// file that defines its ReaderFormat, and one line in Readers.cpp.
//
// How the formats still to come fit:
// - PNG, APNG and WebP readers composite like GifReader and hand over
//   straight-alpha ARGB canvases with exact delays (APNG's num/den, WebP's
//   milliseconds); Plays() gives APNG's num_plays and WebP's loop count.
// - A JPEG reader keeps the file's bytes instead of decoding them (see
//   Picture); its ProbeCanvas() gives the size after the EXIF rotation.
// - Where each input's pictures go (position, scale) is the movie
//   builder's per-input Placement, chosen by the converter from the probed
//   canvases; readers never place anything.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gif2swf/Picture.h"

namespace gif2swf {

class PictureReader {
public:
    virtual ~PictureReader() = default;
    // Reads the header. A canvas over the pixel limit is refused here,
    // before any pixel is decoded. Throws InputError.
    virtual void Open() = 0;
    // The canvas size, read without decoding pixels; after Open, in place
    // of Next. Throws InputError.
    virtual Size ProbeCanvas() = 0;
    // The next picture; false after the last one. Throws InputError.
    virtual bool Next(Picture& picture) = 0;
    // How many times the file asks to be played in all, 0 = forever;
    // nullopt when it says nothing. Known once Next has returned false.
    virtual std::optional<std::uint32_t> Plays() const = 0;
    // Repairs made while reading ("no trailer at the end of the file").
    virtual const std::vector<std::string>& Warnings() const = 0;
};

struct ReaderFormat {
    const char* name;  // as messages name it: "GIF"
    // Whether `file` starts with this format's signature.
    bool (*claims)(std::span<const std::uint8_t> file);
    // A reader of `file`, which must outlive it.
    std::unique_ptr<PictureReader> (*make)(std::span<const std::uint8_t> file);
};

// Every format gif2swf reads, in the order their signatures are tried.
std::span<const ReaderFormat* const> Formats();

// The reader for `file` among `formats`, opened. Throws InputError: the
// reader's own, or for a file no format claims "not a GIF file" while GIF
// is the only format, else "not a picture gif2swf reads (GIF, ...)".
std::unique_ptr<PictureReader> OpenPicture(std::span<const std::uint8_t> file,
                                           std::span<const ReaderFormat* const> formats = Formats());

// The canvas `file` would get, read without decoding. Throws InputError.
Size ProbeCanvasSize(std::span<const std::uint8_t> file);

}  // namespace gif2swf
