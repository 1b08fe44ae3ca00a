// The queue in the real window: dragging entries with the mouse, removing
// them with Delete and double click, and dropping files from a file manager.
#include "Form1Harness.h"
#include "filelist/ListView.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <algorithm>

#include <gtest/gtest.h>

namespace gp {
namespace {

// A shown main window at 575 by 536 with the given paths queued in order.
struct ListWindow : test::Harness {
    Form1* window = nullptr;
    ListView* view = nullptr;
    explicit ListWindow(std::initializer_list<const char*> paths)
    {
        window = &Load();
        window->show();
        window->resize(575, 536);
        for (const char* p : paths)
            window->List().Append(p);
        view = window->ListView1();
        // Gives the list time to lay out its rows, so visualRect returns real positions.
        QTest::qWait(10);
    }
    // Positions are 1-based, as in the queue: Row(1) is the centre of model row 0.
    QPoint Row(int position) const
    {
        return view->visualRect(view->Model().index(position - 1)).center();
    }
    QWidget* Port() const { return view->viewport(); }
};

// Each step onto the next row exchanges the dragged entry with that row: A,B,C,D becomes B,A,C,D,
// then B,C,A,D, then B,C,D,A.
TEST(Form1List, DraggingRowByRowCarriesTheEntryToTheBottom)
{
    ListWindow w{"A", "B", "C", "D"};
    QTest::mousePress(w.Port(), Qt::LeftButton, {}, w.Row(1));
    for (int row = 2; row <= 4; ++row) {
        // Sent directly so every move carries the held left button in its buttons state.
        QMouseEvent move(QEvent::MouseMove, w.Row(row), w.Port()->mapToGlobal(w.Row(row)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(w.Port(), &move);
    }
    QTest::mouseRelease(w.Port(), Qt::LeftButton, {}, w.Row(4));
    EXPECT_EQ(w.window->List().Paths(), (QStringList{"B", "C", "D", "A"}));
    // Each row the entry passed through was selected, and stays so.
    for (int row = 1; row <= 4; ++row)
        EXPECT_TRUE(w.window->List().IsSelected(row)) << row;
}

// A single move from row 1 onto row 3 swaps just those two entries, leaving B where it was.
TEST(Form1List, OneJumpExchangesTwoRowsAndRightButtonDragsToo)
{
    ListWindow w{"A", "B", "C", "D"};
    QTest::mousePress(w.Port(), Qt::RightButton, {}, w.Row(1));
    QMouseEvent move(QEvent::MouseMove, w.Row(3), w.Port()->mapToGlobal(w.Row(3)), Qt::NoButton, Qt::RightButton, {});
    QApplication::sendEvent(w.Port(), &move);
    QTest::mouseRelease(w.Port(), Qt::RightButton, {}, w.Row(3));
    EXPECT_EQ(w.window->List().Paths(), (QStringList{"C", "B", "A", "D"}));

    // Moving without a button held changes nothing.
    QTest::mouseMove(w.Port(), w.Row(1));
    // A plain mouse move sends no held button, so neither move may reorder the queue.
    QTest::mouseMove(w.Port(), w.Row(4));
    EXPECT_EQ(w.window->List().Paths(), (QStringList{"C", "B", "A", "D"}));
}

// The click makes row 2 current, and Delete still removes it with Shift held; the double click
// then removes A, leaving only C.
TEST(Form1List, DeleteAndDoubleClickRemoveTheCurrentEntry)
{
    ListWindow w{"A", "B", "C"};
    QTest::mouseClick(w.Port(), Qt::LeftButton, {}, w.Row(2));
    QTest::keyClick(w.view, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(w.window->List().Paths(), (QStringList{"A", "C"}));
    QTest::mouseDClick(w.Port(), Qt::LeftButton, {}, w.Row(1));
    EXPECT_EQ(w.window->List().Paths(), QStringList{"C"});
    w.window->ClearList();
    // Delete on an empty queue must change nothing and must not fail.
    QTest::keyClick(w.view, Qt::Key_Delete);  // nothing to remove: nothing happens
    EXPECT_EQ(w.window->List().Count(), 0);
}

// Alt with Down, End, Home and Up moves the current entry by one or to an end, and the current and
// selected row follow it.
TEST(Form1List, AltArrowsMoveTheCurrentEntryAndTheViewFollowsIt)
{
    ListWindow w{"A", "B", "C", "D"};
    const auto current = [&] { return w.view->CurrentPosition(); };
    // Converts the view's 0-based selected rows to sorted 1-based positions, to compare with the
    // queue's numbering.
    const auto selectedRows = [&] {
        QList<int> rows;
        for (const QModelIndex& index : w.view->selectionModel()->selectedRows())
            rows << index.row() + 1;
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    QTest::mouseClick(w.Port(), Qt::LeftButton, {}, w.Row(2));
    QTest::keyClick(w.view, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(w.window->List().Paths(), (QStringList{"A", "C", "B", "D"}));
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(selectedRows(), QList<int>{3});
    QTest::keyClick(w.view, Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(w.window->List().Paths(), (QStringList{"A", "C", "D", "B"}));
    EXPECT_EQ(current(), 4);
    // Alt+Home carries B from position 4 to 1, and the Alt+Up after it is a no-op, giving B,A,C,D.
    QTest::keyClick(w.view, Qt::Key_Home, Qt::AltModifier);
    QTest::keyClick(w.view, Qt::Key_Up, Qt::AltModifier);  // already at the top
    EXPECT_EQ(w.window->List().Paths(), (QStringList{"B", "A", "C", "D"}));
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(selectedRows(), QList<int>{1});
    // Without Alt the keys move the focus row as before and the queue stays.
    QTest::keyClick(w.view, Qt::Key_Down);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(w.window->List().Paths(), (QStringList{"B", "A", "C", "D"}));
}

// Dropping a file and a folder queues the file and the folder's GIFs, leaving out the one whose
// name starts with a tilde; plain text is refused when the drag enters.
TEST(Form1List, DropsQueueFilesAndFoldersAndRefuseText)
{
    ListWindow w{};
    w.app.write("drop/a.gif");
    w.app.write("drop/Pics/x.gif");
    w.app.write("drop/Pics/~y.gif");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(w.app.file("drop/a.gif")), QUrl::fromLocalFile(w.app.file("drop/Pics"))});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(w.Port(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The drop is sent without a move event in between, right after the accepted enter.
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(w.Port(), &drop);
    QTest::qWait(20);  // the walk runs after the drop has finished
    EXPECT_EQ(w.window->List().Paths(), (QStringList{w.app.file("drop/a.gif"), w.app.file("drop/Pics/x.gif")}));

    QMimeData text;
    text.setText("/tmp/a.gif");
    QDragEnterEvent refused(QPoint(20, 20), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(w.Port(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

}  // namespace
}  // namespace gp
