#pragma once
// Where each input of a slideshow goes: centred on the stage, or fitted to
// a slide size. Photos are scaled smoothly; pixel art (few colours, as
// drawn by hand or by a program) only at whole factors and unsmoothed, so
// every source pixel stays a sharp square.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gif2swf/Movie.h"
#include "gif2swf/Picture.h"

namespace gif2swf {

// Pixel art: a decoded picture of at most 256 colours (alpha counted). A
// JPEG kept as it is is a photo.
bool IsPixelArt(const Picture& picture);

// `scaled` (16.16 factors of an input of `size` pixels), moved so that it
// sits in the middle of `stage`, to whole pixels.
Placement Centred(Placement scaled, Size size, Size stage);

// The largest scale at which `size` fits `slide`, aspect kept, centred:
// never above 1 unless `enlarge`; pixel art grows only by whole factors.
// Smoothed whenever the scale is not 1, except pixel art at a whole
// factor. Pixel art that must shrink is shrunk smoothly like a photo:
// dropping whole rows and columns would lose its thin lines.
Placement Fitted(Size size, Size slide, bool enlarge, bool pixelArt);

// The stage of `--fit largest`: as wide and as tall as the largest
// landscape picture (square ones count as landscape), so every landscape
// one fits 1:1, and a portrait one taller than that is shrunk to its
// height; only portrait pictures: as wide and tall as the largest of them.
// Not the bounding box of all, which for photos of both orientations is a
// square that fits neither: on a landscape screen the portrait photos would
// be shown no larger than in the landscape stage, the landscape ones
// smaller. (0, 0) for no canvases.
Size LargestStage(std::span<const Size> canvases);

// Which canvases, of those not left out, could change the stage if left
// out: LargestStage, and the largest width and height that -X, -Y and
// --center take, come from largest widths and heights (of the landscape
// canvases, or of all), so only a canvas that reaches one of them could.
std::vector<bool> ReachingTheStage(const std::vector<Size>& canvases, const std::vector<bool>& leftOut);

// "1280x720, 320 slides, 5 min 20 s": the stage, the inputs and the play
// time rounded to whole seconds.
std::string SummaryLine(const MovieStats& movie, int slides);

}  // namespace gif2swf
