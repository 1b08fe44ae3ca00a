#pragma once
// The toolbar from the keyboard. Qt gives toolbar buttons no focus, so a
// user without a mouse could not reach them; here they take the focus with
// Tab, in the order they stand, and Space, Return or Enter press the one
// that has it.

class QToolBar;

namespace gp {

void MakeKeyboardReachable(QToolBar& toolbar);

}  // namespace gp
