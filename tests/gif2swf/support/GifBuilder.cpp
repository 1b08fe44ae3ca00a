/*
 * Writes GIF files byte by byte for tests. The constructor writes the signature, the logical
 * screen descriptor and an optional global palette. Each chained call then appends one block to
 * out_ in call order, so the file's layout is exactly the order of the calls. Image encodes pixels
 * with uncompressed LZW split into 255-byte sub-blocks. Finish optionally adds the trailer and
 * returns the bytes.
 */
#include "support/GifBuilder.h"

#include <algorithm>

namespace gif2swf::test {

namespace {

// push_back rather than insert: GCC 12 warns falsely about vector::insert
// of short ranges at -O2.
void Append(std::vector<std::uint8_t>& out, std::initializer_list<int> bytes)
{
    // Each value is cut to its low byte, so callers can pass ints and shifted fields without
    // casting.
    for (int b : bytes)
        out.push_back(static_cast<std::uint8_t>(b));
}

template <typename It>
void AppendRange(std::vector<std::uint8_t>& out, It first, It last)
{
    for (; first != last; ++first)
        out.push_back(static_cast<std::uint8_t>(*first));
}

// Little-endian 16-bit value, as every GIF size and position field is stored.
void U16(std::vector<std::uint8_t>& out, int v)
{
    out.push_back(static_cast<std::uint8_t>(v & 255));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 255));
}

// Smallest bits ≥ 1 with 2^bits ≥ entries: 0, 1 or 2 entries give 1, 3 or 4 give 2, and 5 gives 3.
int SizeBits(std::size_t entries)
{
    int bits = 1;
    while ((std::size_t{1} << bits) < entries)
        ++bits;
    return bits;
}

void PutPalette(std::vector<std::uint8_t>& out, const std::vector<Rgb>& palette)
{
    // The table is padded with black up to the power of two that its size field can express; 3
    // colours, for example, are written as 4.
    const std::size_t n = std::size_t{1} << SizeBits(palette.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Rgb c = i < palette.size() ? palette[i] : Rgb{0, 0, 0};
        Append(out, {c.r, c.g, c.b});
    }
}

// LZW data without compression: a clear code before the table would grow a
// code wider, so every code has the starting width.
std::vector<std::uint8_t> Lzw(const std::vector<std::uint8_t>& pixels, int codeSize)
{
    // The clear code is 2^codeSize, end-of-information is the clear code + 1, and codes start one
    // bit wider than codeSize.
    const int clear = 1 << codeSize;
    const int width = codeSize + 1;
    // After a clear, each literal but the first adds a table entry. Allowing clear−2 literals
    // keeps the next entry below 2^width, so the code width never changes. For codeSize 2 (clear
    // 4, width 3) the codes run clear, p, p, clear, p, p and so on.
    const int perRun = (1 << codeSize) - 2;
    std::vector<std::uint8_t> bytes;
    std::uint32_t acc = 0;
    int bits = 0;
    // Packs codes least significant bit first into `acc` and moves out every full byte.
    auto put = [&](int code) {
        acc |= static_cast<std::uint32_t>(code) << bits;
        bits += width;
        while (bits >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(acc & 255));
            acc >>= 8;
            bits -= 8;
        }
    };
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // A clear comes before the first pixel and again every perRun pixels.
        if (i % static_cast<std::size_t>(perRun) == 0)
            put(clear);
        // The index is masked to codeSize bits, so it can never become the clear or end code. With
        // codeSize 2, index 5 is written as 1.
        put(pixels[i] & (clear - 1));
    }
    // End-of-information. Any leftover bits go out in one last byte whose high bits are zero.
    put(clear + 1);
    if (bits > 0)
        bytes.push_back(static_cast<std::uint8_t>(acc & 255));
    return bytes;
}

}  // namespace

// Each 0xRRGGBB value is split into its three bytes.
std::vector<Rgb> Palette(std::initializer_list<std::uint32_t> rgb)
{
    std::vector<Rgb> p;
    for (std::uint32_t c : rgb)
        p.push_back({static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                     static_cast<std::uint8_t>(c)});
    return p;
}

// The packed field sets the global-table flag (0x80), colour resolution 8 bits (0x70) and size
// bits−1. An empty palette writes 0: no global table.
GifBuilder::GifBuilder(int w, int h, std::vector<Rgb> globalPalette, bool gif89)
{
    const char* sig = gif89 ? "GIF89a" : "GIF87a";
    AppendRange(out_, sig, sig + 6);
    U16(out_, w);
    U16(out_, h);
    if (globalPalette.empty()) {
        out_.push_back(0);
    } else {
        globalSize_ = static_cast<int>(globalPalette.size());
        out_.push_back(static_cast<std::uint8_t>(0x80 | 0x70 | (SizeBits(globalPalette.size()) - 1)));
    }
    out_.push_back(0);  // background index
    out_.push_back(0);  // aspect
    if (!globalPalette.empty())
        PutPalette(out_, globalPalette);
}

// Graphic Control Extension: disposal goes in bits 2–4 and the transparency flag in bit 0, and a
// negative `transparent` means none. The delay is little-endian. The block is padded with zeros or
// cut to `length`, and `length` is also written as its size byte.
GifBuilder& GifBuilder::Control(int disposal, int delayCs, int transparent, int length)
{
    std::vector<std::uint8_t> block = {
        static_cast<std::uint8_t>((disposal << 2) | (transparent >= 0 ? 1 : 0)),
        static_cast<std::uint8_t>(delayCs & 255), static_cast<std::uint8_t>(delayCs >> 8),
        static_cast<std::uint8_t>(transparent >= 0 ? transparent : 0)};
    block.resize(static_cast<std::size_t>(length), 0);
    Append(out_, {0x21, 0xF9, static_cast<std::uint8_t>(length)});
    AppendRange(out_, block.begin(), block.end());
    out_.push_back(0);
    return *this;
}

// NETSCAPE2.0 application extension: one 3-byte sub-block of 1 followed by the loop field
// little-endian, then the terminator.
GifBuilder& GifBuilder::Loop(int field)
{
    const char* id = "NETSCAPE2.0";
    Append(out_, {0x21, 0xFF, 11});
    AppendRange(out_, id, id + 11);
    Append(out_, {3, 1, static_cast<std::uint8_t>(field & 255),
                             static_cast<std::uint8_t>(field >> 8), 0});
    return *this;
}

// The text goes in one sub-block sized by its byte count, then the terminator.
GifBuilder& GifBuilder::Comment(const std::string& text)
{
    Append(out_, {0x21, 0xFE, static_cast<std::uint8_t>(text.size())});
    AppendRange(out_, text.begin(), text.end());
    out_.push_back(0);
    return *this;
}

// Introducer, label and an immediate terminator: an extension with no data sub-blocks.
GifBuilder& GifBuilder::EmptyExtension(std::uint8_t label)
{
    Append(out_, {0x21, label, 0});
    return *this;
}

// Image descriptor: 0x40 marks interlacing, and 0x80 with size bits−1 marks a local palette
// written right after.
GifBuilder& GifBuilder::Image(int x, int y, int w, int h, const std::vector<std::uint8_t>& indices,
                              std::vector<Rgb> localPalette, bool interlaced, int codeSize)
{
    out_.push_back(0x2C);
    U16(out_, x);
    U16(out_, y);
    U16(out_, w);
    U16(out_, h);
    std::uint8_t flags = interlaced ? 0x40 : 0;
    if (!localPalette.empty())
        flags |= static_cast<std::uint8_t>(0x80 | (SizeBits(localPalette.size()) - 1));
    out_.push_back(flags);
    if (!localPalette.empty())
        PutPalette(out_, localPalette);
    // A codeSize of 0 means it is derived from the local palette, else the global size, and never
    // below 2. A 2-colour palette gives max(2, 1) = 2.
    if (codeSize == 0) {
        const std::size_t entries = !localPalette.empty() ? localPalette.size()
                                                          : static_cast<std::size_t>(globalSize_);
        codeSize = std::max(2, SizeBits(entries));
    }
    // Rows go out in the order the file stores them.
    std::vector<std::uint8_t> stored;
    if (interlaced) {
        // The four interlace passes store rows 0, 8, …; 4, 12, …; 2, 6, …; 1, 3, …. For h = 5 the
        // order is 0, 4, 2, 1, 3.
        const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        for (int p = 0; p < 4; ++p)
            for (int r = start[p]; r < h; r += step[p])
                AppendRange(stored, indices.begin() + r * w, indices.begin() + (r + 1) * w);
    } else {
        stored = indices;
    }
    out_.push_back(static_cast<std::uint8_t>(codeSize));
    const std::vector<std::uint8_t> data = Lzw(stored, codeSize);
    // Data goes out in sub-blocks of at most 255 bytes, each led by its length, and the zero
    // pushed after the loop ends the image data.
    for (std::size_t i = 0; i < data.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - i);
        out_.push_back(static_cast<std::uint8_t>(n));
        AppendRange(out_, data.begin() + static_cast<long>(i),
                    data.begin() + static_cast<long>(i + n));
    }
    out_.push_back(0);
    return *this;
}

// Appends bytes verbatim, for blocks the other methods cannot form.
GifBuilder& GifBuilder::Raw(const std::vector<std::uint8_t>& bytes)
{
    AppendRange(out_, bytes.begin(), bytes.end());
    return *this;
}

// The trailer 0x3B is left off when `trailer` is false. out_ is returned by value, so the builder
// keeps its own bytes.
std::vector<std::uint8_t> GifBuilder::Finish(bool trailer)
{
    if (trailer)
        out_.push_back(0x3B);
    return out_;
}

}  // namespace gif2swf::test
