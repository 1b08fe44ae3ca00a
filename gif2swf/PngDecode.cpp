/*
 * Runs libpng over a stream given as a list of byte spans, so a made frame stream is never joined
 * into one buffer. DecodePng creates the read structures with a read callback that walks the spans
 * and an error callback that stores libpng's message and jumps back to the setjmp in Decode;
 * Source carries the read position and that message between them. Decode sets the transforms that
 * yield 32-bit ARGB rows, or reads palette images as indices and maps them itself. On failure
 * DecodePng turns the stored message and the end-of-data flag into InputError or bad_alloc.
 */
#include "gif2swf/PngDecode.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "gif2swf/Picture.h"

namespace gif2swf {

namespace {

using Pieces = std::span<const std::span<const std::uint8_t>>;

// What libpng reads from, and what it said when it gave up.
struct Source {
    Pieces pieces;
    // Read position: index of the current span and offset within it.
    std::size_t piece = 0;
    std::size_t offset = 0;
    // Set only when libpng asked for more bytes than the pieces hold; DecodePng then reports
    // truncation.
    bool hitEnd = false;
    // Filled by OnError; snprintf cuts a longer message to fit.
    char reason[160] = {};
};

// Copies n bytes, moving to the next span whenever one is used up; an empty span is passed over,
// as take is then 0.
void ReadFromPieces(png_structp png, png_bytep out, std::size_t n)
{
    auto* src = static_cast<Source*>(png_get_io_ptr(png));
    while (n > 0) {
        if (src->piece == src->pieces.size()) {
            src->hitEnd = true;
            // png_error does not return: it ends in OnError's longjmp.
            png_error(png, "the data ends too soon");
        }
        const auto& p = src->pieces[src->piece];
        const std::size_t take = std::min(n, p.size() - src->offset);
        std::memcpy(out, p.data() + src->offset, take);
        out += take;
        n -= take;
        src->offset += take;
        if (src->offset == p.size()) {
            ++src->piece;
            src->offset = 0;
        }
    }
}

// libpng requires an error handler not to return; the longjmp lands at the setjmp in Decode, which
// then returns false.
void OnError(png_structp png, png_const_charp message)
{
    auto* src = static_cast<Source*>(png_get_error_ptr(png));
    std::snprintf(src->reason, sizeof src->reason, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are dropped, so a decodable stream never fails on them.
void OnWarning(png_structp, png_const_charp) {}

// Index -> colour: PLTE with tRNS's alphas; indices beyond the palette
// are opaque black, as libpng expands them (and browsers show them).
int PaletteTable(png_structp png, png_infop info, std::uint32_t* table)
{
    // Entries past the palette's count stay opaque black.
    std::fill_n(table, 256, 0xFF000000u);
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    for (int i = 0; i < count && i < 256; ++i) {
        // tRNS may list fewer alphas than the palette has entries; the remaining entries are
        // opaque.
        const std::uint32_t a = i < alphaCount ? alphas[i] : 255;
        table[i] = (a << 24) | (std::uint32_t{colours[i].red} << 16) | (std::uint32_t{colours[i].green} << 8)
            | colours[i].blue;
    }
    // The count lets Decode tell which indices lie past the palette.
    return count;
}

std::uint32_t* RowOf(const PngTarget& t, int y) { return t.pixels + static_cast<std::size_t>(y) * t.stride; }

// Everything but palettes becomes 0xAARRGGBB words in libpng. Palette
// images are read as indices and mapped here, which tells whether an index
// lies beyond the palette.
bool Decode(png_structp png, png_infop info, const PngTarget& t, bool checkCrc, std::vector<std::uint8_t>& indices,
            bool* beyondPalette)
{
    // Each png_error in the calls below returns here with a nonzero value.
    if (setjmp(png_jmpbuf(png)))
        return false;
    // The pixel limit, checked before, is the only size limit.
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    if (!checkCrc)
        png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_read_info(png, info);
    // The target was sized from the layout, and a differing header would write past it.
    if (png_get_image_width(png, info) != static_cast<png_uint_32>(t.width)
        || png_get_image_height(png, info) != static_cast<png_uint_32>(t.height))
        png_error(png, "the header changed");
    const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    std::uint32_t table[256];
    int colours = 256;
    if (indexed) {
        colours = PaletteTable(png, info, table);
        // Sub-byte indices are unpacked to one byte each, so a row is width bytes.
        png_set_packing(png);
    } else {
        // Expansion brings low-depth grey to 8 bits and turns tRNS into alpha; strip_16 keeps each
        // sample's high byte; grey becomes RGB.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        // Builds 0xAARRGGBB words: little-endian memory holds them as B, G, R, A and big-endian as
        // A, R, G, B; the filler adds opaque alpha only where the image has none.
        if constexpr (std::endian::native == std::endian::little) {
            png_set_bgr(png);
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        } else {
            png_set_swap_alpha(png);
            png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
        }
    }
    // 7 for Adam7, else 1; libpng merges each pass into the row it is handed.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t width = static_cast<std::size_t>(t.width);
    // Guards the row writes below against a transform yielding another layout.
    if (png_get_rowbytes(png, info) != width * (indexed ? 1 : 4))
        png_error(png, "unexpected row size");
    if (!indexed) {
        // Rows go straight into the target, where libpng adds each pass's pixels to those already
        // there.
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < t.height; ++y)
                png_read_row(png, reinterpret_cast<png_bytep>(RowOf(t, y)), nullptr);
        return true;
    }
    // An interlaced picture's indices are complete only after the last pass.
    indices.resize(passes > 1 ? width * static_cast<std::size_t>(t.height) : width);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < t.height; ++y) {
            std::uint8_t* row = indices.data() + (passes > 1 ? static_cast<std::size_t>(y) * width : 0);
            png_read_row(png, row, nullptr);
            if (pass + 1 != passes)
                continue;
            std::uint32_t* out = RowOf(t, y);
            for (std::size_t x = 0; x < width; ++x) {
                // table has 256 entries, so any byte indexes it; indices past colours read opaque
                // black.
                out[x] = table[row[x]];
                if (row[x] >= colours)
                    *beyondPalette = true;
            }
        }
    return true;
}

}  // namespace

bool DecodePng(Pieces pieces, bool checkCrc, const PngTarget& target, const std::string& where)
{
    Source src;
    src.pieces = pieces;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Frees the libpng structures on every exit from DecodePng, throws included.
    struct Free {
        png_structp* png;
        png_infop* info;
        ~Free() { png_destroy_read_struct(png, info, nullptr); }
    } free{&png, &info};
    if (png == nullptr || info == nullptr)
        throw std::bad_alloc();
    png_set_read_fn(png, &src, ReadFromPieces);
    std::vector<std::uint8_t> indices;
    bool beyondPalette = false;
    if (!Decode(png, info, target, checkCrc, indices, &beyondPalette)) {
        if (src.hitEnd)
            throw InputError("truncated" + where);
        if (std::strstr(src.reason, "emory") != nullptr)  // libpng's "Out of memory", "out of memory"
            throw std::bad_alloc();
        // libpng names the chunk at fault: "bKGD: out of place". A frame's
        // data reaches libpng as IDAT chunks, whatever the file calls them.
        std::string reason = src.reason;
        std::string chunk = "IDAT";
        // Only a four-letter name followed by ": " at the start counts as a chunk; any other
        // message is kept whole and reported as image data.
        if (reason.size() > 6 && reason.compare(4, 2, ": ") == 0) {
            chunk = reason.substr(0, 4);
            reason.erase(0, 6);
        }
        if (chunk != "IDAT")
            throw InputError("corrupt " + chunk + " chunk" + where + " (" + reason + ")");
        throw InputError("corrupt image data" + where + " (" + reason + ")");
    }
    // True only when decoding succeeded and some index lay past the palette.
    return beyondPalette;
}

}  // namespace gif2swf
