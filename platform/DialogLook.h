#pragma once
// How the program's dialogs look: Qt draws them itself (no native dialogs),
// so the skin on the main window reaches them as it reaches the window, and
// their buttons carry captions only, without the platform theme's tick and
// cross icons.

#include <QString>

class QApplication;
class QMessageBox;

namespace gp {

// Once, right after the application object exists.
void UseOwnDialogLook(QApplication& app);

// A message box's text can be selected with the mouse and each of its
// lines stays whole as long as the screen has room for it, so an address
// or path is never broken where the box chose its width. A box showing rich
// text gives its words as `plainText` to measure.
void MakeMessageReadable(QMessageBox& box, const QString& plainText = {});

}  // namespace gp
