#pragma once
// What a conversion run tells the main window: its pointer, the value and
// text of ProgressBar1, message boxes, and a word to the desktop when a long
// run ends while the user is elsewhere. Tests give it recording fakes.

#include <QString>

#include <functional>

namespace gp {

class Dialogs;
class PointerState;

struct RunSurface {
    PointerState& pointer;
    Dialogs& dialogs;
    // ProgressBar1's value as a percentage, 0 to 100, fractions included.
    // QProgressBar holds integers, so the window gives its bar the range
    // 0..10000 and sets qRound(percent * 100): a third shows as 33.33 %.
    std::function<void(double percent)> setProgress;
    // The bar's text while a run works ("37 of 324", later "37 of 324,
    // about 2 min left"); empty text when the run has ended.
    std::function<void(const QString& text)> setProgressText = {};
    // A run that took long ends: the result message's first line and the
    // rest, for a desktop notification when the window is not active.
    std::function<void(const QString& result, const QString& details)> announce = {};
};

}  // namespace gp
