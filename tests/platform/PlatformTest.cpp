/*
 * Checks the twip and pixel conversions and the application folder's form. Twips follow 1440 per
 * inch, so 96 dpi gives 15 per pixel and 144 dpi gives 10. The folder is a real directory with no
 * trailing separator, except a bare root, which keeps its separator.
 */
#include "platform/AppFolder.h"
#include "platform/PathSeparator.h"
#include "platform/Twips.h"
#include "support/TempDir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace gp {
namespace {

TEST(Twips, FifteenTwipsPerPixelAt96Dpi)
{
    EXPECT_DOUBLE_EQ(TwipsPerPixel(96), 15.0);
    // 8625 twips at 15 per pixel is 575 pixels, and 3000 twips at 10 per pixel (144 dpi) is 300.
    EXPECT_EQ(TwipsToPixels(8625, 96), 575);
    EXPECT_EQ(TwipsToPixels(3000, 144), 300);
    EXPECT_DOUBLE_EQ(PixelsToTwips(100, 96), 1500.0);
    EXPECT_DOUBLE_EQ(TwipsPerPixel(0), 15.0);  // no screen: assume 96 dpi
}

TEST(AppFolder, IsTheExecutablesFolderWithoutTrailingSeparator)
{
    const QString folder = ApplicationFolder();
    EXPECT_FALSE(folder.endsWith(Separator()));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(WithoutTrailingSeparator(test::Native("/a/b//")), test::Native("/a/b"));
    // A root keeps its only separator, since removing it would leave an empty or relative path.
    EXPECT_EQ(WithoutTrailingSeparator(test::Native("/")), test::Native("/"));
#ifdef _WIN32
    EXPECT_EQ(WithoutTrailingSeparator("C:\\"), "C:\\");
#endif
}

}  // namespace
}  // namespace gp
