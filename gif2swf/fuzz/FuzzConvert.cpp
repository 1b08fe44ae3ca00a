// libFuzzer target: any bytes as a GIF, through the whole conversion into a
// movie held in memory. The first byte picks options so that forced rates,
// compression and scaling are covered too.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gif2swf/Converter.h"
#include "gif2swf/PictureReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t mode = data[0];
    const std::span<const std::uint8_t> gif(data + 1, size - 1);
    gif2swf::ConvertSettings settings;
    if (mode & 1)
        settings.movie.rate88 = 12 * 256;
    settings.movie.compress = (mode & 2) != 0;
    if (mode & 4)
        settings.width = 1 + (mode >> 3);
    try {
        gif2swf::Converter converter(settings);
        if (settings.width != 0) {
            const gif2swf::Size canvas = gif2swf::ProbeCanvasSize(gif);
            converter.SetUnscaledStage(canvas.width, canvas.height);
        }
        converter.AddInput("fuzz.gif", gif);
        std::vector<std::uint8_t> movie;
        converter.Finish("fuzz.swf", [&movie](const std::uint8_t* p, std::size_t n) {
            movie.insert(movie.end(), p, p + n);
        });
    } catch (const gif2swf::ConvertError&) {
    } catch (const gif2swf::InputError&) {
    }
    return 0;
}
