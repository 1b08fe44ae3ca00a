#pragma once
// The main window's one pointer setting, shared by the conversion run, the
// folder intake and the hover handlers.

#include <functional>

namespace gp {

enum class Pointer { Default, Busy, Hand };

class PointerState {
public:
    using Apply = std::function<void(Pointer)>;

    explicit PointerState(Apply apply = {}) : apply_(std::move(apply)) {}

    Pointer Get() const { return state_; }
    void Set(Pointer pointer)
    {
        state_ = pointer;
        if (apply_)
            apply_(pointer);
    }
    // Hover rule: the busy pointer is never replaced.
    void Hover(Pointer pointer)
    {
        if (state_ != Pointer::Busy)
            Set(pointer);
    }
    void SetApply(Apply apply) { apply_ = std::move(apply); }

private:
    Pointer state_ = Pointer::Default;
    Apply apply_;
};

}  // namespace gp
