#pragma once
// Pointer feedback while the mouse moves over the main window: the hand over
// the two push buttons, the default pointer over the other listed controls,
// and never over the busy pointer. Controls without an entry (progress bar,
// menu bar, toolbar) leave the pointer as it is.

#include "platform/PointerState.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace gp {

class HoverFeedback : public QObject {
public:
    explicit HoverFeedback(PointerState& pointer, QObject* parent = nullptr)
        : QObject(parent), pointer_(pointer) {}

    // Moves over `widget` (or a child that leaves the move to it) set
    // `pointer`. Turns on mouse tracking so moves arrive without a button.
    void Watch(QWidget* widget, Pointer pointer);

    // `area` and every widget inside it that is not watched yet set
    // `pointer`: a part without its own watch (a page margin, a tab strip,
    // a list header) would end the moves there and leave the pointer as
    // the last control set it.
    void WatchRestOf(QWidget* area, Pointer pointer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PointerState& pointer_;
    QHash<QObject*, Pointer> watched_;
};

}  // namespace gp
