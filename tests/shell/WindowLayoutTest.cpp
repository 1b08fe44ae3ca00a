/*
 * Checks ComputeWindowLayout, which turns a window size in twips into the positions and sizes of
 * the window's parts. The design size must give fixed numbers, and a large window must keep fixed
 * margins. A window too small for those margins must get zero or absolute-value sizes instead of
 * negatives, and without a column the layout must report that the column and progress widths are
 * not set.
 */
#include "shell/WindowLayout.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

TEST(WindowLayout, DesignSizeGivesTheDesignNumbers)
{
    // 8625 by 8040 twips is the design size that the expected numbers below belong to.
    const WindowLayout l = ComputeWindowLayout({8625, 8040});
    EXPECT_EQ(l.tabTop, 1600);
    EXPECT_EQ(l.tabWidth, 8385);
    EXPECT_EQ(l.tabHeight, 5780);
    EXPECT_EQ(l.listWidth, 7905);
    EXPECT_EQ(l.listHeight, 5050);
    EXPECT_EQ(l.frameWidth, 7905);
    EXPECT_EQ(l.pushButton1Width, 7905);
    EXPECT_EQ(l.text2Width, 6605);
    EXPECT_EQ(l.pushButton2Left, 6945);
    EXPECT_EQ(l.progressTop, 7530);
    EXPECT_TRUE(l.setsColumnAndProgressWidth);
    EXPECT_EQ(l.progressWidth, 8385);
    EXPECT_EQ(l.columnWidth, 7405);
}

TEST(WindowLayout, LargeWindowKeepsTheMargins)
{
    const double w = 28800, h = 16200;  // 1920 x 1080 pixels at 96 dpi
    const WindowLayout l = ComputeWindowLayout({w, h});
    EXPECT_EQ(120 + l.tabWidth + 120, w);            // 120 on both sides
    EXPECT_EQ(l.tabTop + l.tabHeight, h - 660);
    EXPECT_EQ(l.progressTop, h - 510);
    EXPECT_EQ(l.pushButton2Left, 240 + l.text2Width + 100);
}

TEST(WindowLayout, TooSmallWindowNeverGivesNegativeSizes)
{
    const WindowLayout l = ComputeWindowLayout({1000, 1500});
    EXPECT_EQ(l.tabWidth, 760);
    EXPECT_EQ(l.listWidth, 280);
    EXPECT_EQ(l.frameWidth, 280);
    EXPECT_EQ(l.text2Width, 0);
    EXPECT_EQ(l.columnWidth, 0);
    EXPECT_EQ(l.tabHeight, 760);   // |1500 - 2260|
    EXPECT_EQ(l.listHeight, 30);   // |760 - 730|

    const WindowLayout tiny = ComputeWindowLayout({0, 0});
    EXPECT_EQ(tiny.tabWidth, 0);
    // Even at zero size, the second button keeps a fixed left edge.
    EXPECT_EQ(tiny.pushButton2Left, 340);
    EXPECT_GE(tiny.listHeight, 0);
}

TEST(WindowLayout, NoColumnLeavesColumnAndProgressWidth)
{
    LayoutInput in{8625, 8040};
    in.hasColumn = false;
    const WindowLayout l = ComputeWindowLayout(in);
    EXPECT_FALSE(l.setsColumnAndProgressWidth);
    EXPECT_EQ(l.progressTop, 7530);  // the rest still applies
}

}  // namespace
}  // namespace gp
