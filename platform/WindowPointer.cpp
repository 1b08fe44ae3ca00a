/*
 * Drives Qt's application override cursor stack: a WindowPointer keeps at most one entry of its
 * own and pops it on default or destruction, while ArrowWhileModal pushes an arrow above any
 * override for its lifetime.
 */
#include "platform/WindowPointer.h"

#include <QGuiApplication>

namespace gp {

WindowPointer::~WindowPointer()
{
    if (overriding_)
        QGuiApplication::restoreOverrideCursor();
}

void WindowPointer::Apply(Pointer pointer)
{
    if (pointer == Pointer::Default) {
        if (overriding_)
            QGuiApplication::restoreOverrideCursor();
        overriding_ = false;
        return;
    }
    const QCursor cursor = pointer == Pointer::Busy ? QCursor(Qt::WaitCursor) : hand_.value_or(QCursor(Qt::ArrowCursor));
    // Changing in place rather than pushing again keeps one entry, so a single restore removes it.
    if (overriding_)
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
    overriding_ = true;
}

ArrowWhileModal::ArrowWhileModal()
{
    // It pushes only when an override shows; otherwise each control already shows its own pointer.
    if (QGuiApplication::overrideCursor()) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        pushed_ = true;
    }
}

ArrowWhileModal::~ArrowWhileModal()
{
    if (pushed_)
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace gp
