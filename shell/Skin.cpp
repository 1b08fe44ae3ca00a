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

void Fill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(widget->backgroundRole(), colour);  // buttons fill with Button, not Window
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

bool IsSkinnedKind(const QWidget* w)
{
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
    const QColor buttonFace = window.palette().color(QPalette::Button);
    Fill(&window, buttonFace);
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (IsSkinnedKind(w))
            Fill(w, buttonFace);
    }
    window.setStyleSheet(styleSheet);
    return true;
}

}  // namespace gp
