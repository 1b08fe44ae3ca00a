#include "filelist/Reorder.h"

#include "platform/PointerState.h"

namespace gp {

ListReorder::ListReorder(FileList& list, ReorderView& view, PointerState& pointer)
    : list_(list), view_(view), pointer_(pointer)
{
}

void ListReorder::ListView1_ItemClick()
{
    view_.ShowDragPointer(true);
    const int current = view_.CurrentPosition();
    if (current > 0)
        dragEntry_ = list_.EntryAt(current);
}

void ListReorder::ListView1_MouseDown() { buttonHeld_ = true; }

void ListReorder::ListView1_MouseUp()
{
    buttonHeld_ = false;
    view_.ShowDragPointer(false);
}

void ListReorder::ListView1_MouseMove(const QPoint& point)
{
    pointer_.Hover(Pointer::Default);
    if (!buttonHeld_)
        return;
    const int under = view_.PositionAt(point);
    // A removed entry is never read: the drag waits for a new item click.
    const int dragged = list_.PositionOf(dragEntry_);
    if (under == 0 || dragged == 0)
        return;
    if (list_.PathAt(under) == list_.PathAt(dragged))
        return;
    Exchange(dragged, under);

    // Reveal the neighbour when the pointer nears an edge of the list.
    const int edge = view_.EdgeAt(point);
    if (edge < 0 && under > 1)
        view_.MakeVisible(under - 1);
    else if (edge > 0 && under + 1 <= list_.Count())
        view_.MakeVisible(under + 1);
}

void ListReorder::ListView1_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Delete)
        RemoveCurrent();
    else if (const KeyMove move = KeyMoveOf(key, modifiers); move.direction != 0)
        MoveCurrent(move);
}

// The text of `to` goes to `from` and the other way round; `to` is selected
// and holds the moved file from now on.
void ListReorder::Exchange(int from, int to)
{
    const QString text = list_.PathAt(from);
    list_.SetPathAt(from, list_.PathAt(to));
    list_.SetPathAt(to, text);
    list_.SetSelected(to, true);
    dragEntry_ = list_.EntryAt(to);
}

// One row per step, as a drag that crosses one row at a time: the entries
// passed shift one row towards where the moved one came from. Unlike a
// drag, each passed entry keeps its own selection flag, so a long move does
// not leave a trail of selected rows for "Clear Selected Files" to remove.
void ListReorder::MoveCurrent(const KeyMove& move)
{
    int at = view_.CurrentPosition();
    if (at < 1 || at > list_.Count())
        return;
    do {
        const int next = at + move.direction;
        if (next < 1 || next > list_.Count())
            break;
        const bool passedSelected = list_.IsSelected(next);
        Exchange(at, next);  // equal texts exchange nothing, the file still moves on
        list_.SetSelected(at, passedSelected);
        at = next;
    } while (move.toEnd);
    view_.SetCurrentPosition(at);
    view_.MakeVisible(at);
}

KeyMove KeyMoveOf(int key, Qt::KeyboardModifiers modifiers)
{
    // The arrows of the number pad carry the keypad flag as well.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::AltModifier)
        return {};
    switch (key) {
    case Qt::Key_Up: return {-1, false};
    case Qt::Key_Down: return {+1, false};
    case Qt::Key_Home: return {-1, true};
    case Qt::Key_End: return {+1, true};
    default: return {};
    }
}

void ListReorder::ListView1_DblClick() { RemoveCurrent(); }

void ListReorder::RemoveCurrent()
{
    const int current = view_.CurrentPosition();
    if (current > 0 && current <= list_.Count())
        list_.RemoveAt(current);
}

}  // namespace gp
