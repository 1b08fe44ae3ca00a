/*
 * Converts twips to pixels and back through one twips-per-pixel ratio.
 */
#include "platform/Twips.h"

#include <cmath>

namespace gp {

double TwipsPerPixel(double logicalDpi)
{
    // A DPI of zero or below counts as 96: 1440 / 96 = 15.
    return kTwipsPerInch / (logicalDpi > 0 ? logicalDpi : 96.0);
}

int TwipsToPixels(double twips, double logicalDpi)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel(logicalDpi)));
}

double PixelsToTwips(double pixels, double logicalDpi)
{
    return pixels * TwipsPerPixel(logicalDpi);
}

}  // namespace gp
