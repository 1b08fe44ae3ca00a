/*
 * Checks how ListView answers a drag of file URLs delivered as synthetic enter, move and drop
 * events. A proposed Move is turned into Copy, or into Link when only Move and Link are offered. A
 * drag offering only Move, or carrying no URLs, is refused at every step. DragOnto records each
 * event's acceptance and action and counts Dropped signals, and FileUrls builds a two-file drag.
 */
#include "filelist/FileList.h"
#include "filelist/ListView.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace gp {
namespace {

// Holds the result of one drag: whether each of the three events was accepted, the action it ended
// with, and how often Dropped fired.
struct DropOutcome {
    bool enterAccepted = false;
    Qt::DropAction enterAction = Qt::IgnoreAction;
    bool moveAccepted = false;
    Qt::DropAction moveAction = Qt::IgnoreAction;
    bool dropAccepted = false;
    Qt::DropAction dropAction = Qt::IgnoreAction;
    int droppedSignals = 0;
};

// Drags `data` into the list, over it and drops it, as the window system
// does, with `offered` actions; Shift makes Move the proposed action.
DropOutcome DragOnto(ListView& view, const QMimeData& data, Qt::DropActions offered,
                     Qt::DropAction expectProposed)
{
    // The spy is created before any event is sent so that a Dropped emitted during the drop is
    // counted.
    QSignalSpy dropped(&view, &ListView::Dropped);
    const QPoint at = view.viewport()->rect().center();
    DropOutcome out;

    // expectProposed is checked before sending, so a case fails here if the event does not propose
    // the action the case assumes.
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(enter.proposedAction(), expectProposed);
    QApplication::sendEvent(view.viewport(), &enter);
    out.enterAccepted = enter.isAccepted();
    out.enterAction = enter.dropAction();

    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(view.viewport(), &move);
    out.moveAccepted = move.isAccepted();
    out.moveAction = move.dropAction();

    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(view.viewport(), &drop);
    out.dropAccepted = drop.isAccepted();
    out.dropAction = drop.dropAction();
    out.droppedSignals = int(dropped.count());
    return out;
}

// A file manager's drag of two files.
std::unique_ptr<QMimeData> FileUrls()
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile("/tmp/a.gif"), QUrl::fromLocalFile("/tmp/b.gif")});
    return data;
}

// A source told its files were moved may delete them: the list only ever
// takes copies (or links), whatever the source proposes.
TEST(ListViewDrop, AMoveProposedIsTakenAsACopy)
{
    FileList list;
    ListView view(list);
    view.resize(300, 200);
    const auto data = FileUrls();

    // Move and Copy are offered with Move proposed: every step must settle on Copy, and the drop
    // must emit Dropped once.
    const DropOutcome copy = DragOnto(view, *data, Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    EXPECT_TRUE(copy.enterAccepted);
    EXPECT_EQ(copy.enterAction, Qt::CopyAction);
    EXPECT_TRUE(copy.moveAccepted);
    EXPECT_EQ(copy.moveAction, Qt::CopyAction);
    EXPECT_TRUE(copy.dropAccepted);
    EXPECT_EQ(copy.dropAction, Qt::CopyAction);
    EXPECT_EQ(copy.droppedSignals, 1);

    // With no Copy on offer, Link is taken in place of the proposed Move.
    const DropOutcome link = DragOnto(view, *data, Qt::MoveAction | Qt::LinkAction, Qt::MoveAction);
    EXPECT_TRUE(link.enterAccepted && link.moveAccepted && link.dropAccepted);
    EXPECT_EQ(link.enterAction, Qt::LinkAction);
    EXPECT_EQ(link.moveAction, Qt::LinkAction);
    EXPECT_EQ(link.dropAction, Qt::LinkAction);
    EXPECT_EQ(link.droppedSignals, 1);
}

TEST(ListViewDrop, MoveOnlyOrNoFilesIsRefused)
{
    FileList list;
    ListView view(list);
    view.resize(300, 200);

    // With only Move offered there is neither copy nor link to take, so nothing is accepted and no
    // signal is sent.
    const DropOutcome moveOnly = DragOnto(view, *FileUrls(), Qt::MoveAction, Qt::MoveAction);
    EXPECT_FALSE(moveOnly.enterAccepted || moveOnly.moveAccepted || moveOnly.dropAccepted);
    EXPECT_EQ(moveOnly.droppedSignals, 0);

    QMimeData text;
    text.setText("/tmp/a.gif");
    // Text alone, even a path, carries no URLs and is refused although Copy is offered.
    const DropOutcome notFiles = DragOnto(view, text, Qt::CopyAction, Qt::CopyAction);
    EXPECT_FALSE(notFiles.enterAccepted || notFiles.moveAccepted || notFiles.dropAccepted);
    EXPECT_EQ(notFiles.droppedSignals, 0);
}

}  // namespace
}  // namespace gp
