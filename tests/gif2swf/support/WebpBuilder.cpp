/*
 * Assembles WebP files in memory for tests: libwebp encodes the pixels losslessly into a VP8L
 * chunk, and the RIFF container, VP8X, ANIM and ANMF chunks are laid out byte by byte. A builder
 * collects ANMF frame chunks as Frame is called, and Finish prepends the canvas and animation
 * header chunks before wrapping everything in RIFF. Finish does not change the builder's state.
 */
#include "support/WebpBuilder.h"

#include <webp/encode.h>

#include <stdexcept>

namespace gif2swf::test {

namespace {

// Little-endian, low byte first: Put(v = 0x123456, 3) appends 56 34 12.
void Put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The VP8L chunk of `argb`, through libwebp's lossless encoder.
std::vector<std::uint8_t> Lossless(int w, int h, const std::vector<std::uint32_t>& argb)
{
    if (argb.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
        throw std::invalid_argument("pixel count");
    std::vector<std::uint8_t> rgba;
    // Reorders each 0xAARRGGBB word into R, G, B, A bytes, the order the encoder reads.
    for (std::uint32_t c : argb)
        for (int shift : {16, 8, 0, 24})
            rgba.push_back(static_cast<std::uint8_t>(c >> shift));
    std::uint8_t* encoded = nullptr;
    // The stride is w * 4 because the pixels are packed RGBA bytes.
    const std::size_t size = WebPEncodeLosslessRGBA(rgba.data(), w, h, w * 4, &encoded);
    if (size == 0)
        throw std::runtime_error("WebPEncodeLosslessRGBA failed");
    // Skip the encoder's own RIFF header: its one chunk is what we want.
    std::vector<std::uint8_t> chunk(encoded + 12, encoded + size);
    // The encoder allocated the output, so it is released with libwebp's own free.
    WebPFree(encoded);
    return chunk;
}

}  // namespace

std::vector<std::uint8_t> Chunk(const std::string& fourcc, const std::vector<std::uint8_t>& payload)
{
    std::vector<std::uint8_t> out(fourcc.begin(), fourcc.end());
    Put(out, static_cast<std::uint32_t>(payload.size()), 4);
    out.insert(out.end(), payload.begin(), payload.end());
    // The size field keeps the unpadded length while the payload is padded to an even byte count.
    if (payload.size() % 2 != 0)
        out.push_back(0);
    return out;
}

std::vector<std::uint8_t> Riff(const std::vector<std::uint8_t>& chunks)
{
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    // The RIFF size counts the "WEBP" tag as well as the chunks.
    Put(out, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    out.insert(out.end(), {'W', 'E', 'B', 'P'});
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

WebpBuilder::WebpBuilder(int w, int h, std::uint32_t loopCount, std::uint32_t background)
    : width_(w), height_(h), loopCount_(loopCount), background_(background)
{}

WebpBuilder& WebpBuilder::Frame(int x, int y, int w, int h, const std::vector<std::uint32_t>& argb, int durationMs,
                                bool blend, bool disposeToBackground)
{
    std::vector<std::uint8_t> p;
    // Frame offsets are stored halved, so odd values lose their low bit.
    Put(p, static_cast<std::uint32_t>(x / 2), 3);
    Put(p, static_cast<std::uint32_t>(y / 2), 3);
    // Width, height and duration are 24-bit fields; width and height are stored minus one.
    Put(p, static_cast<std::uint32_t>(w - 1), 3);
    Put(p, static_cast<std::uint32_t>(h - 1), 3);
    Put(p, static_cast<std::uint32_t>(durationMs), 3);
    // Bit 1 set means no blending; bit 0 set means dispose to background.
    p.push_back(static_cast<std::uint8_t>((blend ? 0 : 2) | (disposeToBackground ? 1 : 0)));
    const std::vector<std::uint8_t> image = Lossless(w, h, argb);
    p.insert(p.end(), image.begin(), image.end());
    const std::vector<std::uint8_t> chunk = Chunk("ANMF", p);
    frames_.insert(frames_.end(), chunk.begin(), chunk.end());
    return *this;
}

std::vector<std::uint8_t> WebpBuilder::Finish() const
{
    // Three reserved bytes follow the flags byte.
    std::vector<std::uint8_t> vp8x = {0x12, 0, 0, 0};  // animation and alpha
    Put(vp8x, static_cast<std::uint32_t>(width_ - 1), 3);
    Put(vp8x, static_cast<std::uint32_t>(height_ - 1), 3);
    std::vector<std::uint8_t> anim;
    // Stored as B, G, R, A.
    Put(anim, background_, 4);
    // Example: the default background 0xFFFF0000 is written as 00 00 FF FF.
    Put(anim, loopCount_, 2);
    // The chunk order is VP8X, then ANIM, then the frames in the order they were added.
    std::vector<std::uint8_t> chunks = Chunk("VP8X", vp8x);
    const std::vector<std::uint8_t> animChunk = Chunk("ANIM", anim);
    chunks.insert(chunks.end(), animChunk.begin(), animChunk.end());
    chunks.insert(chunks.end(), frames_.begin(), frames_.end());
    return Riff(chunks);
}

std::vector<std::uint8_t> WebpBuilder::Still(int w, int h, const std::vector<std::uint32_t>& argb)
{
    return Riff(Lossless(w, h, argb));
}

}  // namespace gif2swf::test
