#include "commands/ToolbarKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolBar>
#include <QToolButton>

namespace gp {

namespace {

// Space presses a focused button on its own; Return and Enter do so only
// for dialog buttons.
class PressOnReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A held key would start the command again and again.
        if (!key->isAutoRepeat())
            static_cast<QToolButton*>(watched)->click();
        return true;
    }
};

}  // namespace

void MakeKeyboardReachable(QToolBar& toolbar)
{
    auto* press = new PressOnReturn(&toolbar);
    QWidget* previous = nullptr;
    for (QAction* action : toolbar.actions()) {
        auto* button = qobject_cast<QToolButton*>(toolbar.widgetForAction(action));
        if (!button)
            continue;
        // Tab only: a click leaves the focus where the user was working.
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(press);
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

}  // namespace gp
