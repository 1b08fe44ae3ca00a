/*
 * Reads and writes JPEGs in memory through libjpeg, and edits and turns them for tests. ReadJpeg
 * sends libjpeg's fatal errors through a Trap, so a file that does not decode comes back as an
 * empty image carrying libjpeg's message, and the process keeps running. WriteJpeg keeps libjpeg's
 * default handler. WithoutExif and WithoutSegments share one walk over the marker segments ahead
 * of the first scan. Turned moves pixels as an EXIF orientation says, so a test can compare a
 * decoded image with its expected turned form.
 */
#include "support/Jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace gif2swf::test {

namespace {

// manager must stay the first member: cinfo->err points at it, and Fail casts that pointer back to
// the whole Trap.
struct Trap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Takes the place of error_exit, which by default ends the process. It formats libjpeg's message
// into the Trap, then jumps back to the setjmp in Decode.
[[noreturn]] void Fail(j_common_ptr cinfo)
{
    Trap* trap = reinterpret_cast<Trap*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, trap->message);
    std::longjmp(trap->jump, 1);
}

// Drops warnings and trace messages instead of printing them to standard error.
void Quiet(j_common_ptr) {}

// Must run before jpeg_create_decompress, which needs cinfo.err to be set already.
void Setup(Trap& trap, jpeg_common_struct& cinfo)
{
    cinfo.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = Fail;
    trap.manager.output_message = Quiet;
}

// Returns false after any libjpeg error, with the message left in trap. setjmp sits in this frame,
// which stays live through every libjpeg call below, so the jump always lands in a live frame. An
// error raised by jpeg_create_decompress is caught here as well.
bool Decode(jpeg_decompress_struct& cinfo, Trap& trap, const std::vector<std::uint8_t>& jpeg, JpegImage& image)
{
    if (setjmp(trap.jump) != 0)
        return false;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Has libjpeg convert any colour space, greyscale included, to three samples per pixel, which
    // the loop below packs.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(cinfo.output_width) * 3);
    // Sized only after jpeg_start_decompress, which is where output_width and output_height become
    // known.
    image.px.resize(static_cast<std::size_t>(cinfo.output_width) * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        // output_scanline is the index of the row the next jpeg_read_scanlines returns, so out
        // points at that row.
        std::uint32_t* out = image.px.data() + static_cast<std::size_t>(cinfo.output_scanline) * cinfo.output_width;
        JSAMPROW p = row.data();
        jpeg_read_scanlines(&cinfo, &p, 1);
        // Packs each RGB triple as opaque 0xFFRRGGBB; for example (0x12, 0x34, 0x56) becomes
        // 0xFF123456.
        for (JDIMENSION x = 0; x < cinfo.output_width; ++x)
            out[x] = 0xFF000000u | static_cast<std::uint32_t>(row[3 * x] << 16 | row[3 * x + 1] << 8 | row[3 * x + 2]);
    }
    image.width = static_cast<int>(cinfo.output_width);
    image.height = static_cast<int>(cinfo.output_height);
    jpeg_finish_decompress(&cinfo);
    return true;
}

std::vector<std::uint8_t> ExifSegment(int orientation)
{
    // "Exif\0\0", a little-endian TIFF header and IFD0 with one SHORT.
    return {'E', 'x',  'i',  'f', 0,
            0,   'I',  'I',  42,  0,
            8,   0,    0,    0,   1,
            0,   0x12, 0x01, 3,   0,
            1,   0,    0,    0,   static_cast<std::uint8_t>(orientation),
            0,   0,    0,    0,   0,
            0,   0};
}

}  // namespace

JpegImage ReadJpeg(const std::vector<std::uint8_t>& jpeg)
{
    JpegImage image;
    jpeg_decompress_struct cinfo{};
    Trap trap{};
    // jpeg_decompress_struct starts with the common fields, so it can be passed to Setup as a
    // jpeg_common_struct.
    Setup(trap, *reinterpret_cast<jpeg_common_struct*>(&cinfo));
    if (!Decode(cinfo, trap, jpeg, image))
        image = JpegImage{0, 0, {}, trap.message};
    // Runs whether the decode succeeded or failed, so whatever libjpeg allocated before an error
    // is released too.
    jpeg_destroy_decompress(&cinfo);
    return image;
}

// Takes pixels as 0x..RRGGBB and ignores the top byte. jpeg_mem_dest has libjpeg allocate the
// output buffer, which is copied into a vector and then freed.
std::vector<std::uint8_t> WriteJpeg(int width, int height, const std::vector<std::uint32_t>& px,
                                    const JpegOptions& options)
{
    // Writing what the test gives cannot fail but for memory: libjpeg's own
    // error handler (it exits) is enough.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space and component count are set
    // first. Quality, progression and arithmetic coding then override the defaults.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    if (options.progressive)
        jpeg_simple_progression(&cinfo);
    cinfo.arith_code = options.arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    // libjpeg accepts extra markers only between jpeg_start_compress and the first scanline, which
    // is why the EXIF segment is written here.
    if (options.orientation != 0) {
        const std::vector<std::uint8_t> exif = ExifSegment(options.orientation);
        // JPEG_APP0 + 1 is APP1 (0xE1), the marker WithoutExif matches.
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    }
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::uint32_t* in =
            px.data() + static_cast<std::size_t>(cinfo.next_scanline) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            // The shift and the cast together keep the matching byte of each pixel.
            row[3 * static_cast<std::size_t>(x)] = static_cast<JSAMPLE>(in[x] >> 16);
            row[3 * static_cast<std::size_t>(x) + 1] = static_cast<JSAMPLE>(in[x] >> 8);
            row[3 * static_cast<std::size_t>(x) + 2] = static_cast<JSAMPLE>(in[x]);
        }
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

namespace {

// The file without the segments before its first scan that `drop` picks
// (by marker and payload); their payloads go to `dropped`.
template <typename Drop>
std::vector<std::uint8_t> Dropping(const std::vector<std::uint8_t>& jpeg, const Drop& drop,
                                   std::vector<std::uint8_t>* dropped = nullptr)
{
    // Keeps the two SOI bytes unchanged.
    std::vector<std::uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
    std::size_t pos = 2;
    // The walk stops at SOS (0xDA), at a byte other than 0xFF, or when fewer than four bytes
    // remain. Everything from that point on, entropy-coded data included, is copied unchanged.
    while (pos + 4 <= jpeg.size() && jpeg[pos] == 0xFF && jpeg[pos + 1] != 0xDA) {
        // The big-endian length counts its own two bytes but not the marker. For example, FF E1 00
        // 10 at pos 2 gives end 20 and a payload size of 12.
        const std::size_t end = pos + 2 + (jpeg[pos + 2] << 8 | jpeg[pos + 3]);
        const auto payload = jpeg.begin() + static_cast<long>(pos) + 4;
        if (!drop(jpeg[pos + 1], payload, end - pos - 4))
            out.insert(out.end(), jpeg.begin() + static_cast<long>(pos), jpeg.begin() + static_cast<long>(end));
        else if (dropped != nullptr)
            dropped->insert(dropped->end(), payload, jpeg.begin() + static_cast<long>(end));
        pos = end;
    }
    out.insert(out.end(), jpeg.begin() + static_cast<long>(std::min(pos, jpeg.size())), jpeg.end());
    return out;
}

}  // namespace

std::vector<std::uint8_t> WithoutExif(const std::vector<std::uint8_t>& jpeg)
{
    return Dropping(jpeg, [](std::uint8_t marker, auto payload, std::size_t size) {
        // Drops only APP1 segments whose payload begins with the six bytes "Exif" followed by two
        // zero bytes; other APP1 segments are kept.
        return marker == 0xE1 && size >= 6 && std::equal(payload, payload + 6, "Exif\0\0");
    });
}

std::vector<std::uint8_t> WithoutSegments(const std::vector<std::uint8_t>& jpeg, std::uint8_t marker,
                                          std::vector<std::uint8_t>* payloads)
{
    return Dropping(jpeg, [marker](std::uint8_t m, auto, std::size_t) { return m == marker; }, payloads);
}

JpegImage Turned(const JpegImage& image, int orientation)
{
    const int w = image.width, h = image.height;
    // Orientations 5 to 8 swap width and height. Any value outside 2..8 copies the image
    // unchanged.
    const bool swaps = orientation >= 5;
    JpegImage out{swaps ? h : w, swaps ? w : h, std::vector<std::uint32_t>(image.px.size()), ""};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Where stored pixel (x, y) is seen (the EXIF definitions: 6,
            // for one, shows row 0 as the right-hand column).
            int X = x, Y = y;
            switch (orientation) {
            case 2: X = w - 1 - x; break;
            case 3: X = w - 1 - x, Y = h - 1 - y; break;
            case 4: Y = h - 1 - y; break;
            case 5: X = y, Y = x; break;
            // For example, with orientation 6, w 4 and h 3, stored pixel (0,0) goes to X 2, Y 0:
            // the top right of the 3-wide output.
            case 6: X = h - 1 - y, Y = x; break;
            case 7: X = h - 1 - y, Y = w - 1 - x; break;
            case 8: X = y, Y = w - 1 - x; break;
            default: break;
            }
            out.px[static_cast<std::size_t>(Y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(X)] =
                image.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
        }
    return out;
}

}  // namespace gif2swf::test
