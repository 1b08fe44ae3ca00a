// libFuzzer target: any bytes as an input file, through the reader its
// signature picks and the whole conversion into a movie held in memory, so
// every reader listed is fuzzed. The first byte picks options so that
// forced rates, compression, scaling, centring, fitting and still times
// are covered too; with its top bit
// the input goes between two one-pixel GIFs, and an input that fails must
// leave the movie exactly as the two make it alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <vector>

#include "gif2swf/Converter.h"
#include "gif2swf/PictureReader.h"

namespace {

// clang-format off
constexpr std::uint8_t kRedPixel[] = {
    'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
    0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};
constexpr std::uint8_t kBluePixel[] = {
    'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0xFF, 0, 0, 0,
    0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};
// clang-format on

using Input = std::span<const std::uint8_t>;

// The movie of the inputs that convert, as --keep-going leaves out the
// rest; `failed` counts those. Throws ConvertError when none converts.
std::vector<std::uint8_t> Movie(const gif2swf::ConvertSettings& settings, gif2swf::Size stage,
                                const std::vector<Input>& inputs, int& failed)
{
    gif2swf::Converter converter(settings);
    if (converter.NeedsStage())
        converter.SetUnscaledStage(stage.width, stage.height);
    for (const Input& input : inputs) {
        try {
            converter.AddInput("fuzz", input);
        } catch (const gif2swf::ConvertError&) {
            ++failed;
        }
    }
    std::vector<std::uint8_t> movie;
    converter.Finish("fuzz.swf",
                     [&movie](const std::uint8_t* p, std::size_t n) { movie.insert(movie.end(), p, p + n); });
    return movie;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t mode = data[0];
    const Input file(data + 1, size - 1);
    gif2swf::ConvertSettings settings;
    if (mode & 1)
        settings.movie.rate88 = 12 * 256;
    settings.movie.compress = (mode & 2) != 0;
    if (mode & 4) {
        settings.width = 1 + ((mode >> 3) & 15);
    } else {
        settings.center = (mode & 8) != 0;
        if (mode & 16) {
            settings.fitWidth = 3;
            settings.fitHeight = 2;
            settings.center = true;
            settings.enlarge = (mode & 32) != 0;
        }
        if ((mode & 64) && !settings.movie.rate88)
            settings.still = gif2swf::StillTime{0.5, {1, 2}};
    }
    try {
        int failed = 0;
        if (mode & 0x80) {
            const std::vector<std::uint8_t> with = Movie(settings, {1, 1}, {kRedPixel, file, kBluePixel}, failed);
            int none = 0;
            if (failed == 1 && with != Movie(settings, {1, 1}, {kRedPixel, kBluePixel}, none))
                std::abort();  // the failed input left something behind
            return 0;
        }
        const gif2swf::Size stage =
            settings.width != 0 || settings.center ? gif2swf::ProbeCanvasSize(file) : gif2swf::Size{};
        Movie(settings, stage, {file}, failed);
    } catch (const gif2swf::ConvertError&) {
    } catch (const gif2swf::InputError&) {
    } catch (const std::bad_alloc&) {
        // Under an allocation limit (allocator_may_return_null): the
        // library and canvas allocations that fail must end up here.
    }
    return 0;
}
