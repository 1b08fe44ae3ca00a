/*
 * Reads the optional style sheet from the skin folder beside the program and, when reading yields
 * something, fills the window and each option button, check box, group box and label with the
 * window palette's button-face and button-text colours, then puts the sheet on the window. When
 * there is no content, nothing is changed.
 */
#include "shell/Skin.h"

#include "platform/FileSystem.h"
#include "platform/PathSeparator.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace gp {

namespace {

// The button face and its own text colour, never one without the other.
void Fill(QWidget* widget, const QColor& colour, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(widget->backgroundRole(), colour);  // buttons fill with Button, not Window
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(widget->foregroundRole(), text);
    widget->setPalette(palette);
    // Without auto-fill the widget would not paint its own background and would show its parent
    // through, so the colour would not appear.
    widget->setAutoFillBackground(true);
}

bool IsSkinnedKind(const QWidget* w)
{
    // Only these four kinds get the fill; push buttons and every other child keep their palette.
    return qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)
           || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLabel*>(w);
}

}  // namespace

QString SkinPath(const QString& applicationFolder)
{
    return JoinPath(JoinPath(applicationFolder, QStringLiteral("x")), QStringLiteral("o.cjs"));
}

bool ApplySkin(QWidget& window, const QString& applicationFolder)
{
    const auto skin = ReadWholeFile(SkinPath(applicationFolder));
    if (!skin)
        return false;  // the controls keep the colours they were built with
    const QString styleSheet = QString::fromUtf8(*skin);
    // Both colours are read before Fill changes the window's palette; Fill writes the Window
    // roles, not Button or ButtonText, so they stay the design's face colours.
    const QColor buttonFace = window.palette().color(QPalette::Button);
    const QColor buttonText = window.palette().color(QPalette::ButtonText);
    Fill(&window, buttonFace, buttonText);
    // findChildren searches every descendant, not just direct children, so controls nested in
    // frames and tab pages are filled too.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (IsSkinnedKind(w))
            Fill(w, buttonFace, buttonText);
    }
    // The sheet goes on last, after the fills; wherever it names a property, it overrides the
    // palette just set.
    window.setStyleSheet(styleSheet);
    return true;
}

}  // namespace gp
