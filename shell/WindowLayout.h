#pragma once
// Where the resize handler puts the main window's controls, in twips, for
// a given inner (client) size. Pure arithmetic so it can be checked against
// the design numbers without a window.

namespace gp {

struct LayoutInput {
    double innerWidth = 0;
    double innerHeight = 0;
    bool hasColumn = true;      // the list's column exists (start-up adds it)
    double text2Left = 240;     // design left of Text2 inside Frame2
};

struct WindowLayout {
    double tabTop = 1600;
    double tabWidth = 0, tabHeight = 0;
    double listWidth = 0, listHeight = 0;
    double frameWidth = 0;          // Frame1 and Frame2
    double pushButton1Width = 0;
    double text2Width = 0;
    double pushButton2Left = 0;
    double progressTop = 0;
    // Only when the list has its column; otherwise both stay as they are.
    bool setsColumnAndProgressWidth = false;
    double columnWidth = 0;
    double progressWidth = 0;
};

// Widths never go negative (a window narrower than the margins gets zero),
// heights take the distance's absolute value.
WindowLayout ComputeWindowLayout(const LayoutInput& input);

}  // namespace gp
