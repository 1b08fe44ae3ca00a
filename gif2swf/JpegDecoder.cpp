#include "gif2swf/JpegDecoder.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

namespace gif2swf {

namespace {

// libjpeg-turbo is C: its errors come back by longjmp, so nothing between
// the setjmp below and the library's calls may need a destructor.
struct Trap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool corrupt;
};

[[noreturn]] void Fail(j_common_ptr cinfo)
{
    Trap* trap = reinterpret_cast<Trap*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, trap->message);
    std::longjmp(trap->jump, 1);
}

void Warn(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return;  // trace messages
    switch (cinfo->err->msg_code) {
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL: reinterpret_cast<Trap*>(cinfo->err)->corrupt = true; Fail(cinfo);
    default:
        // Stray bytes and the order of progressive scans were judged by
        // the structure walk already; the rest is harmless.
        break;
    }
}

void Quiet(j_common_ptr) {}

// Past this libjpeg-turbo would need a backing store, which it lacks: a
// 100-megapixel progressive CMYK picture needs 800 MB of coefficients.
constexpr long kMaxLibraryMemory = 1L << 30;

// Returns false with trap.message set.
bool Decode(jpeg_decompress_struct& cinfo, Trap& trap, std::span<const std::uint8_t> stream, bool cmyk,
            std::uint32_t* out, int denominator = 1)
{
    if (setjmp(trap.jump) != 0)
        return false;
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxLibraryMemory;
    jpeg_mem_src(&cinfo, stream.data(), static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = 1;
    cinfo.scale_denom = static_cast<unsigned>(denominator);
    cinfo.out_color_space =
        cmyk ? JCS_CMYK : (std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB);
    jpeg_start_decompress(&cinfo);
    const JDIMENSION width = cinfo.output_width;
    JSAMPARRAY row =
        cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, width * 4, 1) : nullptr;
    while (cinfo.output_scanline < cinfo.output_height) {
        std::uint32_t* line = out + static_cast<std::size_t>(cinfo.output_scanline) * width;
        if (!cmyk) {
            JSAMPROW direct = reinterpret_cast<JSAMPROW>(line);
            jpeg_read_scanlines(&cinfo, &direct, 1);
            continue;
        }
        jpeg_read_scanlines(&cinfo, row, 1);
        const JSAMPLE* p = row[0];
        for (JDIMENSION x = 0; x < width; ++x, p += 4) {
            const std::uint32_t k = p[3];
            auto times = [k](std::uint32_t c) { return (c * k + 127) / 255; };
            line[x] = 0xFF000000u | times(p[0]) << 16 | times(p[1]) << 8 | times(p[2]);
        }
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

// Returns false with trap.message set.
bool DecodeSmall(jpeg_decompress_struct& cinfo, Trap& trap, std::span<const std::uint8_t> stream)
{
    if (setjmp(trap.jump) != 0)
        return false;
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxLibraryMemory;
    jpeg_mem_src(&cinfo, stream.data(), static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&cinfo);
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * static_cast<JDIMENSION>(cinfo.output_components), 1);
    while (cinfo.output_scanline < cinfo.output_height)
        jpeg_read_scanlines(&cinfo, row, 1);
    jpeg_finish_decompress(&cinfo);
    return true;
}

// What a decode came to: "" when it worked, else libjpeg-turbo's reason
// (for corrupt data without its "Corrupt JPEG data: ").
struct Outcome {
    std::string reason;
    bool corrupt = false;
};

// Runs `decode` with libjpeg-turbo's errors and warnings caught. Memory
// running out is std::bad_alloc.
template <typename Decode> Outcome Trapped(const Decode& decode)
{
    jpeg_decompress_struct cinfo{};
    Trap trap{};
    cinfo.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = Fail;
    trap.manager.emit_message = Warn;
    trap.manager.output_message = Quiet;
    const bool done = decode(cinfo, trap);
    const int code = trap.manager.msg_code;
    jpeg_destroy_decompress(&cinfo);
    if (done)
        return {};
    if (code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY)
        throw std::bad_alloc();
    std::string message = trap.message;
    constexpr const char* kPrefix = "Corrupt JPEG data: ";
    if (message.rfind(kPrefix, 0) == 0)
        message.erase(0, std::strlen(kPrefix));
    return {message, trap.corrupt};
}

}  // namespace

bool DecodesWhole(std::span<const std::uint8_t> stream)
{
    const Outcome o =
        Trapped([stream](jpeg_decompress_struct& cinfo, Trap& trap) { return DecodeSmall(cinfo, trap, stream); });
    if (!o.reason.empty() && !o.corrupt)
        throw InputError("cannot decode: " + o.reason);
    return o.reason.empty();
}

void DecodeJpeg(std::span<const std::uint8_t> stream, const JpegFrame& frame, std::uint32_t* out)
{
    const bool cmyk = frame.colours == JpegColours::kCmyk || frame.colours == JpegColours::kYcck;
    const Outcome o = Trapped(
        [&](jpeg_decompress_struct& cinfo, Trap& trap) { return Decode(cinfo, trap, stream, cmyk, out); });
    if (!o.reason.empty())
        throw InputError((o.corrupt ? "corrupt image data: " : "cannot decode: ") + o.reason);
}

Size ScaledJpegSize(Size size, int denominator)
{
    return {(size.width + denominator - 1) / denominator, (size.height + denominator - 1) / denominator};
}

void DecodeJpegScaled(std::span<const std::uint8_t> stream, int denominator, std::uint32_t* out)
{
    const Outcome o = Trapped([&](jpeg_decompress_struct& cinfo, Trap& trap) {
        return Decode(cinfo, trap, stream, false, out, denominator);
    });
    if (!o.reason.empty())
        throw InputError((o.corrupt ? "corrupt image data: " : "cannot decode: ") + o.reason);
}

}  // namespace gif2swf
