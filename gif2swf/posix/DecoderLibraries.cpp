// The decoder libraries (libpng, libjpeg, libturbojpeg, libwebpdemux; the
// TurboJPEG encoder for resampled photos too) are
// opened when a picture first needs one, not when the converter starts.
// One-to-one runs start a process per picture, and most pictures need one
// library or none: the dynamic loader's work for all of them was a fifth of
// a small GIF's conversion. They stay shared, so the system's security
// updates still reach them.
//
// Each function the converter calls is defined here under its own name,
// with the header's prototype; its first call opens the library and looks
// the function up, later calls go straight to it.

#include <dlfcn.h>

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/demux.h>

#include "gif2swf/Picture.h"

namespace gif2swf {
namespace {

void* Open(const char* soname)
{
    // RTLD_LOCAL: the library's symbols stay out of the global scope, where
    // they would meet the definitions below.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        throw InputError(std::string("cannot load ") + soname + (why != nullptr ? std::string(": ") + why : ""));
    }
    return handle;
}

// Function-local statics: opened once, also when worker threads decode
// pictures of one format at the same time.
void* Png() { static void* h = Open(GP_PNG_SONAME); return h; }
void* Jpeg() { static void* h = Open(GP_JPEG_SONAME); return h; }
void* TurboJpeg() { static void* h = Open(GP_TURBOJPEG_SONAME); return h; }
void* WebpDemux() { static void* h = Open(GP_WEBPDEMUX_SONAME); return h; }

template <typename F> F* Find(void* library, const char* name)
{
    void* f = dlsym(library, name);
    if (f == nullptr)
        throw InputError(std::string("cannot find ") + name + " in a decoder library");
    return reinterpret_cast<F*>(f);
}

}  // namespace
}  // namespace gif2swf

// RETURN type, NAME, (PARAMETERS), (ARGUMENTS), LIBRARY.
#define GP_FORWARD(RETURN, NAME, PARAMETERS, ARGUMENTS, LIBRARY)                                           \
    extern "C" RETURN NAME PARAMETERS                                                                      \
    {                                                                                                      \
        static auto* const real = gif2swf::Find<decltype(NAME)>(gif2swf::LIBRARY(), #NAME);                \
        return real ARGUMENTS;                                                                             \
    }

// libpng's own never return: they longjmp out.
#define GP_FORWARD_NORETURN(NAME, PARAMETERS, ARGUMENTS, LIBRARY)                                          \
    extern "C" void NAME PARAMETERS                                                                        \
    {                                                                                                      \
        static auto* const real = gif2swf::Find<decltype(NAME)>(gif2swf::LIBRARY(), #NAME);                \
        real ARGUMENTS;                                                                                    \
        __builtin_unreachable();                                                                           \
    }

GP_FORWARD(png_structp, png_create_read_struct,
           (png_const_charp v, png_voidp e, png_error_ptr efn, png_error_ptr wfn), (v, e, efn, wfn), Png)
GP_FORWARD(png_infop, png_create_info_struct, (png_const_structrp p), (p), Png)
GP_FORWARD(void, png_destroy_read_struct, (png_structpp p, png_infopp i, png_infopp e), (p, i, e), Png)
GP_FORWARD_NORETURN(png_error, (png_const_structrp p, png_const_charp m), (p, m), Png)
GP_FORWARD_NORETURN(png_longjmp, (png_const_structrp p, int v), (p, v), Png)
GP_FORWARD(jmp_buf*, png_set_longjmp_fn, (png_structrp p, png_longjmp_ptr f, size_t n), (p, f, n), Png)
GP_FORWARD(png_uint_32, png_get_PLTE, (png_const_structrp p, png_inforp i, png_colorp* c, int* n), (p, i, c, n), Png)
GP_FORWARD(png_uint_32, png_get_tRNS,
           (png_const_structrp p, png_inforp i, png_bytep* a, int* n, png_color_16p* c), (p, i, a, n, c), Png)
GP_FORWARD(png_byte, png_get_color_type, (png_const_structrp p, png_const_inforp i), (p, i), Png)
GP_FORWARD(png_uint_32, png_get_image_width, (png_const_structrp p, png_const_inforp i), (p, i), Png)
GP_FORWARD(png_uint_32, png_get_image_height, (png_const_structrp p, png_const_inforp i), (p, i), Png)
GP_FORWARD(size_t, png_get_rowbytes, (png_const_structrp p, png_const_inforp i), (p, i), Png)
GP_FORWARD(png_voidp, png_get_error_ptr, (png_const_structrp p), (p), Png)
GP_FORWARD(png_voidp, png_get_io_ptr, (png_const_structrp p), (p), Png)
GP_FORWARD(void, png_read_info, (png_structrp p, png_inforp i), (p, i), Png)
GP_FORWARD(void, png_read_update_info, (png_structrp p, png_inforp i), (p, i), Png)
GP_FORWARD(void, png_read_row, (png_structrp p, png_bytep r, png_bytep d), (p, r, d), Png)
GP_FORWARD(void, png_set_bgr, (png_structrp p), (p), Png)
GP_FORWARD(void, png_set_crc_action, (png_structrp p, int c, int a), (p, c, a), Png)
GP_FORWARD(void, png_set_expand, (png_structrp p), (p), Png)
GP_FORWARD(void, png_set_filler, (png_structrp p, png_uint_32 f, int flags), (p, f, flags), Png)
GP_FORWARD(void, png_set_gray_to_rgb, (png_structrp p), (p), Png)
GP_FORWARD(int, png_set_interlace_handling, (png_structrp p), (p), Png)
GP_FORWARD(void, png_set_packing, (png_structrp p), (p), Png)
GP_FORWARD(void, png_set_read_fn, (png_structrp p, png_voidp io, png_rw_ptr f), (p, io, f), Png)
GP_FORWARD(void, png_set_strip_16, (png_structrp p), (p), Png)
GP_FORWARD(void, png_set_user_limits, (png_structrp p, png_uint_32 w, png_uint_32 h), (p, w, h), Png)

GP_FORWARD(struct jpeg_error_mgr*, jpeg_std_error, (struct jpeg_error_mgr * e), (e), Jpeg)
GP_FORWARD(void, jpeg_CreateDecompress, (j_decompress_ptr c, int v, size_t n), (c, v, n), Jpeg)
GP_FORWARD(void, jpeg_destroy_decompress, (j_decompress_ptr c), (c), Jpeg)
GP_FORWARD(void, jpeg_mem_src, (j_decompress_ptr c, const unsigned char* b, unsigned long n), (c, b, n), Jpeg)
GP_FORWARD(int, jpeg_read_header, (j_decompress_ptr c, boolean r), (c, r), Jpeg)
GP_FORWARD(boolean, jpeg_start_decompress, (j_decompress_ptr c), (c), Jpeg)
GP_FORWARD(JDIMENSION, jpeg_read_scanlines, (j_decompress_ptr c, JSAMPARRAY s, JDIMENSION n), (c, s, n), Jpeg)
GP_FORWARD(boolean, jpeg_finish_decompress, (j_decompress_ptr c), (c), Jpeg)

GP_FORWARD(tjhandle, tjInitTransform, (void), (), TurboJpeg)
GP_FORWARD(int, tjTransform,
           (tjhandle h, const unsigned char* b, unsigned long n, int c, unsigned char** d, unsigned long* s,
            tjtransform* t, int f),
           (h, b, n, c, d, s, t, f), TurboJpeg)
GP_FORWARD(tjhandle, tjInitCompress, (void), (), TurboJpeg)
GP_FORWARD(int, tjCompress2,
           (tjhandle h, const unsigned char* b, int w, int p, int r, int f, unsigned char** d, unsigned long* s,
            int u, int q, int g),
           (h, b, w, p, r, f, d, s, u, q, g), TurboJpeg)
GP_FORWARD(int, tjDestroy, (tjhandle h), (h), TurboJpeg)
GP_FORWARD(void, tjFree, (unsigned char* b), (b), TurboJpeg)
GP_FORWARD(char*, tjGetErrorStr2, (tjhandle h), (h), TurboJpeg)

GP_FORWARD(WebPDemuxer*, WebPDemuxInternal, (const WebPData* d, int p, WebPDemuxState* s, int v), (d, p, s, v),
           WebpDemux)
GP_FORWARD(void, WebPDemuxDelete, (WebPDemuxer * d), (d), WebpDemux)
GP_FORWARD(uint32_t, WebPDemuxGetI, (const WebPDemuxer* d, WebPFormatFeature f), (d, f), WebpDemux)
GP_FORWARD(int, WebPDemuxGetFrame, (const WebPDemuxer* d, int n, WebPIterator* i), (d, n, i), WebpDemux)
GP_FORWARD(void, WebPDemuxReleaseIterator, (WebPIterator * i), (i), WebpDemux)
GP_FORWARD(int, WebPAnimDecoderOptionsInitInternal, (WebPAnimDecoderOptions * o, int v), (o, v), WebpDemux)
GP_FORWARD(WebPAnimDecoder*, WebPAnimDecoderNewInternal, (const WebPData* d, const WebPAnimDecoderOptions* o, int v),
           (d, o, v), WebpDemux)
GP_FORWARD(int, WebPAnimDecoderGetNext, (WebPAnimDecoder * d, uint8_t** b, int* t), (d, b, t), WebpDemux)
GP_FORWARD(const WebPDemuxer*, WebPAnimDecoderGetDemuxer, (const WebPAnimDecoder* d), (d), WebpDemux)
GP_FORWARD(void, WebPAnimDecoderDelete, (WebPAnimDecoder * d), (d), WebpDemux)
