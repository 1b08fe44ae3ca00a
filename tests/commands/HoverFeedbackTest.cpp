/*
 * Checks that HoverFeedback sets the shared PointerState from the watched widget under the mouse.
 * A watched button gives the hand, a watched frame gives the default, and an unwatched widget
 * leaves the pointer as it was. While the pointer is Busy, no move changes it.
 */
#include "commands/HoverFeedback.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace gp {
namespace {

struct Window {
    QWidget window;
    QGroupBox* frame = new QGroupBox("Frame2", &window);
    QPushButton* button = new QPushButton("...", frame);
    QPushButton* unlisted = new QPushButton("x", &window);
    PointerState pointer;
    // Declared after `pointer`, so it is built with a PointerState that already exists.
    HoverFeedback hover{pointer};
    Window()
    {
        frame->setGeometry(0, 0, 200, 100);
        button->setGeometry(20, 30, 60, 30);
        unlisted->setGeometry(0, 120, 60, 30);
        // The button lies inside the frame, so both are watched where they overlap; the first
        // check shows the inner one wins.
        hover.Watch(frame, Pointer::Default);
        hover.Watch(button, Pointer::Hand);
        window.resize(300, 200);
        window.show();
    }
};

TEST(HoverFeedback, HandOverButtonsDefaultOverTheRestBusyStays)
{
    Window w;
    QTest::mouseMove(w.button, QPoint(5, 5));
    EXPECT_EQ(w.pointer.Get(), Pointer::Hand);  // not undone by the frame around it
    QTest::mouseMove(w.frame, QPoint(150, 80));
    EXPECT_EQ(w.pointer.Get(), Pointer::Default);
    // Back to the hand first, so the next check shows that the unwatched widget left it unchanged.
    QTest::mouseMove(w.button, QPoint(6, 6));
    QTest::mouseMove(w.unlisted, QPoint(5, 5));  // no handler: stays as it was
    EXPECT_EQ(w.pointer.Get(), Pointer::Hand);

    // Busy is set directly; moves over watched widgets must not replace it.
    w.pointer.Set(Pointer::Busy);
    QTest::mouseMove(w.frame, QPoint(150, 80));
    QTest::mouseMove(w.button, QPoint(5, 5));
    EXPECT_EQ(w.pointer.Get(), Pointer::Busy);
}

}  // namespace
}  // namespace gp
