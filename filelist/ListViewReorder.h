#pragma once
// ListView1 as the reordering code sees it.

#include "filelist/Reorder.h"

#include <QString>

namespace gp {

class ListView;

class ListViewReorder : public ReorderView {
public:
    // "drag.ico" is looked for in `applicationFolder`.
    ListViewReorder(ListView& view, QString applicationFolder)
        : view_(view), applicationFolder_(std::move(applicationFolder)) {}

    int CurrentPosition() const override;
    int PositionAt(const QPoint& point) const override;
    int EdgeAt(const QPoint& point) const override;
    void MakeVisible(int position) override;
    void SetCurrentPosition(int position) override;
    // The drag image is loaded anew every time (it may change on disk); a
    // missing or unreadable file leaves the arrow.
    void ShowDragPointer(bool drag) override;

private:
    ListView& view_;
    QString applicationFolder_;
};

}  // namespace gp
