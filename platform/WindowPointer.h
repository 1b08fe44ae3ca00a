#pragma once
// Shows the main window's pointer state. Busy and hand take precedence over
// every control's own pointer (a text box's I-beam, the list's drag image),
// so they are shown as an application override cursor; default removes it
// and each control shows its own pointer again.

#include "platform/PointerState.h"

#include <QCursor>

#include <optional>

namespace gp {

class WindowPointer {
public:
    // `hand` is the custom image for the hand state; without one the hand
    // state shows the standard arrow.
    explicit WindowPointer(std::optional<QCursor> hand = std::nullopt) : hand_(std::move(hand)) {}
    ~WindowPointer();
    WindowPointer(const WindowPointer&) = delete;
    WindowPointer& operator=(const WindowPointer&) = delete;

    void Apply(Pointer pointer);
    void SetHand(std::optional<QCursor> hand) { hand_ = std::move(hand); }

private:
    std::optional<QCursor> hand_;
    bool overriding_ = false;
};

// While it lives, a modal dialog shows the plain arrow even when the window
// shows the busy or hand pointer.
class ArrowWhileModal {
public:
    ArrowWhileModal();
    ~ArrowWhileModal();
    ArrowWhileModal(const ArrowWhileModal&) = delete;
    ArrowWhileModal& operator=(const ArrowWhileModal&) = delete;

private:
    bool pushed_ = false;
};

}  // namespace gp
