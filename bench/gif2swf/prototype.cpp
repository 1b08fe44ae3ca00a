// The plain approach the converter is measured against: DGifSlurp the whole
// file, composite every frame onto an RGBA canvas, and store every frame as
// a full bitmap (colour-mapped when it can be) compressed with libdeflate at
// level 6. Prints milliseconds (best of 3) and the bytes of bitmap tags.
// Usage: bench_gif2swf_prototype FILE.gif...
#include <gif_lib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "gif2swf/Bitmap.h"

namespace {

// Returns how many bytes were appended to out for all frames, or 0 when the file cannot be opened
// or read whole. The canvas carries the composited picture from each frame into the next.
std::size_t Convert(const char* path)
{
    int err = 0;
    GifFileType* gif = DGifOpenFileName(path, &err);
    if (gif == nullptr || DGifSlurp(gif) != GIF_OK)
        return 0;
    const int W = gif->SWidth, H = gif->SHeight;
    // The canvas starts fully transparent (0), with pixel (x, y) at y * W + x. saved is filled
    // only for frames that restore the previous picture.
    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(W) * H, 0), saved;
    gif2swf::Deflater deflater(6);
    gif2swf::Bytes out, scratch;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& im = gif->SavedImages[i];
        GraphicsControlBlock gcb{};
        // -1 matches no colour index, so no pixel counts as transparent unless the control block
        // names one.
        gcb.TransparentColor = -1;
        DGifSavedExtensionToGCB(gif, i, &gcb);
        // A frame's local colour map wins over the global one; with neither, every pixel of the
        // frame is skipped.
        const ColorMapObject* map = im.ImageDesc.ColorMap ? im.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& d = im.ImageDesc;
        // The copy is taken before drawing, so restoring it after the tag brings back the canvas
        // exactly as it was before this frame.
        if (gcb.DisposalMode == DISPOSE_PREVIOUS)
            saved = canvas;
        // Clips at the canvas's right and bottom edges: with W = 100, Left = 90 and Width = 20,
        // only x = 0..9 is drawn.
        for (int y = 0; y < d.Height && d.Top + y < H; ++y)
            for (int x = 0; x < d.Width && d.Left + x < W; ++x) {
                // RasterBits rows are d.Width indices long, not W.
                const int k = im.RasterBits[static_cast<std::size_t>(y) * d.Width + x];
                // Transparent or out-of-range indices leave the earlier frames' pixel showing
                // through.
                if (k == gcb.TransparentColor || map == nullptr || k >= map->ColorCount)
                    continue;
                const GifColorType c = map->Colors[k];
                // Packs an opaque pixel as 0xAARRGGBB, so red (255, 0, 0) becomes 0xFFFF0000.
                canvas[static_cast<std::size_t>(d.Top + y) * W + d.Left + x] =
                    0xFF000000u | (c.Red << 16) | (c.Green << 8) | c.Blue;
            }
        // The tag id is the frame index plus one, so the first frame gets id 1. The whole canvas
        // is stored for every frame, not just the changed rectangle.
        gif2swf::PutDefineBitsLossless2(out, static_cast<std::uint16_t>(i + 1),
                                        gif2swf::PixelView{canvas.data(), static_cast<std::size_t>(W), W, H},
                                        deflater, scratch);
        // Disposal runs after the tag is written, so it shapes only the next frame's starting
        // canvas. Background disposal clears the frame's rectangle to transparent.
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = 0; y < d.Height && d.Top + y < H; ++y)
                for (int x = 0; x < d.Width && d.Left + x < W; ++x)
                    canvas[static_cast<std::size_t>(d.Top + y) * W + d.Left + x] = 0;
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = saved;
        }
    }
    DGifCloseFile(gif, &err);
    return out.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        // Starting at 1e9 ms lets the first round always set best.
        double best = 1e9;
        std::size_t bytes = 0;
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            // Every round converts the same file, so the last round's byte count stands for all
            // three.
            bytes = Convert(argv[i]);
            best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // Prints only the part after the last '/'; a path without one is printed whole.
        const char* slash = std::strrchr(argv[i], '/');
        std::printf("%s %.1f ms %zu bytes\n", slash ? slash + 1 : argv[i], best, bytes);
    }
    return 0;
}
