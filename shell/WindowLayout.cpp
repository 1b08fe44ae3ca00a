/*
 * Derives the controls' twip sizes from the inner window size by fixed margins; widths are clamped
 * at zero, heights use the absolute difference.
 */
#include "shell/WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace gp {

namespace {
double Width(double w) { return std::max(0.0, w); }
}  // namespace

WindowLayout ComputeWindowLayout(const LayoutInput& in)
{
    WindowLayout out;
    out.tabWidth = Width(in.innerWidth - 240);
    // For example, an inner height of 2000 gives a tab height of 260, not 0, and a list height of
    // |260 - 730| = 470.
    out.tabHeight = std::abs(in.innerHeight - 2260);
    out.listWidth = Width(out.tabWidth - 480);
    out.listHeight = std::abs(out.tabHeight - 730);
    out.frameWidth = Width(in.innerWidth - 720);
    out.pushButton1Width = out.frameWidth;
    out.text2Width = Width(out.frameWidth - 1300);
    // With a frame width of 7000, Text2 gets 5700, so at the default left of 240 the button lands
    // at 6040.
    out.pushButton2Left = in.text2Left + out.text2Width + 100;
    out.progressTop = out.tabHeight + 1750;
    if (in.hasColumn) {
        out.setsColumnAndProgressWidth = true;
        out.columnWidth = Width(out.listWidth - 500);
        out.progressWidth = out.tabWidth;
    }
    return out;
}

}  // namespace gp
