/*
 * Supplies the primary screen's DPI to the two-argument twips conversions, reading it again on
 * every call.
 */
#include "platform/ScreenTwips.h"

#include <QGuiApplication>
#include <QScreen>

namespace gp {

double ScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

int TwipsToPixels(double twips) { return TwipsToPixels(twips, ScreenDpi()); }
double PixelsToTwips(double pixels) { return PixelsToTwips(pixels, ScreenDpi()); }

}  // namespace gp
