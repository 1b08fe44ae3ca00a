/*
 * Walks a PNG file's chunks once without decoding any pixel. ReadPngLayout checks the signature
 * and runs a Walk, which reads IHDR first, keeps the PLTE and tRNS chunks found before the image
 * data, and passes each later chunk to the animation checks. Those checks share the Walk's state:
 * acTL seen, the sequence counter, whether the IDAT run has begun or ended, and whether the last
 * fcTL still awaits data. A broken animation rule throws Ignore, which records a reason and leaves
 * a still picture; a file that cannot be shown at all throws InputError. FrameStream then turns
 * one frame's fdAT data into a PNG stream made of byte pieces.
 */
#include "gif2swf/PngChunks.h"

#include <libdeflate.h>

#include <cstring>

namespace gif2swf {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Largest value PNG allows for sizes, lengths, frame counts and plays: 2^31 - 1.
constexpr std::uint32_t kMax31 = 0x7FFFFFFF;

// Packs a four-letter chunk name into the same big-endian word that U32 reads from a chunk's type
// field, so types compare as integers; being constexpr it also serves as a switch case label.
constexpr std::uint32_t Tag(const char (&name)[5])
{
    return (std::uint32_t{static_cast<std::uint8_t>(name[0])} << 24)
        | (std::uint32_t{static_cast<std::uint8_t>(name[1])} << 16)
        | (std::uint32_t{static_cast<std::uint8_t>(name[2])} << 8) | std::uint32_t{static_cast<std::uint8_t>(name[3])};
}

// Big-endian read, the byte order of every PNG integer; the caller must ensure four readable
// bytes.
std::uint32_t U32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

// Appends v most significant byte first, the inverse of U32.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Both spans point into the file buffer, so the file must outlive every Chunk.
struct Chunk {
    std::uint32_t type = 0;
    ByteSpan data;
    ByteSpan whole;  // length, type, data, CRC
};

// The CRC covers the type and data but not the length field: it starts 4 bytes into the chunk and
// spans data + 4 bytes, and the stored CRC follows at offset 8 + length. For a 13-byte IHDR, 17
// bytes are checked against the word at offset 21.
bool CrcMatches(const Chunk& c)
{
    const std::uint32_t crc = static_cast<std::uint32_t>(libdeflate_crc32(0, c.whole.data() + 4, c.data.size() + 4));
    return crc == U32(c.whole.data() + 8 + c.data.size());
}

// The depths each colour type allows, as bits: 1 << depth.
bool DepthAllowed(std::uint8_t colourType, std::uint8_t depth)
{
    unsigned allowed = 0;
    switch (colourType) {
    case 0: allowed = (1u << 1) | (1u << 2) | (1u << 4) | (1u << 8) | (1u << 16); break;
    case 3: allowed = (1u << 1) | (1u << 2) | (1u << 4) | (1u << 8); break;
    case 2:
    case 4:
    case 6: allowed = (1u << 8) | (1u << 16); break;
    default: return false;
    }
    // The depth <= 16 test keeps the shift inside an unsigned. Example: colour type 3 at depth 16
    // is refused, as bit 16 is absent from its mask.
    return depth <= 16 && (allowed & (1u << depth)) != 0;
}

// IHDR data holds width at 0, height at 4, depth at 8, colour type at 9, compression at 10, filter
// at 11 and interlace at 12.
PngHeader ReadHeader(const Chunk& c)
{
    if (c.type != Tag("IHDR") || c.data.size() != 13)
        throw InputError("corrupt header (no IHDR chunk first)");
    if (!CrcMatches(c))
        throw InputError("corrupt header (CRC error)");
    const std::uint8_t* d = c.data.data();
    PngHeader h{U32(d), U32(d + 4), d[8], d[9], d[12]};
    if (h.width == 0 || h.height == 0 || h.width > kMax31 || h.height > kMax31)
        throw InputError("corrupt header (size " + std::to_string(h.width) + "\u00d7" + std::to_string(h.height) + ")");
    if (!DepthAllowed(h.colourType, h.depth))
        throw InputError("corrupt header (colour type " + std::to_string(h.colourType) + " at "
                         + std::to_string(h.depth) + " bits)");
    // Compression and filter must both be method 0, and interlace 0 (none) or 1 (Adam7).
    if (d[10] != 0 || d[11] != 0 || h.interlace > 1)
        throw InputError("corrupt header (unknown compression, filter or interlace method)");
    return h;
}

// Turns a type word back into its four characters for messages.
std::string Name(std::uint32_t type)
{
    return {static_cast<char>(type >> 24), static_cast<char>(type >> 16), static_cast<char>(type >> 8),
            static_cast<char>(type)};
}

// Known chunks that an empty one breaks: a writer that left them empty
// wrote nothing to trust.
bool MustHoldData(std::uint32_t type)
{
    for (const std::uint32_t t : {Tag("PLTE"), Tag("tRNS"), Tag("bKGD"), Tag("cHRM"), Tag("gAMA"), Tag("hIST"),
                                  Tag("iCCP"), Tag("sBIT"), Tag("sRGB"), Tag("pHYs"), Tag("tIME"), Tag("eXIf")})
        if (type == t)
            return true;
    return false;
}

// Reads the chunks in order; an animation rule broken throws Ignore, which
// sets the animation aside.
class Walk {
public:
    explicit Walk(ByteSpan file) : file_(file) {}
    PngLayout Run();

private:
    // Thrown only by the animation checks; Run catches it and stores its reason in
    // layout_.animationIgnored.
    struct Ignore {
        std::string why;
    };

    ByteSpan file_;
    // Reading starts after the signature, which ReadPngLayout has already checked.
    std::size_t pos_ = sizeof kSignature;
    PngLayout layout_;
    bool haveControl_ = false;  // acTL seen (before the image data)
    // Frame count from acTL, checked by FrameControl as frames arrive and by Finish at the end.
    std::uint32_t declaredFrames_ = 0;
    // The sequence number the next fcTL or fdAT must carry; both kinds share this one counter,
    // starting at 0.
    std::uint32_t nextSequence_ = 0;
    // True from the first IDAT until the next chunk of another type, which sets idatDone_; an IDAT
    // after that is out of place.
    bool inIdat_ = false;
    bool idatDone_ = false;
    // Set by each fcTL and cleared by the data it needs: the IDAT run for the default image, or an
    // fdAT.
    bool frameNeedsData_ = false;

    bool NextChunk(Chunk& c);
    [[noreturn]] void Truncated() const;
    void Animation(const Chunk& c);
    void Control(const Chunk& c);
    void FrameControl(const Chunk& c);
    void FrameData(const Chunk& c);
    void Sequence(const Chunk& c);
    void Finish();
};

// Picks the message by how far the walk got: no header, before or inside the IDAT run, or after it
// with the frame count so far. A cut chunk whose type field is still whole is checked for IDAT, so
// a cut inside the first IDAT counts as image data.
[[noreturn]] void Walk::Truncated() const
{
    if (layout_.header.width == 0)
        throw InputError("truncated before the image header");
    const std::size_t left = file_.size() - pos_;
    const bool inIdat = inIdat_ || (left >= 8 && U32(file_.data() + pos_ + 4) == Tag("IDAT"));
    if (!idatDone_)
        throw InputError(inIdat ? "truncated in the image data" : "truncated before the image data");
    throw InputError("truncated in frame " + std::to_string(layout_.frames.size()));
}

// False at the end of the file; throws when a chunk is cut short.
bool Walk::NextChunk(Chunk& c)
{
    const std::size_t left = file_.size() - pos_;
    if (left == 0)
        return false;
    // 12 bytes are the length, type and CRC fields every chunk has, even with empty data.
    if (left < 12)
        Truncated();
    const std::uint32_t length = U32(file_.data() + pos_);
    if (length > kMax31)
        throw InputError(idatDone_ ? "corrupt chunk length in frame " + std::to_string(layout_.frames.size())
                                   : "corrupt chunk length");
    // Written as left - 12 < length so no sum can wrap; e.g. 20 bytes left with length 10 gives 8
    // < 10, a cut chunk.
    if (left - 12 < length)
        Truncated();
    c.type = U32(file_.data() + pos_ + 4);
    c.data = file_.subspan(pos_ + 8, length);
    c.whole = file_.subspan(pos_, std::size_t{length} + 12);
    // pos_ now points at the next chunk's length field.
    pos_ += std::size_t{length} + 12;
    return true;
}

void Walk::Sequence(const Chunk& c)
{
    // Callers have checked that the data holds at least these 4 bytes.
    const std::uint32_t n = U32(c.data.data());
    if (n != nextSequence_)
        throw Ignore{"sequence number " + std::to_string(n) + " where " + std::to_string(nextSequence_) + " was due"};
    ++nextSequence_;
}

// acTL must come once, before any IDAT, with 8 bytes: frame count, then play count.
void Walk::Control(const Chunk& c)
{
    if (inIdat_ || idatDone_)
        throw Ignore{"acTL after the image data"};
    if (haveControl_)
        throw Ignore{"more than one acTL"};
    if (c.data.size() != 8 || !CrcMatches(c))
        throw Ignore{"corrupt acTL"};
    declaredFrames_ = U32(c.data.data());
    layout_.plays = U32(c.data.data() + 4);
    if (declaredFrames_ == 0 || declaredFrames_ > kMax31 || layout_.plays > kMax31)
        throw Ignore{"acTL out of range"};
    haveControl_ = true;
}

// fcTL data: sequence at 0, width 4, height 8, x 12, y 16, delay numerator 20 and denominator 22,
// dispose 24, blend 25.
void Walk::FrameControl(const Chunk& c)
{
    if (c.data.size() != 26 || !CrcMatches(c))
        throw Ignore{"corrupt fcTL"};
    // A second fcTL while the previous frame still has no data breaks the rule that each frame has
    // data.
    if (frameNeedsData_)
        throw Ignore{"fcTL of a frame without data"};
    Sequence(c);
    const std::uint8_t* d = c.data.data();
    // 64-bit so x + w cannot wrap: in 32 bits, x = 0xFFFFFFFF with w = 2 would sum to 1 and pass
    // the canvas check.
    const std::uint64_t w = U32(d + 4), h = U32(d + 8), x = U32(d + 12), y = U32(d + 16);
    const PngHeader& head = layout_.header;
    if (w == 0 || h == 0 || x + w > head.width || y + h > head.height)
        throw Ignore{"frame " + std::to_string(layout_.frames.size() + 1) + " reaches outside the canvas"};
    if (d[24] > 2 || d[25] > 1)
        throw Ignore{"unknown dispose or blend operation"};
    PngFrame f;
    // The rect lies inside a canvas of at most 2^31 - 1 per side, so the casts to int keep their
    // values.
    f.rect = Rect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w), static_cast<int>(y + h)};
    const std::uint16_t den = U16(d + 22);
    // A denominator of 0 means hundredths.
    f.delay = Delay{U16(d + 20), den == 0 ? 100u : den};
    f.dispose = static_cast<Dispose>(d[24]);
    f.blend = static_cast<Blend>(d[25]);
    // An fcTL before any IDAT describes the default image, which must cover the whole canvas and
    // takes the IDAT run as its data.
    if (!idatDone_ && !inIdat_) {
        if (f.rect.x0 != 0 || f.rect.y0 != 0 || w != head.width || h != head.height)
            throw Ignore{"the default image's frame is not the whole canvas"};
        f.isDefaultImage = true;
    }
    // Without acTL, fcTLs are still collected, but Finish leaves animated false and Run then
    // clears them.
    if (layout_.frames.size() >= declaredFrames_ && haveControl_)
        throw Ignore{"more frames than acTL declares"};
    layout_.frames.push_back(std::move(f));
    frameNeedsData_ = true;
}

void Walk::FrameData(const Chunk& c)
{
    if (!idatDone_)
        throw Ignore{"fdAT before the end of the image data"};
    // With no fcTL pending, an fdAT still extends the last non-default frame, so one frame's data
    // may span several fdAT chunks; it is refused only with no frame yet or when the last frame is
    // the default image.
    if (!frameNeedsData_ && (layout_.frames.empty() || layout_.frames.back().isDefaultImage))
        throw Ignore{"fdAT without its fcTL"};
    if (c.data.size() < 4 || !CrcMatches(c))
        throw Ignore{"corrupt fdAT"};
    Sequence(c);
    // Past the 4-byte sequence number lies this frame's share of the zlib stream.
    layout_.frames.back().data.push_back(c.data.subspan(4));
    frameNeedsData_ = false;
}

void Walk::Animation(const Chunk& c)
{
    // Non-animation chunks pass through untouched; IDAT is refused once its run has ended.
    switch (c.type) {
    case Tag("acTL"): Control(c); break;
    case Tag("fcTL"): FrameControl(c); break;
    case Tag("fdAT"): FrameData(c); break;
    case Tag("IDAT"):
        if (idatDone_)
            throw Ignore{"IDAT after the animation frames"};
        break;
    default: break;
    }
}

// Acts only when an acTL was seen: the last frame must have data and the count must match, and
// only then is the layout marked animated.
void Walk::Finish()
{
    if (!haveControl_)
        return;
    if (frameNeedsData_)
        throw Ignore{"frame " + std::to_string(layout_.frames.size()) + " has no data"};
    if (layout_.frames.size() != declaredFrames_)
        throw Ignore{"acTL declares " + std::to_string(declaredFrames_) + " frames, the file has "
                     + std::to_string(layout_.frames.size())};
    layout_.animated = true;
}

PngLayout Walk::Run()
{
    Chunk c;
    if (!NextChunk(c))
        throw InputError("truncated before the image header");
    layout_.header = ReadHeader(c);
    CheckCanvasSize(layout_.header.width, layout_.header.height);
    // Once set, every animation check is skipped, while the palette, empty-chunk and truncation
    // checks still apply up to the end of the image data.
    bool ignoring = false;
    bool ended = false;
    while (!ended && NextChunk(c)) {
        const bool idat = c.type == Tag("IDAT");
        // Every IDAT of the run takes this branch; each one again marks the pending default frame
        // as having data.
        if (idat && !idatDone_) {
            inIdat_ = true;
            // Frame 1 when an fcTL came before: its data is this.
            frameNeedsData_ = false;
        } else if (inIdat_) {
            // The first non-IDAT chunk after the run closes it.
            inIdat_ = false;
            idatDone_ = true;
            // A still picture (or one whose animation is set aside) needs
            // nothing after its image data.
            if (!haveControl_ || ignoring)
                break;
        }
        // Kept whole because FrameStream copies them into each frame's stream, which is decoded
        // without CRC checks, so their CRC is checked here instead.
        if (!idatDone_ && !inIdat_ && (c.type == Tag("PLTE") || c.type == Tag("tRNS"))) {
            if (!CrcMatches(c))
                throw InputError("corrupt " + Name(c.type) + " chunk (CRC error)");
            layout_.paletteChunks.push_back(c.whole);
        }
        if (!idatDone_ && !inIdat_ && c.data.empty() && MustHoldData(c.type))
            throw InputError("corrupt " + Name(c.type) + " chunk (empty)");
        // IEND ends the walk; anything after it is never read.
        ended = c.type == Tag("IEND");
        if (ignoring || ended)
            continue;
        try {
            Animation(c);
        } catch (const Ignore& e) {
            layout_.animationIgnored = e.why;
            ignoring = true;
            // After the image data the default image needs nothing more, so reading stops; before
            // it, the walk goes on to reach the IDAT run.
            if (idatDone_)
                break;
        }
    }
    // Neither flag set means no IDAT came before IEND or the end of the file.
    if (!inIdat_ && !idatDone_)
        throw InputError("contains no image");
    if (!ignoring) {
        try {
            Finish();
        } catch (const Ignore& e) {
            layout_.animationIgnored = e.why;
        }
    }
    // A still picture, or one whose animation was set aside, keeps no frames here.
    if (!layout_.animated)
        layout_.frames.clear();
    return layout_;
}

}  // namespace

PngLayout ReadPngLayout(ByteSpan file)
{
    if (file.size() < sizeof kSignature || std::memcmp(file.data(), kSignature, sizeof kSignature) != 0)
        throw InputError("not a PNG file");
    return Walk(file).Run();
}

std::vector<ByteSpan> FrameStream(ByteSpan file, const PngLayout& layout, const PngFrame& frame,
                                  std::vector<std::uint8_t>& made)
{
    if (frame.isDefaultImage)
        return {file};
    // Made bytes first, then the pieces that point into them: `made` must
    // not move once a piece points into it.
    made.clear();
    // Reserves the exact size (signature, a 25-byte IHDR chunk, 12 bytes of length, type and CRC
    // per data piece, a 12-byte IEND) so no insert below reallocates.
    made.reserve(sizeof kSignature + 25 + 12 * frame.data.size() + 12);
    made.insert(made.end(), kSignature, kSignature + sizeof kSignature);
    const PngHeader& h = layout.header;
    PutU32(made, 13);
    PutU32(made, Tag("IHDR"));
    PutU32(made, static_cast<std::uint32_t>(frame.rect.Width()));
    PutU32(made, static_cast<std::uint32_t>(frame.rect.Height()));
    // Depth, colour type, compression 0, filter 0 and interlace come from the file's header; only
    // the size is the frame's.
    made.insert(made.end(), {h.depth, h.colourType, 0, 0, h.interlace});
    PutU32(made, 0);
    const std::size_t headEnd = made.size();
    // Each data piece gets 12 made bytes: its length and the IDAT type, then a zero CRC; the data
    // itself stays in the file.
    for (const ByteSpan& data : frame.data) {
        PutU32(made, static_cast<std::uint32_t>(data.size()));
        PutU32(made, Tag("IDAT"));
        PutU32(made, 0);
    }
    const std::size_t endChunk = made.size();
    PutU32(made, 0);
    PutU32(made, Tag("IEND"));
    PutU32(made, 0);

    // Order: signature and IHDR, the file's palette chunks, then per piece its 8-byte head, the
    // file's bytes and its 4-byte CRC, then IEND. Two data pieces and one PLTE give 1 + 1 + 6 + 1
    // = 9 spans.
    std::vector<ByteSpan> pieces{ByteSpan(made.data(), headEnd)};
    pieces.insert(pieces.end(), layout.paletteChunks.begin(), layout.paletteChunks.end());
    for (std::size_t i = 0; i < frame.data.size(); ++i) {
        const std::uint8_t* head = made.data() + headEnd + 12 * i;
        pieces.emplace_back(head, 8);
        pieces.push_back(frame.data[i]);
        pieces.emplace_back(head + 8, 4);
    }
    pieces.emplace_back(made.data() + endChunk, 12);
    return pieces;
}

}  // namespace gif2swf
