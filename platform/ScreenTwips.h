#pragma once
// Twips at the primary screen's logical DPI (96 when there is no screen).

#include "platform/Twips.h"

namespace gp {

double ScreenDpi();
int TwipsToPixels(double twips);
double PixelsToTwips(double pixels);

}  // namespace gp
