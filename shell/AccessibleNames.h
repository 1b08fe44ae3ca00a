#pragma once
// Names for assistive technology (screen readers). Controls with a caption
// of their own are read by it; these are the ones whose caption sits
// elsewhere (a label, a frame, a header, a tab) or that have none.

class QToolBar;

namespace gp {

class Form1;

// Every control of the main window and the splash; run once they exist.
void NameControls(Form1& form);

// The toolbar's own overflow button, which has no caption.
void NameToolbar(QToolBar& toolbar);

}  // namespace gp
