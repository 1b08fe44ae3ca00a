/*
 * Exposes ListView through the ReorderView interface that the reordering code uses. The position
 * queries pass straight to the view. ShowDragPointer reads drag.ico from the application folder on
 * each call.
 */
#include "filelist/ListViewReorder.h"

#include "filelist/ListView.h"
#include "platform/CursorFile.h"
#include "platform/PathSeparator.h"

namespace gp {

namespace {
// drag.ico's arrow tip; an icon file has no hot spot of its own.
const QPoint kDragHotSpot(0, 0);
}  // namespace

int ListViewReorder::CurrentPosition() const { return view_.CurrentPosition(); }
int ListViewReorder::PositionAt(const QPoint& point) const { return view_.PositionAt(point); }
int ListViewReorder::EdgeAt(const QPoint& point) const { return view_.EdgeAt(point); }
void ListViewReorder::MakeVisible(int position) { view_.MakeVisible(position); }
void ListViewReorder::SetCurrentPosition(int position) { view_.SetCurrentPosition(position); }

void ListViewReorder::ShowDragPointer(bool drag)
{
    if (drag) {
        // If the cursor cannot be loaded, the code falls through to the arrow, the same as when
        // drag is false.
        if (const auto cursor = LoadCursor(JoinPath(applicationFolder_, QStringLiteral("drag.ico")), kDragHotSpot)) {
            view_.ShowCustomPointer(*cursor);
            return;
        }
    }
    view_.ShowArrowPointer();
}

}  // namespace gp
