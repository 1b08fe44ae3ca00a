#pragma once
// A caption in another language may need more room than the design gives
// the English one. The controls then grow to their text, never below their
// design size, and what stands to their right moves along.

namespace gp {

class OptionsPanel;

// The options tab: the player button's height; the mode buttons; the delay's label, with the delay box
// moving right; the labels before the two combo boxes, with both boxes
// moving as one column; the boxes themselves, for their longest choice;
// and the described check boxes.
void FitOptionsToText(OptionsPanel& options);

}  // namespace gp
