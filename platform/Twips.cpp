#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace gp {

double TwipsPerPixel(double logicalDpi)
{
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

double ScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int TwipsToPixels(double twips) { return TwipsToPixels(twips, ScreenDpi()); }
double PixelsToTwips(double pixels) { return PixelsToTwips(pixels, ScreenDpi()); }

}  // namespace gp
