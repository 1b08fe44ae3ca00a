/*
 * Shrinks in two separable passes. Each source row is turned into premultiplied linear light and
 * filtered across into a float buffer of output width. Each output row then sums those rows with
 * the vertical taps and converts back to straight-alpha sRGB. ComputeTaps precomputes, for every
 * output pixel, its first source pixel, its tap count and normalised weights. LinearTable and
 * SrgbTable are built once, on first use, and are only read after that.
 */
#include "gif2swf/Lanczos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gif2swf {

namespace {

constexpr double kSupport = 3;

double Sinc(double x)
{
    // sin(x)/x is 0/0 at zero, and its limit there is 1.
    if (x == 0)
        return 1;
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

// Zero outside (-3, 3); within that range it is a sinc windowed by a sinc three times wider.
double Lanczos3(double x) { return x > -kSupport && x < kSupport ? Sinc(x) * Sinc(x / kSupport) : 0; }

// For each output pixel the first source pixel it reads and its weights,
// summing to 1.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;  // `stride` a pixel
    int stride = 0;
};

Taps ComputeTaps(int in, int out)
{
    const double scale = static_cast<double>(in) / out;
    // Shrinking by 2 (scale 2) stretches the kernel to twice its width, so it also averages away
    // detail; a scale below 1 keeps the plain kernel.
    const double filterScale = std::max(scale, 1.0);
    const double support = kSupport * filterScale;
    Taps t;
    // Enough slots for every tap. With scale 2 the support is 6, so there are at most 13 taps: 6
    // on each side and one in the middle.
    t.stride = static_cast<int>(std::ceil(support)) * 2 + 1;
    t.first.resize(static_cast<std::size_t>(out));
    t.count.resize(static_cast<std::size_t>(out));
    t.weights.assign(static_cast<std::size_t>(out) * static_cast<std::size_t>(t.stride), 0);
    std::vector<double> w(static_cast<std::size_t>(t.stride));
    for (int o = 0; o < out; ++o) {
        // The output pixel's centre in source coordinates; pixel 0 of a halving sits at 1.0.
        const double centre = (o + 0.5) * scale;
        // Taps cover [lo, hi), clipped to the source, so pixels at the edges take fewer taps; the
        // + 0.5 rounds the bound rather than truncating it.
        const int lo = std::max(static_cast<int>(centre - support + 0.5), 0);
        const int hi = std::min(static_cast<int>(centre + support + 0.5), in);
        const int n = std::min(hi - lo, t.stride);
        double sum = 0;
        for (int k = 0; k < n; ++k) {
            // The + 0.5 measures from the source pixel's centre. For centre 1.0 and lo 0, tap 0
            // sits at -0.5 before it is divided by filterScale.
            w[static_cast<std::size_t>(k)] = Lanczos3((k + lo - centre + 0.5) / filterScale);
            sum += w[static_cast<std::size_t>(k)];
        }
        float* dst = &t.weights[static_cast<std::size_t>(o) * static_cast<std::size_t>(t.stride)];
        for (int k = 0; k < n; ++k)
            dst[k] = static_cast<float>(sum != 0 ? w[static_cast<std::size_t>(k)] / sum : 0);
        t.first[static_cast<std::size_t>(o)] = lo;
        t.count[static_cast<std::size_t>(o)] = n;
    }
    return t;
}

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

const std::array<float, 256>& LinearTable()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[static_cast<std::size_t>(i)] = static_cast<float>(ToLinear(i / 255.0));
        return t;
    }();
    return table;
}

// sRGB of linear light in 1/kSteps steps: fine enough that the darkest
// shades round as the exact curve would.
constexpr int kSteps = 1 << 16;

const std::vector<std::uint8_t>& SrgbTable()
{
    static const std::vector<std::uint8_t> table = [] {
        std::vector<std::uint8_t> t(kSteps + 1);
        for (int i = 0; i <= kSteps; ++i) {
            const double l = static_cast<double>(i) / kSteps;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
            t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
        }
        return t;
    }();
    return table;
}

std::uint8_t ToSrgb(float linear)
{
    const float x = std::clamp(linear, 0.0f, 1.0f);
    // After the clamp, rounding picks one of kSteps + 1 entries, so the index always stays inside
    // the table.
    return SrgbTable()[static_cast<std::size_t>(std::lround(x * kSteps))];
}

}  // namespace

std::vector<std::uint32_t> ShrinkLanczos(const std::uint32_t* pixels, int width, int height, int outWidth,
                                         int outHeight)
{
    const std::array<float, 256>& linear = LinearTable();
    const Taps across = ComputeTaps(width, outWidth);
    const Taps down = ComputeTaps(height, outHeight);
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t ow = static_cast<std::size_t>(outWidth);
    // Rows shrunk across: premultiplied linear R, G, B and alpha.
    std::vector<float> rows(static_cast<std::size_t>(height) * ow * 4);
    std::vector<float> line(w * 4);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* src = pixels + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t p = src[x];
            // Colour is multiplied by alpha, so a transparent pixel adds nothing to its neighbours
            // whatever colour it stores.
            const float a = static_cast<float>(p >> 24) / 255.0f;
            line[x * 4 + 0] = linear[p >> 16 & 0xFF] * a;
            line[x * 4 + 1] = linear[p >> 8 & 0xFF] * a;
            line[x * 4 + 2] = linear[p & 0xFF] * a;
            line[x * 4 + 3] = a;
        }
        float* dst = &rows[static_cast<std::size_t>(y) * ow * 4];
        for (std::size_t o = 0; o < ow; ++o) {
            const float* k = &across.weights[o * static_cast<std::size_t>(across.stride)];
            const float* s = &line[static_cast<std::size_t>(across.first[o]) * 4];
            float r = 0, g = 0, b = 0, al = 0;
            for (int i = 0; i < across.count[o]; ++i, s += 4) {
                r += s[0] * k[i];
                g += s[1] * k[i];
                b += s[2] * k[i];
                al += s[3] * k[i];
            }
            dst[o * 4 + 0] = r;
            dst[o * 4 + 1] = g;
            dst[o * 4 + 2] = b;
            dst[o * 4 + 3] = al;
        }
    }
    std::vector<std::uint32_t> out(ow * static_cast<std::size_t>(outHeight));
    std::vector<float> sum(ow * 4);
    for (int oy = 0; oy < outHeight; ++oy) {
        const std::size_t y = static_cast<std::size_t>(oy);
        std::fill(sum.begin(), sum.end(), 0.0f);
        const float* k = &down.weights[y * static_cast<std::size_t>(down.stride)];
        for (int i = 0; i < down.count[y]; ++i) {
            // Each tap reads a whole row that is already shrunk, so the vertical pass works on
            // outWidth columns only.
            const float* s = &rows[static_cast<std::size_t>(down.first[y] + i) * ow * 4];
            for (std::size_t j = 0; j < ow * 4; ++j)
                sum[j] += s[j] * k[i];
        }
        std::uint32_t* dst = &out[y * ow];
        for (std::size_t o = 0; o < ow; ++o) {
            // The kernel's negative weights can push summed alpha outside 0..1, so it is clamped
            // before use.
            const float a = std::clamp(sum[o * 4 + 3], 0.0f, 1.0f);
            const std::uint32_t alpha = static_cast<std::uint32_t>(std::lround(a * 255));
            // A pixel that rounds to fully transparent is written as 0, which also avoids dividing
            // by a near-zero alpha.
            if (alpha == 0) {
                dst[o] = 0;
                continue;
            }
            // Dividing by alpha turns the premultiplied sums back into straight colour; ToSrgb
            // clamps any overshoot.
            const float un = 1 / a;
            dst[o] = alpha << 24 | std::uint32_t{ToSrgb(sum[o * 4] * un)} << 16
                   | std::uint32_t{ToSrgb(sum[o * 4 + 1] * un)} << 8 | ToSrgb(sum[o * 4 + 2] * un);
        }
    }
    return out;
}

}  // namespace gif2swf
