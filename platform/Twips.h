#pragma once
// Window geometry is designed in twips (1/1440 inch). One conversion helper
// for the whole program: at the screen's logical DPI, 96 dpi gives 15 twips
// per pixel.

namespace gp {

inline constexpr double kTwipsPerInch = 1440.0;

double TwipsPerPixel(double logicalDpi);
int TwipsToPixels(double twips, double logicalDpi);
double PixelsToTwips(double pixels, double logicalDpi);

// The same, at the primary screen's logical DPI (96 when there is no screen).
double ScreenDpi();
int TwipsToPixels(double twips);
double PixelsToTwips(double pixels);

}  // namespace gp
