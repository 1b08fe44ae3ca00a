#include "filelist/FileList.h"
#include "filelist/ListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace gp {
namespace {

// Two files under one deep folder: only their names tell them apart.
QStringList DeepPair()
{
    const QString folder = QStringLiteral("/home/user/Pictures/2024/holiday/by the sea/animations/exported/small/");
    return {folder + QStringLiteral("wave-one.gif"), folder + QStringLiteral("wave-two.gif")};
}

QImage RowImage(ListView& view, int row)
{
    return view.viewport()->grab(view.visualRect(view.model()->index(row, 0))).toImage();
}

TEST(ListViewLongPath, ElidedInTheMiddleSoTheNamesStayApart)
{
    FileList list;
    for (const QString& path : DeepPair())
        list.Append(path);
    ListView view(list);
    view.resize(300, 200);
    view.SetColumnWidthTwips(3000);  // 200 pixels: far too narrow for the paths
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const int width = view.header()->sectionSize(0);
    const QFontMetrics metrics(view.font());
    ASSERT_GT(metrics.horizontalAdvance(DeepPair().first()), width);
    // Cut at the end both rows would draw the same pixels; no focus frame
    // on either, so only the text can differ.
    view.selectionModel()->clearCurrentIndex();
    EXPECT_NE(RowImage(view, 0), RowImage(view, 1));
}

TEST(ListViewLongPath, TooltipShowsTheWholePath)
{
    FileList list;
    for (const QString& path : DeepPair())
        list.Append(path);
    ListView view(list);
    EXPECT_EQ(view.model()->data(view.model()->index(1, 0), Qt::ToolTipRole).toString(), DeepPair().last());

    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QPoint at = view.visualRect(view.model()->index(0, 0)).center();
    QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), DeepPair().first());
    QToolTip::hideText();
}

}  // namespace
}  // namespace gp
