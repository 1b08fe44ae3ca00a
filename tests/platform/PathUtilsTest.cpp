/*
 * Tests the path helpers: file names, extension stripping, whether a path exists, the desktop
 * folder worked out from HOME and the user-dirs file, expanding a leading tilde, the folder part
 * of a path, and the centring arithmetic. Paths are written with '/' and turned into the
 * platform's spelling by N.
 */
#include "platform/FileSystem.h"
#include "platform/PathUtils.h"
#include "platform/RuntimeError.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

// Paths written with '/', spelt as the platform spells them.
QString N(const QString& path) { return test::Native(path); }

TEST(PathUtils, FileNameIsWhatFollowsTheLastSeparator)
{
    EXPECT_EQ(GetFileName(N("/a/b.gif")), "b.gif");
    EXPECT_EQ(GetFileName("b.gif"), "b.gif");
    // A trailing separator leaves an empty file name.
    EXPECT_EQ(GetFileName(N("/a/")), "");
    EXPECT_EQ(GetFileName(""), "");
}

TEST(PathUtils, StripExtensionLooksAtTheWholeText)
{
    EXPECT_EQ(StripExtension(N("/a/b.c.gif")), N("/a/b.c"));
    // The cut is made at the last '.' anywhere in the text, even inside a folder name, so the file
    // name is lost.
    EXPECT_EQ(StripExtension(N("/my.pics/anim")), N("/my"));
    EXPECT_EQ(GetFileName(StripExtension(N("/my.pics/anim"))), "my");
    // A name that is only an extension leaves an empty string.
    EXPECT_EQ(StripExtension(".gif"), "");
    // Text with no dot throws InvalidArgumentError rather than coming back unchanged.
    EXPECT_THROW(StripExtension(N("/a/b")), InvalidArgumentError);
    EXPECT_THROW(StripExtension(""), InvalidArgumentError);
}

TEST(PathUtils, FileExistsForFilesAndFoldersOnly)
{
    test::TempDir dir;
    EXPECT_TRUE(FileExists(dir.write("a b/ü.gif")));
    EXPECT_TRUE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.file("missing.gif")));
    EXPECT_FALSE(FileExists(dir.file("missing/deeper")));
    EXPECT_FALSE(FileExists(""));
    // A path with an embedded NUL character does not exist.
    EXPECT_FALSE(FileExists(QStringLiteral("a") + QChar(0) + "b"));
}

TEST(PathUtils, DesktopFolderIsTheHomeFolderWhenThereIsNoDesktop)
{
    test::TempDir home;
    // HOME and XDG_CONFIG_HOME are pointed into the temporary folder, so the user-dirs file is
    // read from there.
    const test::ScopedEnv homeVar("HOME", home.path().toLocal8Bit());
    const test::ScopedEnv config("XDG_CONFIG_HOME", home.file(".config").toLocal8Bit());
    EXPECT_EQ(GetSpecialFolder(5), "");

    // A fresh system without a desktop environment: no Desktop folder.
    EXPECT_EQ(GetDesktopFolder(), home.file(""));
    EXPECT_EQ(GetSpecialFolder(kDesktopFolderId), "");

    // A file named Desktop is no folder either.
    home.write("Desktop");
    EXPECT_EQ(GetDesktopFolder(), home.file(""));
    QFile::remove(home.file("Desktop"));

    home.mkdir("Desktop");
    EXPECT_EQ(GetDesktopFolder(), home.file("Desktop/"));
    // GetDesktopFolder ends in a separator, while GetSpecialFolder does not.
    EXPECT_EQ(GetSpecialFolder(kDesktopFolderId) + '/', GetDesktopFolder());

    // The user-dirs entry names the desktop; when that folder is missing
    // the home folder is used, not $HOME/Desktop.
    home.write(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    // The named folder is missing, so the result falls back to the home folder.
    EXPECT_EQ(GetDesktopFolder(), home.file(""));
    home.mkdir("Schreibtisch");
    EXPECT_EQ(GetDesktopFolder(), home.file("Schreibtisch/"));
}

TEST(PathUtils, ATildeStandsForHomeOnlyAtTheStart)
{
    const QString home = HomeLocation();
    EXPECT_EQ(ExpandHome(N("~")), home);
    EXPECT_EQ(ExpandHome(N("~/out/")), home + N("/out/"));
    // Only "~" on its own or followed by a separator is expanded.
    EXPECT_EQ(ExpandHome(N("~user/out")), N("~user/out"));  // another user's home is not guessed
    EXPECT_EQ(ExpandHome(N("/a/~/b")), N("/a/~/b"));
    EXPECT_EQ(ExpandHome(""), "");
    // The folder keeps one trailing separator; the doubled one is not kept.
    EXPECT_EQ(FolderOf(N("/out//output.swf")), N("/out/"));
    EXPECT_EQ(FolderOf(N("/output.swf")), N("/"));
    // A bare file name gives the current folder, ".".
    EXPECT_EQ(FolderOf("output.swf"), ".");
}

TEST(PathUtils, CentringUsesHalfTheDifference)
{
    // (1024 - 600) / 2 = 212 and (768 - 400) / 2 = 184.
    EXPECT_EQ(CenteredPosition({1024, 768}, {600, 400}), QPointF(212, 184));
    // A window larger than the area gets negative coordinates.
    EXPECT_EQ(CenteredPosition({800, 600}, {1000, 700}), QPointF(-100, -50));
    // (15360 - 8625) / 2 = 3367.5; the half pixel is kept because the result is a QPointF.
    EXPECT_EQ(CenteredPosition({15360, 11520}, {8625, 8040}), QPointF(3367.5, 1740));
}

}  // namespace
}  // namespace gp
