#include "platform/WindowPointer.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace gp {
namespace {

Qt::CursorShape Shown()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::BlankCursor;  // Blank: no override, controls show their own
}

TEST(WindowPointer, BusyAndHandOverrideDefaultRestoresAndDialogsShowTheArrow)
{
    {
        WindowPointer pointer(QCursor(Qt::PointingHandCursor));
        pointer.Apply(Pointer::Busy);
        EXPECT_EQ(Shown(), Qt::WaitCursor);
        {
            const ArrowWhileModal modal;
            EXPECT_EQ(Shown(), Qt::ArrowCursor);
        }
        EXPECT_EQ(Shown(), Qt::WaitCursor);
        pointer.Apply(Pointer::Hand);
        EXPECT_EQ(Shown(), Qt::PointingHandCursor);
        pointer.Apply(Pointer::Default);
        EXPECT_EQ(Shown(), Qt::BlankCursor);
        pointer.Apply(Pointer::Default);  // twice is harmless
        pointer.SetHand(std::nullopt);
        pointer.Apply(Pointer::Hand);     // no hand image: the arrow
        EXPECT_EQ(Shown(), Qt::ArrowCursor);
    }
    EXPECT_EQ(Shown(), Qt::BlankCursor);  // nothing left behind
    const ArrowWhileModal modal;          // no override: pushes nothing
    EXPECT_EQ(Shown(), Qt::BlankCursor);
}

}  // namespace
}  // namespace gp
