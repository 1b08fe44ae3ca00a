#include "filelist/ListView.h"

#include "filelist/DropIntake.h"
#include "filelist/Reorder.h"
#include "platform/ScreenTwips.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace gp {

namespace {
constexpr double kInitialColumnTwips = 3000;
}

ListView::ListView(FileList& list, QWidget* parent) : QTreeView(parent), model_(new FileListModel(list, this))
{
    setObjectName(QStringLiteral("ListView1"));
    QFont font(QStringLiteral("Calibri"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    setFont(font);

    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);  // keeps 100,000 rows cheap to lay out
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long paths under one deep folder differ at the end: keep the name.
    setTextElideMode(Qt::ElideMiddle);
    setMouseTracking(true);  // pointer moves count without a button held too
    setHeaderHidden(false);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    SetColumnWidthTwips(kInitialColumnTwips);
    // Entries are never dragged out of the list; files dragged in are.
    setDragEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListView::ViewSelectionChanged);
    connect(model_, &QAbstractItemModel::dataChanged, this, &ListView::ListEntriesChanged);
}

double ListView::ColumnWidthTwips() const { return PixelsToTwips(header()->sectionSize(0)); }

void ListView::SetColumnWidthTwips(double twips) { header()->resizeSection(0, std::max(0, TwipsToPixels(twips))); }

int ListView::CurrentPosition() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int ListView::PositionAt(const QPoint& point) const
{
    const QModelIndex hit = indexAt(point);
    return hit.isValid() ? hit.row() + 1 : 0;
}

int ListView::EdgeAt(const QPoint& point) const
{
    const int row = std::max(1, sizeHintForRow(0));
    if (point.y() < row)
        return -1;
    if (point.y() >= viewport()->height() - row)
        return 1;
    return 0;
}

void ListView::MakeVisible(int position) { scrollTo(model_->index(position - 1), EnsureVisible); }

void ListView::SetCurrentPosition(int position)
{
    selectionModel()->setCurrentIndex(model_->index(position - 1), QItemSelectionModel::NoUpdate);
}

void ListView::ShowCustomPointer(const QCursor& pointer) { viewport()->setCursor(pointer); }

void ListView::ShowArrowPointer() { viewport()->setCursor(Qt::ArrowCursor); }

// The user changed the selection: copy it into the entries' flags.
void ListView::ViewSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // While rows are being removed the selection model drops them; the
    // entries go with them, so there is nothing to copy.
    if (syncing_ || model_->InStructuralChange())
        return;
    const QScopedValueRollback guard(syncing_, true);
    FileList& list = model_->List();
    for (const QItemSelectionRange& range : deselected)
        for (int row = range.top(); row <= range.bottom(); ++row)
            list.SetSelected(row + 1, false);
    for (const QItemSelectionRange& range : selected)
        for (int row = range.top(); row <= range.bottom(); ++row)
            list.SetSelected(row + 1, true);
}

// The list changed entries (text or flag): bring the view's selection along.
void ListView::ListEntriesChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (syncing_)
        return;
    const QScopedValueRollback guard(syncing_, true);
    const FileList& list = model_->List();
    QItemSelectionModel* selection = selectionModel();
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = model_->index(row);
        const bool flag = list.IsSelected(row + 1);
        if (flag != selection->isSelected(index))
            selection->select(index, flag ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    }
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    emit MouseDown();
    if (indexAt(event->position().toPoint()).isValid())
        emit ItemClick();
}

void ListView::mouseMoveEvent(QMouseEvent* event)
{
    // With a button held a move drags the pressed entry through the list;
    // the view's own drag-selection would select every row passed over.
    if (event->buttons() == Qt::NoButton)
        QTreeView::mouseMoveEvent(event);
    emit MouseMove(event->position().toPoint());
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    emit MouseUp();
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    emit DblClick();
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(event->key(), event->modifiers());
    if (KeyMoveOf(event->key(), event->modifiers()).direction == 0)
        QTreeView::keyPressEvent(event);
}

// Only a list of local files can be dropped, and only as a copy (or a link);
// anything else shows the no-drop pointer. The paths of an accepted drop.
QStringList ListView::AcceptFileDrop(QDropEvent* event)
{
    const Qt::DropAction action = SafeDropAction(event->possibleActions());
    const QStringList paths =
        action != Qt::IgnoreAction && event->mimeData() ? DroppedPaths(*event->mimeData()) : QStringList();
    if (paths.isEmpty()) {
        event->ignore();
        return {};
    }
    event->setDropAction(action);
    event->accept();
    return paths;
}

void ListView::dragEnterEvent(QDragEnterEvent* event) { AcceptFileDrop(event); }

void ListView::dragMoveEvent(QDragMoveEvent* event) { AcceptFileDrop(event); }

void ListView::dropEvent(QDropEvent* event)
{
    const QStringList paths = AcceptFileDrop(event);
    if (!paths.isEmpty())
        emit Dropped(paths);
}

}  // namespace gp
