#pragma once
// The optional skin: "x/o.cjs" beside the program, a Qt style sheet.

#include <QString>

class QWidget;

namespace gp {

QString SkinPath(const QString& applicationFolder);

// With the skin file present: the button-face colour on the window and on
// every option button, check box, frame and label, then the style sheet on
// the window. Without it (or when it cannot be read): the design look, white
// behind the options tab's frames, option buttons and label. Returns whether
// the skin was applied.
bool ApplySkin(QWidget& window, const QString& applicationFolder);

}  // namespace gp
