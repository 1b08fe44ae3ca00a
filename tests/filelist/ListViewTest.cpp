/*
 * Tests FileListModel and ListView against a FileList. The model must report appends, path changes
 * and removals row by row, and fall back to a single reset for scattered removals. The view's
 * selection must match the entries' selected flags whichever side changes. FileList positions
 * start at 1 and model rows at 0, so the helpers convert by one. Further tests check the view's
 * fixed look, that the column width survives emptying, and the point and position queries.
 */
#include "filelist/FileList.h"
#include "filelist/ListView.h"
#include "platform/ScreenTwips.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace gp {
namespace {

// Appends /gifs/1.gif through /gifs/<count>.gif, so position n holds n.gif.
void Fill(FileList& list, int count)
{
    for (int i = 1; i <= count; ++i)
        list.Append(QStringLiteral("/gifs/%1.gif").arg(i));
}

// The view's selection and the entries' flags, row by row, must agree.
::testing::AssertionResult SelectionAgrees(const ListView& view, const FileList& list)
{
    // Row counts must match first; row r of the view then pairs with FileList position r + 1.
    if (view.model()->rowCount() != list.Count())
        return ::testing::AssertionFailure() << "rows " << view.model()->rowCount() << " vs " << list.Count();
    for (int row = 0; row < list.Count(); ++row) {
        const bool shown = view.selectionModel()->isSelected(view.model()->index(row, 0));
        if (shown != list.IsSelected(row + 1))
            return ::testing::AssertionFailure() << "position " << row + 1 << ": view " << shown;
    }
    return ::testing::AssertionSuccess();
}

QPoint RowCenter(const ListView& view, int position)
{
    // Position 1 is model row 0.
    return view.visualRect(view.model()->index(position - 1, 0)).center();
}

TEST(FileListModel, FollowsTheListRowByRow)
{
    FileList list;
    FileListModel model(list);
    // The tester checks the model's consistency after every change and stops the test at the first
    // breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    Fill(list, 5);
    // Each Append is reported as its own one-row insertion; the fifth spans rows 4 to 4.
    ASSERT_EQ(inserted.count(), 5);
    EXPECT_EQ(inserted.last().at(1).toInt(), 4);
    EXPECT_EQ(inserted.last().at(2).toInt(), 4);
    EXPECT_EQ(model.data(model.index(4), Qt::DisplayRole).toString(), "/gifs/5.gif");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Drag and drop GIF files here. Drag files up and down to change order.");

    list.SetPathAt(2, "/renamed.gif");
    ASSERT_EQ(changed.count(), 1);
    // Position 2 is row 1, and only that row's data is reported changed.
    EXPECT_EQ(changed.last().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole).toString(), "/renamed.gif");

    list.SetSelected(2, true);
    list.SetSelected(4, true);
    list.ClearSelected();  // two runs: two removals, last first
    ASSERT_EQ(removed.count(), 2);
    // Positions 4 and 2 are rows 3 and 1. The higher run goes first, so row 1 is still correct
    // when its turn comes.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 3);
    EXPECT_EQ(removed.at(1).at(1).toInt(), 1);
    EXPECT_EQ(model.rowCount(), 3);

    // The 3 remaining entries plus 30 make 33. Selecting odd positions 1 to 33 picks 17, leaving
    // 16 after the clear, which arrives as one reset rather than 17 removals.
    Fill(list, 30);
    for (int i = 1; i <= list.Count(); i += 2)
        list.SetSelected(i, true);
    list.ClearSelected();  // scattered: the model starts over once
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 16);

    list.Clear();
    // Clearing is one removal of rows 0 to 15, not a reset, so the reset count stays at 1.
    EXPECT_EQ(removed.last().at(2).toInt(), 15);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(reset.count(), 1);
}

TEST(ListView, IsADetailsListWithOneCaptionedColumn)
{
    FileList list;
    ListView view(list);
    EXPECT_EQ(view.objectName(), "ListView1");
    EXPECT_FALSE(view.isHeaderHidden());
    EXPECT_FALSE(view.rootIsDecorated());
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view.font().family(), "Calibri");
    EXPECT_TRUE(view.font().bold());
    EXPECT_DOUBLE_EQ(view.font().pointSizeF(), 11.25);
    // The column starts at 3000 twips converted to pixels.
    EXPECT_EQ(view.header()->sectionSize(0), TwipsToPixels(3000));
}

// Emptying the list, in whichever way, keeps the header and the width the
// layout gave the column.
TEST(ListView, ColumnSurvivesEveryWayOfEmptying)
{
    FileList list;
    ListView view(list);
    view.resize(400, 300);
    view.show();
    view.SetColumnWidthTwips(4500);
    const int width = view.header()->sectionSize(0);

    // The 20 odd positions of 40 are selected and cleared; the model reset that follows must leave
    // the header width alone.
    Fill(list, 40);
    for (int i = 1; i <= 40; i += 2)
        list.SetSelected(i, true);
    list.ClearSelected();  // many runs: the model resets
    EXPECT_EQ(view.header()->sectionSize(0), width);
    list.Clear();
    EXPECT_EQ(view.header()->sectionSize(0), width);
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), FileListCaption());
    // The width read back in twips is the pixel width converted back.
    EXPECT_DOUBLE_EQ(view.ColumnWidthTwips(), PixelsToTwips(width));
}

TEST(ListView, SelectionAndFlagsAgreeBothWays)
{
    FileList list;
    Fill(list, 6);
    ListView view(list);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // The user: a click, a Ctrl+click, a Shift+click.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowCenter(view, 2));
    // Ctrl+click adds position 4 without dropping position 2.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, RowCenter(view, 4));
    EXPECT_TRUE(list.IsSelected(2));
    EXPECT_TRUE(list.IsSelected(4));
    EXPECT_EQ(view.CurrentPosition(), 4);
    // Shift+click extends from the current position 4 to 6, so position 5 becomes selected.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, RowCenter(view, 6));
    EXPECT_TRUE(list.IsSelected(5));
    EXPECT_TRUE(SelectionAgrees(view, list));

    // The program.
    list.SetSelected(1, true);
    // Flag changes made through the list are mirrored into the view's selection.
    list.SetSelected(5, false);
    EXPECT_TRUE(SelectionAgrees(view, list));

    // Removals, singly and selected ones at once, keep both sides equal,
    // and are reported as removals only: the view dropping its selected
    // rows must not write back into entries that are going away.
    QSignalSpy changed(view.model(), &QAbstractItemModel::dataChanged);
    list.RemoveAt(1);
    EXPECT_TRUE(SelectionAgrees(view, list));
    list.ClearSelected();
    // After position 1 went, 2.gif, 4.gif and 6.gif were the selected entries, so 3.gif and 5.gif
    // remain.
    EXPECT_EQ(list.Paths(), (QStringList{"/gifs/3.gif", "/gifs/5.gif"}));
    EXPECT_TRUE(SelectionAgrees(view, list));
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(changed.count(), 0);
}

TEST(ListView, ScatteredSelectionThroughTheViewIsClearedInOnePass)
{
    FileList list;
    Fill(list, 2000);
    ListView view(list);
    QItemSelection every2nd;
    // Every even row, i.e. odd positions 1 to 1999, is selected through the selection model in one
    // call, so the flags are set from the view's side.
    for (int row = 0; row < 2000; row += 2)
        every2nd.select(view.model()->index(row, 0), view.model()->index(row, 0));
    view.selectionModel()->select(every2nd, QItemSelectionModel::Select);
    EXPECT_TRUE(SelectionAgrees(view, list));

    list.ClearSelected();
    // 1000 of the 2000 entries remain, starting with 2.gif.
    EXPECT_EQ(list.Count(), 1000);
    EXPECT_EQ(list.PathAt(1), "/gifs/2.gif");
    EXPECT_TRUE(SelectionAgrees(view, list));
}

TEST(ListView, AnswersForPointsAndPositions)
{
    FileList list;
    Fill(list, 200);
    ListView view(list);
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    EXPECT_EQ(view.PositionAt(RowCenter(view, 3)), 3);
    EXPECT_EQ(view.EdgeAt(QPoint(5, 1)), -1);
    EXPECT_EQ(view.EdgeAt(QPoint(5, view.viewport()->height() / 2)), 0);
    EXPECT_EQ(view.EdgeAt(QPoint(5, view.viewport()->height() - 1)), 1);

    // MakeVisible takes a 1-based position, so row 149 must then lie wholly inside the viewport.
    view.MakeVisible(150);
    const QRect row150 = view.visualRect(view.model()->index(149, 0));
    EXPECT_TRUE(view.viewport()->rect().contains(row150));

    // Below the last entry there is none.
    FileList few;
    Fill(few, 2);
    ListView short_(few);
    short_.resize(400, 200);
    // A point below the last of two rows gives position 0, and a view with no current item reports
    // 0 as its current position.
    EXPECT_EQ(short_.PositionAt(QPoint(5, 150)), 0);
    EXPECT_EQ(short_.CurrentPosition(), 0);
}

}  // namespace
}  // namespace gp
