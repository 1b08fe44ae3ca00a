#pragma once
// Runs the converter in memory and plays the result.

#include <string>
#include <vector>

#include "gif2swf/Converter.h"
#include "gif2swf/PictureReader.h"
#include "support/SwfPlayer.h"

namespace gif2swf::test {

// What the converter says of a file no reader claims; it names the formats
// read, so it grows with them.
inline std::string NotAPicture()
{
    try {
        OpenPicture({});
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

struct Converted {
    std::string error;  // "" on success
    std::vector<std::uint8_t> swf;
    PlayedMovie movie;
    std::vector<std::string> warnings;
};

inline Converted ConvertInMemory(const std::vector<std::vector<std::uint8_t>>& gifs,
                                 const ConvertSettings& options = {}, bool play = true)
{
    Converted c;
    try {
        Converter converter(options);
        if (converter.NeedsStage()) {
            std::vector<Size> canvases;
            for (const auto& g : gifs)
                canvases.push_back(ProbeCanvasSize(g));
            converter.SetCanvases(canvases);
        }
        for (std::size_t i = 0; i < gifs.size(); ++i)
            converter.AddInput("in" + std::to_string(i) + ".gif", gifs[i]);
        converter.Finish("out.swf", [&c](const std::uint8_t* p, std::size_t n) {
            c.swf.insert(c.swf.end(), p, p + n);
        });
        c.warnings = converter.Warnings();
    } catch (const ConvertError& e) {
        c.error = e.what();
        return c;
    } catch (const InputError& e) {
        c.error = e.what();
        return c;
    }
    if (play)
        c.movie = PlayMovie(c.swf);
    return c;
}

}  // namespace gif2swf::test
