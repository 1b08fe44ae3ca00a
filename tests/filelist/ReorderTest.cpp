/*
 * Drives ListReorder through its list-view event handlers (item click, button press, pointer move,
 * release, key press, double-click) against a real FileList, a FakeView and a PointerState, then
 * checks the resulting path order, selection and the calls the view received. FakeView turns pixel
 * points into 1-based row positions, with 0 for no row, and records every MakeVisible,
 * ShowDragPointer and SetCurrentPosition call so tests can assert on them. Fixture builds all four
 * in dependency order and offers Press and MoveTo so a drag reads as rows rather than pixels.
 */
#include "filelist/Reorder.h"
#include "platform/PointerState.h"

#include <Qt>

#include <gtest/gtest.h>

namespace gp {
namespace {

// Rows are 10 pixels high from y = 0; the visible area is 40 pixels.
class FakeView : public ReorderView {
public:
    explicit FakeView(const FileList& list) : list_(list) {}
    // Position reported by CurrentPosition; tests set it directly to stand for the row the user
    // has picked, and 0 means no current row.
    int current = 0;
    QList<int> madeVisible;
    QList<bool> dragPointer;
    QList<int> currentSet;

    int CurrentPosition() const override { return current; }
    int PositionAt(const QPoint& p) const override
    {
        // Integer division gives the 1-based row: y 35 becomes 35 / 10 + 1 = 4.
        const int row = p.y() / 10 + 1;
        // Points above the list or past the last row give 0; with four rows, y 200 gives row 21,
        // which is more than 4, so 0.
        return p.y() >= 0 && row <= list_.Count() ? row : 0;
    }
    // With 10-pixel rows and a 40-pixel area, y 0..9 is the top band (-1), y 30..39 the bottom
    // band (1), and anything between is 0.
    int EdgeAt(const QPoint& p) const override { return p.y() < 10 ? -1 : p.y() >= 30 ? 1 : 0; }
    void MakeVisible(int position) override { madeVisible << position; }
    void ShowDragPointer(bool drag) override { dragPointer << drag; }
    void SetCurrentPosition(int position) override
    {
        // Keeps `current` in step, so a later CurrentPosition call sees where the reorder put the
        // entry.
        current = position;
        currentSet << position;
    }

private:
    // Held by reference, so the list must outlive the view; Fixture declares the list first.
    const FileList& list_;
};

// Members are built in declaration order, so list, view and pointer all exist before `reorder`
// takes references to them.
struct Fixture {
    FileList list;
    FakeView view{list};
    PointerState pointer;
    ListReorder reorder{list, view, pointer};

    explicit Fixture(std::initializer_list<const char*> paths)
    {
        for (const char* p : paths)
            list.Append(p);
    }
    void Press(int row)
    {
        // Sets the current row before the click, so ItemClick and MouseDown both see the pressed
        // row.
        view.current = row;
        reorder.ListView1_ItemClick();
        reorder.ListView1_MouseDown();
    }
    // Aims at the middle of a row: row 1 gives y 5 (top band), row 2 gives y 15 (middle), row 4
    // gives y 35 (bottom band).
    void MoveTo(int row) { reorder.ListView1_MouseMove(QPoint(5, (row - 1) * 10 + 5)); }
};

// A one-row step swaps the dragged entry with its neighbour: A at 1 goes to 2 (B A C D), then 3 (B
// C A D), then 4 (B C D A), and its new row is selected each time. The pointer records show the
// press turning the drag pointer on and the release turning it off.
TEST(Reorder, DraggingRowByRowCarriesTheEntryAlong)
{
    Fixture f{"A", "B", "C", "D"};
    f.Press(1);
    for (int row = 2; row <= 4; ++row) {
        f.MoveTo(row);
        EXPECT_TRUE(f.list.IsSelected(row));
    }
    EXPECT_EQ(f.list.Paths(), (QStringList{"B", "C", "D", "A"}));
    f.reorder.ListView1_MouseUp();
    EXPECT_EQ(f.view.dragPointer, (QList<bool>{true, false}));
    f.MoveTo(1);  // no button held: nothing moves
    EXPECT_EQ(f.list.Paths(), (QStringList{"B", "C", "D", "A"}));
}

// Pressing row 1 and landing on row 3 swaps only those two, so A,B,C,D becomes C,B,A,D, and the
// skipped row 2 is not selected.
TEST(Reorder, AJumpExchangesOnlyTheTwoEntries)
{
    Fixture f{"A", "B", "C", "D"};
    f.Press(1);
    f.MoveTo(3);
    EXPECT_EQ(f.list.Paths(), (QStringList{"C", "B", "A", "D"}));
    EXPECT_FALSE(f.list.IsSelected(2));
}

// The pressed B at row 2 moved onto the equal text at row 3 causes no swap, and a point whose
// position is 0 also leaves the order alone.
TEST(Reorder, EqualTextsAndEmptyAreaChangeNothing)
{
    Fixture f{"A", "B", "B", "C"};
    f.Press(2);
    f.MoveTo(3);
    EXPECT_EQ(f.list.Paths(), (QStringList{"A", "B", "B", "C"}));
    f.reorder.ListView1_MouseMove(QPoint(5, 200));  // below the last row
    EXPECT_EQ(f.list.Paths(), (QStringList{"A", "B", "B", "C"}));
}

// Each move that reaches an edge band asks for the next row beyond it to be shown, but only if
// that row exists; the swaps on their own make no MakeVisible call, so the record holds just 5.
TEST(Reorder, NeighbourRevealedOnlyNearTheEdges)
{
    Fixture f{"A", "B", "C", "D", "E"};
    f.Press(3);
    f.MoveTo(4);  // y 35: bottom edge, reveals 5
    f.MoveTo(2);  // y 15: middle, nothing
    f.MoveTo(1);  // y 5: top edge, but row 1 has nothing above
    EXPECT_EQ(f.view.madeVisible, QList<int>{5});
}

// A press sets A as the drag entry; Delete then removes it, so the next MouseDown, which has no
// ItemClick, carries no entry, and the move to row 2 changes nothing.
TEST(Reorder, RemovedDragEntryIsNeverUsed)
{
    Fixture f{"A", "B", "C"};
    f.Press(1);
    f.reorder.ListView1_MouseUp();
    f.view.current = 1;
    f.reorder.ListView1_KeyDown(Qt::Key_Delete);  // removes A, the drag entry
    f.reorder.ListView1_MouseDown();
    f.MoveTo(2);
    EXPECT_EQ(f.list.Paths(), (QStringList{"B", "C"}));
    EXPECT_FALSE(f.reorder.DragEntry().IsAlive());
}

// Delete removes the current row even while another row is selected; Backspace removes nothing;
// double-click removes the current row; with current position 0, neither double-click nor Delete
// removes anything.
TEST(Reorder, DeleteAndDoubleClickRemoveTheCurrentEntryOnly)
{
    Fixture f{"A", "B", "C"};
    f.list.SetSelected(1, true);
    f.view.current = 2;
    f.reorder.ListView1_KeyDown(Qt::Key_Delete);
    EXPECT_EQ(f.list.Paths(), (QStringList{"A", "C"}));
    f.reorder.ListView1_KeyDown(Qt::Key_Backspace);
    EXPECT_EQ(f.list.Count(), 2);
    f.view.current = 1;
    f.reorder.ListView1_DblClick();
    EXPECT_EQ(f.list.Paths(), QStringList{"C"});
    f.view.current = 0;
    f.reorder.ListView1_DblClick();
    f.reorder.ListView1_KeyDown(Qt::Key_Delete);
    EXPECT_EQ(f.list.Count(), 1);
}

// Alt+Down swaps B at 2 with C at 3, makes position 3 current and visible once each, and B becomes
// the drag entry at its new position.
TEST(Reorder, AltArrowsMoveTheCurrentEntryOneRowPerStepAndTheViewFollows)
{
    Fixture f{"A", "B", "C", "D", "E"};
    f.list.SetSelected(4, true);  // D, selected by the user
    f.view.current = 2;
    f.reorder.ListView1_KeyDown(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(f.list.Paths(), (QStringList{"A", "C", "B", "D", "E"}));
    EXPECT_EQ(f.view.currentSet, QList<int>{3});
    EXPECT_EQ(f.view.madeVisible, QList<int>{3});
    EXPECT_EQ(f.list.PositionOf(f.reorder.DragEntry()), 3);

    // To the bottom one row at a time: D and E each shift up one row and keep
    // their own selection; only the moved entry ends up selected besides D.
    f.reorder.ListView1_KeyDown(Qt::Key_End, Qt::AltModifier | Qt::KeypadModifier);
    // Alt+End with the keypad modifier still counts as Alt+End, and B walks from 3 to 5 one swap
    // at a time.
    EXPECT_EQ(f.list.Paths(), (QStringList{"A", "C", "D", "E", "B"}));
    EXPECT_EQ(f.view.current, 5);
    const QList<bool> selected = {f.list.IsSelected(1), f.list.IsSelected(2), f.list.IsSelected(3),
                                  f.list.IsSelected(4), f.list.IsSelected(5)};
    // Only D, now at row 3, and B, now at row 5, are selected; D and E kept their own flags as
    // they shifted.
    EXPECT_EQ(selected, (QList<bool>{false, false, true, false, true}));

    f.reorder.ListView1_KeyDown(Qt::Key_Down, Qt::AltModifier);  // already last: nothing moves
    f.reorder.ListView1_KeyDown(Qt::Key_Up, Qt::NoModifier);     // the view's own key
    f.reorder.ListView1_KeyDown(Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
    // None of the three presses changed the order: B is already last, plain Up is left to the
    // view, and Alt with Shift is not a move key, while the keypad modifier above was accepted.
    EXPECT_EQ(f.list.Paths(), (QStringList{"A", "C", "D", "E", "B"}));

    // Alt+Home carries B from 5 back to 1, again one row per step.
    f.reorder.ListView1_KeyDown(Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(f.list.Paths(), (QStringList{"B", "A", "C", "D", "E"}));
    EXPECT_EQ(f.view.current, 1);

    // The drag goes on from where the keys left the entry.
    f.reorder.ListView1_MouseDown();
    // The press without a click reuses B, left as drag entry by the keys, so moving to row 2 swaps
    // B with A.
    f.MoveTo(2);
    EXPECT_EQ(f.list.Paths(), (QStringList{"A", "B", "C", "D", "E"}));
}

// Unlike a drag, an Alt move swaps with an equal text: the first B at 2 walks past the second B
// and C to row 4.
TEST(Reorder, AltMovesPassAnEqualTextAndIgnoreAnEmptyList)
{
    Fixture f{"A", "B", "B", "C"};
    f.view.current = 2;
    f.reorder.ListView1_KeyDown(Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(f.list.Paths(), (QStringList{"A", "B", "C", "B"}));
    EXPECT_EQ(f.view.current, 4);

    Fixture empty{};
    empty.reorder.ListView1_KeyDown(Qt::Key_Home, Qt::AltModifier);
    // An empty list never gets SetCurrentPosition called.
    EXPECT_TRUE(empty.view.currentSet.isEmpty());
}

// Moving over the list resets a Hand pointer to Default but leaves Busy as it is.
TEST(Reorder, MovingOverTheListRestoresTheDefaultPointerUnlessBusy)
{
    Fixture f{"A"};
    f.pointer.Set(Pointer::Hand);
    f.MoveTo(1);
    EXPECT_EQ(f.pointer.Get(), Pointer::Default);
    f.pointer.Set(Pointer::Busy);
    f.MoveTo(1);
    EXPECT_EQ(f.pointer.Get(), Pointer::Busy);
}

}  // namespace
}  // namespace gp
