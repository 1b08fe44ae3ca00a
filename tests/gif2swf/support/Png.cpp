/*
 * Decodes a PNG file into straight 0xAARRGGBB pixels. One pass over the chunks gathers the header,
 * the palette, the transparency and all IDAT data. zlib's uncompress then inflates the data in a
 * single call, and each row is unfiltered against the one above it and converted to pixels. An
 * undersized file, a chunk running past the end, an interlaced image, an inflate failure, a size
 * mismatch or a depth other than 8 outside palettes all give an empty image.
 */
#include "support/Png.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace gif2swf::test {

namespace {

std::uint32_t Be32(const std::uint8_t* p)
{
    // PNG stores lengths and header fields big-endian.
    return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

}  // namespace

PngImage ReadPng(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> f((std::istreambuf_iterator<char>(in)), {});
    PngImage img;
    // The 8-byte signature is skipped, not compared.
    if (f.size() < 8)
        return img;
    int depth = 0, type = 0;
    std::vector<std::uint8_t> idat;
    // Palette entries that PLTE does not set stay opaque black.
    std::vector<std::uint32_t> palette(256, 0xFF000000u);
    for (std::size_t p = 8; p + 8 <= f.size();) {
        const std::uint32_t len = Be32(&f[p]);
        const std::string kind(f.begin() + static_cast<long>(p + 4), f.begin() + static_cast<long>(p + 8));
        const std::uint8_t* d = &f[p + 8];
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC; the CRC is not
        // checked.
        if (p + 12 + len > f.size())
            return PngImage{};
        if (kind == "IHDR") {
            img.width = static_cast<int>(Be32(d));
            img.height = static_cast<int>(Be32(d + 4));
            depth = d[8];
            type = d[9];
            // d[12] is the interlace method; only 0 (none) is read.
            if (d[12] != 0)
                return PngImage{};
        } else if (kind == "PLTE") {
            for (std::uint32_t i = 0; i * 3 + 2 < len && i < 256; ++i)
                palette[i] = 0xFF000000u | (d[i * 3] << 16) | (d[i * 3 + 1] << 8) | d[i * 3 + 2];
        } else if (kind == "tRNS" && type == 3) {
            for (std::uint32_t i = 0; i < len && i < 256; ++i)
                palette[i] = (palette[i] & 0xFFFFFFu) | (static_cast<std::uint32_t>(d[i]) << 24);
        } else if (kind == "IDAT") {
            idat.insert(idat.end(), d, d + len);
        }
        p += 12 + len;
    }
    // Types 0 and 3 have one sample per pixel, 2 has three, 4 has two, and any other type is
    // counted as four.
    const int channels = type == 0 ? 1 : type == 2 ? 3 : type == 3 ? 1 : type == 4 ? 2 : 4;
    const std::size_t rowBits = static_cast<std::size_t>(img.width) * channels * depth;
    const std::size_t stride = (rowBits + 7) / 8;
    // Bytes per whole pixel, as the filters use it, and never less than 1. For example, 8-bit RGBA
    // gives 4 and a 4-bit palette gives 1.
    const std::size_t bpp = std::max<std::size_t>(1, static_cast<std::size_t>(channels * depth / 8));
    // Each row is preceded by one filter-type byte, hence stride + 1.
    std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(img.height));
    uLongf size = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &size, idat.data(), static_cast<uLong>(idat.size())) != Z_OK ||
        size != raw.size() || (depth != 8 && type != 3))
        return PngImage{};
    std::vector<std::uint8_t> prev(stride, 0), cur(stride);
    img.px.resize(static_cast<std::size_t>(img.width) * img.height);
    for (int y = 0; y < img.height; ++y) {
        const std::uint8_t* src = &raw[static_cast<std::size_t>(y) * (stride + 1)];
        const int filter = src[0];
        for (std::size_t i = 0; i < stride; ++i) {
            // a is the byte to the left, b the byte above and c the byte above-left. prev starts
            // as zeros, so the first row sees nothing above it.
            const int a = i >= bpp ? cur[i - bpp] : 0;
            const int b = prev[i];
            const int c = i >= bpp ? prev[i - bpp] : 0;
            int v = src[i + 1];
            switch (filter) {
            case 1: v += a; break;
            case 2: v += b; break;
            case 3: v += (a + b) / 2; break;
            case 4: {
                // Paeth picks whichever of a, b and c is nearest to a + b - c, with ties going to
                // a, then b.
                const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
                v += (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                break;
            }
            default: break;
            }
            // The cast wraps the sum modulo 256, as PNG filter arithmetic does.
            cur[i] = static_cast<std::uint8_t>(v);
        }
        for (int x = 0; x < img.width; ++x) {
            std::uint32_t c = 0;
            const std::uint8_t* q = &cur[static_cast<std::size_t>(x) * channels];
            switch (type) {
            case 0: c = 0xFF000000u | (q[0] * 0x010101u); break;
            case 2: c = 0xFF000000u | (q[0] << 16) | (q[1] << 8) | q[2]; break;
            case 4: c = (static_cast<std::uint32_t>(q[1]) << 24) | (q[0] * 0x010101u); break;
            case 6: c = (static_cast<std::uint32_t>(q[3]) << 24) | (q[0] << 16) | (q[1] << 8) | q[2]; break;
            case 3: {
                const std::size_t bit = static_cast<std::size_t>(x) * depth;
                // Indices are packed from the high bit down. For example, with depth 2 and x 5,
                // bit 10 is in byte 1, shifted right by 8 - 2 - 2 = 4.
                const int index = (cur[bit / 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1);
                c = palette[static_cast<std::size_t>(index)];
                break;
            }
            default: break;
            }
            img.px[static_cast<std::size_t>(y) * img.width + x] = c;
        }
        // The row just decoded becomes prev; cur is overwritten in full on the next row.
        prev.swap(cur);
    }
    return img;
}

}  // namespace gif2swf::test
