#include "filelist/Reorder.h"

#include "platform/PointerState.h"

#include <Qt>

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
    const QString draggedText = list_.PathAt(dragged);
    if (list_.PathAt(under) == draggedText)
        return;
    list_.SetPathAt(dragged, list_.PathAt(under));
    list_.SetPathAt(under, draggedText);
    list_.SetSelected(under, true);
    dragEntry_ = list_.EntryAt(under);

    // Reveal the neighbour when the pointer nears an edge of the list.
    const int edge = view_.EdgeAt(point);
    if (edge < 0 && under > 1)
        view_.MakeVisible(under - 1);
    else if (edge > 0 && under + 1 <= list_.Count())
        view_.MakeVisible(under + 1);
}

void ListReorder::ListView1_KeyDown(int key)
{
    if (key == Qt::Key_Delete)
        RemoveCurrent();
}

void ListReorder::ListView1_DblClick() { RemoveCurrent(); }

void ListReorder::RemoveCurrent()
{
    const int current = view_.CurrentPosition();
    if (current > 0 && current <= list_.Count())
        list_.RemoveAt(current);
}

}  // namespace gp
