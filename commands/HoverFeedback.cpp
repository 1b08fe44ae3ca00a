#include "commands/HoverFeedback.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace gp {

void HoverFeedback::Watch(QWidget* widget, Pointer pointer)
{
    if (!widget)
        return;
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    watched_.insert(widget, pointer);
    connect(widget, &QObject::destroyed, this, [this, widget] { watched_.remove(widget); });
}

void HoverFeedback::WatchRestOf(QWidget* area, Pointer pointer)
{
    if (!area)
        return;
    if (!watched_.contains(area))
        Watch(area, pointer);
    for (QWidget* part : area->findChildren<QWidget*>())
        if (!watched_.contains(part))
            Watch(part, pointer);
}

bool HoverFeedback::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove || !watched_.contains(watched))
        return QObject::eventFilter(watched, event);
    // A move that a child ignores reaches its parents too; the deepest
    // watched widget under the pointer decides, so a button inside a frame
    // keeps its hand.
    auto* widget = static_cast<QWidget*>(watched);
    QObject* decider = widget;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    for (QWidget* c = widget->childAt(at); c && c != widget; c = c->parentWidget()) {
        if (watched_.contains(c)) {
            decider = c;
            break;
        }
    }
    pointer_.Hover(watched_.value(decider));
    return QObject::eventFilter(watched, event);
}

}  // namespace gp
