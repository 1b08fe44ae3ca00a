// Writes the fixed benchmark input set for gif2swf (same bytes every run):
//   statics/s000.gif .. s199.gif  100x100 to 400x300; even numbers dithered
//                                  256-colour "photos", odd ones flat graphics;
//                                  every fourth file has transparency
//   anim-sprite.gif   320x240x100, sub-rectangle frames with transparency
//   anim-pixel.gif    320x240x100, each frame changes one pixel
//   anim-local.gif    800x600x60, a local palette per frame
//   anim-global.gif   800x600x60, full frames, global palette
//   anim-long.gif     800x600x300, the same pan five times as long
//   big.gif           4000x3000 still
// Usage: make_inputs OUTPUT_FOLDER
#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// Channel values as int; Writer::Map narrows them to bytes, so each must stay within 0..255, which
// Cube keeps with min.
struct Rgb {
    int r, g, b;
};

using Palette = std::vector<Rgb>;

// 8 x 8 x 4 colour cube, optionally shifted (a per-frame palette).
Palette Cube(int shift = 0)
{
    // Entry r*32 + g*4 + b, 256 in all: red and green step by 36 up to 252, blue by 85 up to 255;
    // shift adds to red and half of it to green, capped, e.g. shift 10 gives red 255 rather than
    // 262.
    Palette p;
    for (int r = 0; r < 8; ++r)
        for (int g = 0; g < 8; ++g)
            for (int b = 0; b < 4; ++b)
                p.push_back({std::min(255, r * 36 + shift), std::min(255, g * 36 + shift / 2), std::min(255, b * 85)});
    return p;
}

// A smooth colour field with grain, like a photo, shifted by (dx, dy).
std::vector<float> Photo(int w, int h, std::uint32_t seed, int dx = 0, int dy = 0)
{
    // a, b and c are drawn first from the seed, so calls with one seed and different dx, dy sample
    // the same field moved; the grain is drawn afterwards per output pixel, so it stays put on
    // screen.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0, 1);
    const float a = 0.004f + 0.01f * u(rng), b = 0.003f + 0.01f * u(rng), c = 6.28f * u(rng);
    std::normal_distribution<float> grain(0, 3);
    // Row-major, three floats per pixel; channels can leave 0..255, which Dither's clamping
    // absorbs.
    std::vector<float> rgb(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float X = static_cast<float>(x + dx), Y = static_cast<float>(y + dy);
            float* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            p[0] = 128 + 100 * std::sin(X * a + c) * std::cos(Y * b) + grain(rng);
            p[1] = 128 + 100 * std::sin(Y * a * 1.3f + X * b * 0.5f + c) + grain(rng);
            p[2] = 128 + 90 * std::cos((X + Y) * b * 0.8f - c) + grain(rng);
        }
    return rgb;
}

// Floyd-Steinberg onto a Cube(shift) palette; the cube makes the nearest
// colour a matter of rounding.
std::vector<std::uint8_t> Dither(std::vector<float> rgb, int w, int h, const Palette& pal, int shift = 0)
{
    // rgb is taken by value because error is added into pixels not yet visited.
    std::vector<std::uint8_t> idx(static_cast<std::size_t>(w) * h);
    // Nearest step, clamped: v = 100 with step 36 gives lround(2.78) = 3; a negative v gives 0.
    auto level = [](float v, float step, int top) {
        return std::clamp(static_cast<int>(std::lround(v / step)), 0, top);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            // The shift is removed before rounding so k indexes Cube(shift) in its own order; e.g.
            // (100, 50, 200) with no shift gives levels 3, 1, 2 and k = 96 + 4 + 2 = 102, the
            // colour (108, 36, 170).
            const int k = level(p[0] - static_cast<float>(shift), 36, 7) * 32 +
                          level(p[1] - static_cast<float>(shift) / 2, 36, 7) * 4 + level(p[2], 85, 3);
            idx[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(k);
            // Error against the colour actually chosen, so clamping losses are passed on too; for
            // the example above it is (-8, 14, 30).
            const float e[3] = {p[0] - static_cast<float>(pal[static_cast<std::size_t>(k)].r),
                                p[1] - static_cast<float>(pal[static_cast<std::size_t>(k)].g),
                                p[2] - static_cast<float>(pal[static_cast<std::size_t>(k)].b)};
            auto spread = [&](int xx, int yy, float f) {
                // Only rows y and y + 1 are reached, so no check for a row above is needed; the
                // weights 7, 3, 5 and 1 sixteenths add up to the whole error.
                if (xx < 0 || xx >= w || yy >= h)
                    return;
                float* q = &rgb[(static_cast<std::size_t>(yy) * w + xx) * 3];
                for (int c = 0; c < 3; ++c)
                    q[c] += e[c] * f;
            };
            spread(x + 1, y, 7 / 16.f);
            spread(x - 1, y + 1, 3 / 16.f);
            spread(x, y + 1, 5 / 16.f);
            spread(x + 1, y + 1, 1 / 16.f);
        }
    return idx;
}

// Flat shapes in a few colours.
std::vector<std::uint8_t> Flat(int w, int h, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> idx(static_cast<std::size_t>(w) * h, 0);
    // Index 0 stays background; 4 to 15 shapes in colours 1 to 15, later ones painted over earlier
    // ones.
    const int shapes = 4 + static_cast<int>(rng() % 12);
    for (int s = 0; s < shapes; ++s) {
        const int colour = 1 + static_cast<int>(rng() % 15);
        const int cx = static_cast<int>(rng() % static_cast<unsigned>(w));
        const int cy = static_cast<int>(rng() % static_cast<unsigned>(h));
        // Half-sizes start at 5; the loops clip to the image, so shapes may run past the edge.
        const int rx = 5 + static_cast<int>(rng() % static_cast<unsigned>(w / 3));
        const int ry = 5 + static_cast<int>(rng() % static_cast<unsigned>(h / 3));
        const bool round = rng() % 2 == 0;
        for (int y = std::max(0, cy - ry); y < std::min(h, cy + ry); ++y)
            for (int x = std::max(0, cx - rx); x < std::min(w, cx + rx); ++x) {
                const float fx = static_cast<float>(x - cx) / rx, fy = static_cast<float>(y - cy) / ry;
                // Round shapes keep the points inside the ellipse; the others fill their whole
                // rectangle.
                if (!round || fx * fx + fy * fy <= 1)
                    idx[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(colour);
            }
    }
    return idx;
}

// Sixteen colours for Flat's indices 0 to 15, white first as the background.
Palette Flat16()
{
    return {{255, 255, 255}, {200, 30, 30},  {30, 160, 60},  {40, 70, 200},  {250, 200, 40}, {20, 20, 20},
            {120, 120, 120}, {250, 130, 20}, {140, 40, 160}, {40, 180, 190}, {190, 220, 90}, {90, 50, 20},
            {250, 170, 190}, {10, 60, 90},   {230, 230, 200}, {60, 110, 60}};
}

class Writer {
public:
    // The file is written as calls are made and closed only by the destructor, so each Writer's
    // scope must end before its file is complete; a file that cannot be opened ends the program.
    Writer(const std::string& path, int w, int h, const Palette* global, int loop = -1)
    {
        int err = 0;
        gif_ = EGifOpenFileName(path.c_str(), false, &err);
        if (gif_ == nullptr) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            std::exit(1);
        }
        // GIF89a is needed for the graphics control and application extensions written below.
        EGifSetGifVersion(gif_, true);
        ColorMapObject* map = global ? Map(*global) : nullptr;
        EGifPutScreenDesc(gif_, w, h, 8, 0, map);
        if (map)
            GifFreeMapObject(map);
        // Netscape looping block: sub-block id 1, then the count as low and high byte, e.g. 300 as
        // 44 and 1; 0 means repeat forever, and the default -1 writes no block, as for the stills.
        if (loop >= 0) {
            EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE);
            EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0");
            const unsigned char block[3] = {1, static_cast<unsigned char>(loop & 255), static_cast<unsigned char>(loop >> 8)};
            EGifPutExtensionBlock(gif_, 3, block);
            EGifPutExtensionTrailer(gif_);
        }
    }
    ~Writer()
    {
        int err = 0;
        EGifCloseFile(gif_, &err);
    }
    // Each frame is a graphics control block then the image: delay in hundredths of a second,
    // transparent -1 for none, local palette optional; idx must hold w*h indices, written row by
    // row, not interlaced.
    void Frame(int x, int y, int w, int h, std::vector<std::uint8_t> idx, int delay, int disposal,
               int transparent, const Palette* local = nullptr)
    {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = disposal;
        gcb.DelayTime = delay;
        gcb.TransparentColor = transparent;
        GifByteType ext[4];
        const size_t n = EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext);
        ColorMapObject* map = local ? Map(*local) : nullptr;
        EGifPutImageDesc(gif_, x, y, w, h, false, map);
        if (map)
            GifFreeMapObject(map);
        for (int r = 0; r < h; ++r)
            EGifPutLine(gif_, idx.data() + static_cast<std::size_t>(r) * w, w);
    }

private:
    static ColorMapObject* Map(const Palette& p)
    {
        // Sizes double from 2 to the first power of two that holds the palette, e.g. 16 colours
        // stay 16 and 17 become 32; spare entries are black.
        int size = 2;
        while (size < static_cast<int>(p.size()))
            size *= 2;
        std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
        for (std::size_t i = 0; i < p.size(); ++i)
            colours[i] = GifColorType{static_cast<GifByteType>(p[i].r), static_cast<GifByteType>(p[i].g),
                                      static_cast<GifByteType>(p[i].b)};
        return GifMakeMapObject(size, colours.data());
    }
    GifFileType* gif_;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_inputs OUTPUT_FOLDER\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path out = argv[1];
    fs::create_directories(out / "statics");
    // One fixed-seed generator picks every size, and each picture uses its own seed 100 + i, so
    // reruns write the same bytes.
    std::mt19937 rng(1234);
    const Palette cube = Cube();
    const Palette flat = Flat16();

    for (int i = 0; i < 200; ++i) {
        const int w = 100 + static_cast<int>(rng() % 301), h = 100 + static_cast<int>(rng() % 201);
        const bool photo = i % 2 == 0;
        // True for i = 0, 1, 8, 9, 16, 17 and so on: every fourth pair, one photo and one flat
        // each.
        const bool clear = (i / 2) % 4 == 0;  // a quarter of each kind
        char name[32];
        std::snprintf(name, sizeof name, "s%03d.gif", i);
        std::vector<std::uint8_t> idx = photo ? Dither(Photo(w, h, 100 + static_cast<std::uint32_t>(i)), w, h, cube)
                                              : Flat(w, h, 100 + static_cast<std::uint32_t>(i));
        int t = -1;
        if (clear) {
            if (photo) {
                // Outside an ellipse: transparent, as a cut-out photo.
                t = 255;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const float fx = (x - w / 2.f) / (w / 2.f), fy = (y - h / 2.f) / (h / 2.f);
                        if (fx * fx + fy * fy > 1)
                            idx[static_cast<std::size_t>(y) * w + x] = 255;
                    }
            } else {
                t = 0;  // the background
            }
        }
        Writer wr((out / "statics" / name).string(), w, h, photo ? &cube : &flat);
        wr.Frame(0, 0, w, h, idx, 0, 0, t);
    }

    {  // A sprite moving over a flat scene: sub-rectangles, transparent index 0.
        const int W = 320, H = 240, S = 32;
        // Flat16 moves up one so index 0 is free for transparency, and the scene's indices get + 1
        // below to match; slots 17 to 31 of the 32 take the sprite shades.
        Palette pal = Flat16();
        pal.insert(pal.begin(), Rgb{0, 0, 0});  // 0 = transparent
        pal.resize(32, Rgb{0, 0, 0});
        for (int i = 0; i < 15; ++i)
            pal[17 + i] = {255 - i * 12, 80 + i * 10, 40 + i * 6};  // sprite shading
        std::vector<std::uint8_t> scene = Flat(W, H, 7);
        for (auto& v : scene)
            v = static_cast<std::uint8_t>(v + 1);
        Writer wr((out / "anim-sprite.gif").string(), W, H, &pal, 0);
        auto spriteAt = [&](int k, int& sx, int& sy) {
            // Positions swing about the centre by (W - S) / 2.2, less than the half-range, e.g. sx
            // from about 13 to 274, so the 32-pixel ball stays inside 320.
            sx = static_cast<int>((W - S) / 2 + (W - S) / 2.2 * std::sin(k * 0.13));
            sy = static_cast<int>((H - S) / 2 + (H - S) / 2.2 * std::cos(k * 0.21));
        };
        auto spritePixel = [&](int x, int y) -> int {  // 0 outside the ball
            const float fx = (x - S / 2.f) / (S / 2.f), fy = (y - S / 2.f) / (S / 2.f);
            const float d = fx * fx + fy * fy;
            // Shade by squared distance: 17 at the centre up to 31 at the rim.
            return d > 1 ? 0 : 17 + std::min(14, static_cast<int>(d * 14));
        };
        int px = 0, py = 0;
        for (int k = 0; k < 100; ++k) {
            int sx = 0, sy = 0;
            spriteAt(k, sx, sy);
            int x0 = sx, y0 = sy, x1 = sx + S, y1 = sy + S;
            // After the first frame the rectangle is the union of the old and new ball squares, so
            // one frame both erases the old ball and draws the new; frame 0 covers the whole
            // scene.
            if (k > 0) {
                x0 = std::min(x0, px);
                y0 = std::min(y0, py);
                x1 = std::max(x1, px + S);
                y1 = std::max(y1, py + S);
            } else {
                x0 = y0 = 0;
                x1 = W;
                y1 = H;
            }
            std::vector<std::uint8_t> idx(static_cast<std::size_t>(x1 - x0) * (y1 - y0), 0);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    int v = 0;
                    if (x >= sx && x < sx + S && y >= sy && y < sy + S)
                        v = spritePixel(x - sx, y - sy);
                    const bool wasSprite = k > 0 && x >= px && x < px + S && y >= py && y < py + S &&
                                           spritePixel(x - px, y - py) != 0;
                    // New ball pixels get their shade, pixels the old ball covered get the scene
                    // back, and the rest stay 0 so that, with disposal 1, the previous frame shows
                    // through.
                    if (v == 0 && (k == 0 || wasSprite))
                        v = scene[static_cast<std::size_t>(y) * W + x];
                    idx[static_cast<std::size_t>(y - y0) * (x1 - x0) + (x - x0)] = static_cast<std::uint8_t>(v);
                }
            wr.Frame(x0, y0, x1 - x0, y1 - y0, idx, 4, 1, 0);
            px = sx;
            py = sy;
        }
    }

    {  // One pixel changes per frame over a dithered photo.
        const int W = 320, H = 240;
        Writer wr((out / "anim-pixel.gif").string(), W, H, &cube, 0);
        // A full first frame with no transparency, then 99 one-pixel frames at random places with
        // random cube indices.
        wr.Frame(0, 0, W, H, Dither(Photo(W, H, 11), W, H, cube), 10, 1, -1);
        std::mt19937 r2(99);
        for (int k = 1; k < 100; ++k)
            wr.Frame(static_cast<int>(r2() % W), static_cast<int>(r2() % H), 1, 1,
                     {static_cast<std::uint8_t>(r2() % 256)}, 10, 1, -1);
    }

    {  // A local palette per frame: the colours drift.
        const int W = 800, H = 600;
        Writer wr((out / "anim-local.gif").string(), W, H, nullptr, 0);
        for (int k = 0; k < 60; ++k) {
            const Palette local = Cube(k);
            // The same k goes to Cube and Dither so the indices match each frame's own palette;
            // the field moves 3 across and 2 down per frame.
            wr.Frame(0, 0, W, H, Dither(Photo(W, H, 21, k * 3, k * 2), W, H, local, k), 8, 1, -1, &local);
        }
    }

    {  // Full frames with one global palette: a pan over a photo.
        const int W = 800, H = 600;
        Writer wr((out / "anim-global.gif").string(), W, H, &cube, 0);
        for (int k = 0; k < 60; ++k)
            wr.Frame(0, 0, W, H, Dither(Photo(W, H, 31, k * 5, 0), W, H, cube), 8, 1, -1);
    }

    {  // The longest animation: memory must not grow with the frames in flight.
        const int W = 800, H = 600;
        Writer wr((out / "anim-long.gif").string(), W, H, &cube, 0);
        for (int k = 0; k < 300; ++k)
            wr.Frame(0, 0, W, H, Dither(Photo(W, H, 51, k * 2, k), W, H, cube), 4, 1, -1);
    }

    {
        Writer wr((out / "big.gif").string(), 4000, 3000, &cube);
        // Photo's buffer alone is 4000 * 3000 * 3 floats, 36 million, about 144 MB; loop is left
        // at -1, so no looping block is written.
        wr.Frame(0, 0, 4000, 3000, Dither(Photo(4000, 3000, 41), 4000, 3000, cube), 0, 0, -1);
    }
    std::printf("inputs written to %s\n", out.string().c_str());
    return 0;
}
