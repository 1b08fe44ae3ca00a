#pragma once
// Window geometry is designed in twips (1/1440 inch). One conversion helper
// for the whole program: at the screen's logical DPI, 96 dpi gives 15 twips
// per pixel. The screen's own DPI is in ScreenTwips.h.

namespace gp {

inline constexpr double kTwipsPerInch = 1440.0;

double TwipsPerPixel(double logicalDpi);
int TwipsToPixels(double twips, double logicalDpi);
double PixelsToTwips(double pixels, double logicalDpi);

}  // namespace gp
