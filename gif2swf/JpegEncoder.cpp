/*
 * Compresses opaque 0xAARRGGBB pixels into one JPEG stream with TurboJPEG, copying the
 * library-allocated output into a vector and freeing it before any error is thrown.
 */
#include "gif2swf/JpegEncoder.h"

#include <turbojpeg.h>

#include <bit>
#include <memory>
#include <new>
#include <string>

#include "gif2swf/Picture.h"

namespace gif2swf {

std::vector<std::uint8_t> EncodeJpeg(const std::uint32_t* pixels, int width, int height, int quality)
{
    struct Closer {
        void operator()(void* handle) const { tjDestroy(handle); }
    };
    const std::unique_ptr<void, Closer> handle(tjInitCompress());
    if (!handle)
        throw std::bad_alloc();
    // A native 0xAARRGGBB word lies in memory as B, G, R, A on little-endian machines and as A, R,
    // G, B on big-endian ones; the X skips the alpha byte.
    const int format = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(handle.get(), reinterpret_cast<const unsigned char*>(pixels), width, width * 4,
                                   height, format, &out, &size, TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    std::vector<std::uint8_t> bytes;
    if (failed == 0 && out != nullptr)
        bytes.assign(out, out + size);
    tjFree(out);
    if (failed != 0)
        throw InputError(std::string("cannot encode the resampled picture: ") + tjGetErrorStr2(handle.get()));
    return bytes;
}

}  // namespace gif2swf
