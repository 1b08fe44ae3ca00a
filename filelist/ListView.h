#pragma once
// ListView1: the only view of the queue. Details form, one column under a
// header that is always shown, several entries selectable at once. Its
// selection and the entries' selected flags are kept equal in both
// directions.

#include "filelist/FileListModel.h"

#include <QTreeView>

namespace gp {

class ListView : public QTreeView {
    Q_OBJECT
public:
    explicit ListView(FileList& list, QWidget* parent = nullptr);

    FileListModel& Model() const { return *model_; }

    // The one column exists from construction, 3000 twips wide.
    double ColumnWidthTwips() const;
    void SetColumnWidthTwips(double twips);

    // 1-based positions, 0 for none.
    int CurrentPosition() const;
    int PositionAt(const QPoint& point) const;  // in viewport coordinates
    // -1 within one row's height of the visible area's top edge, +1 within
    // one row's height of its bottom edge, else 0.
    int EdgeAt(const QPoint& point) const;
    void MakeVisible(int position);
    // Moves the current entry (and the keyboard focus row) to `position`;
    // the selection stays as it is.
    void SetCurrentPosition(int position);

    // Shows `pointer` over the entries, or the standard arrow again.
    void ShowCustomPointer(const QCursor& pointer);
    void ShowArrowPointer();

signals:
    // Press: MouseDown, then ItemClick when the press hit an entry (it is
    // then the current entry), so a drag knows its entry before it moves.
    void MouseDown();
    void ItemClick();
    void MouseMove(const QPoint& point);  // viewport coordinates
    void MouseUp();
    // Every key; Alt with Up, Down, Home or End (a KeyMove) is not passed
    // on to the view, whose own handling would move the current row away.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void DblClick();
    // Local files and folders dropped from a file manager, in drop order.
    void Dropped(const QStringList& paths);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static QStringList AcceptFileDrop(QDropEvent* event);
    void ViewSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void ListEntriesChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    FileListModel* model_;
    bool syncing_ = false;
};

}  // namespace gp
