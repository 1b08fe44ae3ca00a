#pragma once
class QWidget;

namespace gp {

// Centres the window on the whole primary screen (not its work area), at
// CenteredPosition.
void CenterWindow(QWidget& window);

}  // namespace gp
