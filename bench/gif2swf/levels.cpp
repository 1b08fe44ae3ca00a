// Compression level against time and size: converts each input in memory
// at several libdeflate levels and prints milliseconds and bytes.
// Usage: bench_gif2swf_levels FILE.gif...
#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "gif2swf/Converter.h"

int main(int argc, char* argv[])
{
    // Levels passed to the converter's deflate setting; each gets a millisecond and byte column
    // pair.
    const int levels[] = {1, 3, 6, 9, 12};
    std::printf("%-28s", "input");
    for (int l : levels)
        std::printf(" | level %-2d ms      bytes", l);
    std::printf("\n");
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        // Reads the whole file; a path that cannot be opened gives an empty vector, which is still
        // converted.
        const std::vector<std::uint8_t> gif((std::istreambuf_iterator<char>(in)), {});
        // Prints only what follows the last slash, to fit the 28-column field.
        const char* slash = std::strrchr(argv[i], '/');
        std::printf("%-28s", slash ? slash + 1 : argv[i]);
        for (int level : levels) {
            gif2swf::ConvertSettings settings;
            settings.movie.deflateLevel = level;
            double best = 1e9;
            std::size_t bytes = 0;
            // Best of three; the time covers building the converter and adding the input, and the
            // sink only adds up sizes, so nothing is written to disk.
            for (int round = 0; round < 3; ++round) {
                const auto start = std::chrono::steady_clock::now();
                gif2swf::Converter c(settings);
                c.AddInput("in.gif", gif);
                bytes = 0;
                c.Finish("out.swf", [&bytes](const std::uint8_t*, std::size_t n) { bytes += n; });
                best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            std::printf(" | %11.1f %10zu", best, bytes);
        }
        std::printf("\n");
    }
    return 0;
}
