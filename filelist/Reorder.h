#pragma once
// Moving queue entries by dragging them up and down in the list or with
// Alt and the arrow keys, and the single-entry removals (Delete key, double
// click). Moving exchanges texts: entries hold nothing but their text, so
// that moves the files.

#include "filelist/FileList.h"

#include <QPoint>
#include <Qt>

namespace gp {

class PointerState;

// What reordering needs of the list view.
class ReorderView {
public:
    virtual ~ReorderView() = default;
    // The view's current entry, 0 for none.
    virtual int CurrentPosition() const = 0;
    // The entry under a point in the view's own coordinates, 0 for none.
    virtual int PositionAt(const QPoint& point) const = 0;
    // -1 within one row's height of the visible area's top edge, +1 within
    // one row's height of its bottom edge, else 0.
    virtual int EdgeAt(const QPoint& point) const = 0;
    virtual void MakeVisible(int position) = 0;
    // Makes `position` the current entry without touching the selection.
    virtual void SetCurrentPosition(int position) = 0;
    // The drag pointer image ("drag.ico", loaded anew) or the standard arrow.
    virtual void ShowDragPointer(bool drag) = 0;
};

// A key that moves the current entry: Alt+Up and Alt+Down one row, Alt+Home
// and Alt+End to the top and the bottom. direction 0: not such a key.
struct KeyMove {
    int direction = 0;   // -1 up, +1 down
    bool toEnd = false;  // as far as the list goes, one row per step
};
KeyMove KeyMoveOf(int key, Qt::KeyboardModifiers modifiers);

class ListReorder {
public:
    ListReorder(FileList& list, ReorderView& view, PointerState& pointer);

    void ListView1_ItemClick();
    void ListView1_MouseDown();
    void ListView1_MouseUp();
    void ListView1_MouseMove(const QPoint& point);
    // Delete (whatever the modifiers) removes the current entry; a KeyMove
    // moves it by the exchange a drag makes, row by row, and the view's
    // current entry follows it.
    void ListView1_KeyDown(int key, Qt::KeyboardModifiers modifiers = {});
    void ListView1_DblClick();

    const EntryRef& DragEntry() const { return dragEntry_; }

private:
    void RemoveCurrent();
    void MoveCurrent(const KeyMove& move);
    void Exchange(int from, int to);

    FileList& list_;
    ReorderView& view_;
    PointerState& pointer_;
    EntryRef dragEntry_;
    bool buttonHeld_ = false;
};

}  // namespace gp
