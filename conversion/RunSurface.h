#pragma once
// What a conversion run tells the main window: its pointer, the value of
// ProgressBar1, and message boxes. Tests give it recording fakes.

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
};

}  // namespace gp
