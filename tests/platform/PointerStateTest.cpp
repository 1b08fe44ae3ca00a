/*
 * PointerState passes each change to the callback it was given, but Hover is ignored while Busy is
 * set, so only Hand, Busy and the final Default are applied.
 */
#include "platform/PointerState.h"

#include <gtest/gtest.h>

#include <vector>

namespace gp {
namespace {

TEST(PointerState, HoverNeverReplacesTheBusyPointer)
{
    std::vector<Pointer> applied;
    PointerState pointer([&](Pointer p) { applied.push_back(p); });
    pointer.Hover(Pointer::Hand);
    pointer.Set(Pointer::Busy);
    pointer.Hover(Pointer::Default);
    pointer.Hover(Pointer::Hand);
    EXPECT_EQ(pointer.Get(), Pointer::Busy);
    pointer.Set(Pointer::Default);
    EXPECT_EQ(applied, (std::vector<Pointer>{Pointer::Hand, Pointer::Busy, Pointer::Default}));
}

}  // namespace
}  // namespace gp
