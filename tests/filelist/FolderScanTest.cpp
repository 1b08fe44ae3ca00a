/*
 * Exercises the folder walk, file listing and wildcard matching, both on real temporary folders
 * and on an in-memory FakeFileTree passed as the FileTree argument. CollectSubfolders grows a list
 * of folders breadth first, each entry ending in a separator. It leaves out hidden, question-mark
 * and missing folders, and enters a looping link only once, while pumping events.
 * ListMatchingFiles and FirstOrdinaryFile keep only ordinary files or links to them, and the drop
 * and folder-command intakes are checked to list the same files. WildcardMatch is tested against a
 * table of name and pattern cases.
 */
#include "filelist/DropIntake.h"
#include "filelist/FileList.h"
#include "filelist/FolderScan.h"
#include "filelist/TreeIntake.h"
#include "filelist/Wildcard.h"
#include "platform/EventPump.h"
#include "support/FakeFileTree.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace gp {
namespace {

// Runs CollectSubfolders from root with a zero-interval pump whose callback counts calls, then
// strips the root prefix so expectations read as relative paths such as "/A/"; the root itself
// becomes just the separator. When pumped is given it receives the call count.
QStringList Walk(const QString& root, int* pumped = nullptr, const FileTree& tree = RealFileTree())
{
    int calls = 0;
    EventPump pump(std::chrono::milliseconds(0), [&] { ++calls; });
    // The list starts with only the root plus a separator, and the walk grows it; every expected
    // entry ends in a separator.
    QStringList folders{root + QDir::separator()};
    CollectSubfolders(folders, true, pump, tree);
    if (pumped)
        *pumped = calls;
    for (QString& f : folders)
        f = f.mid(root.size());  // relative, for readable expectations
    return folders;
}

TEST(FolderScan, BreadthFirstByLevelGroupedByParentInNameOrder)
{
    test::TempDir dir;
    for (const char* d : {"b/B1", "A/a1/deep", "A/A2", "c"})
        dir.mkdir(d);
    int pumped = 0;
    // The expected order is the root, then level one, then level two grouped by parent in
    // level-one order, then deep. The entry a1 comes before A2, so the name order is not plain
    // character-code order.
    EXPECT_EQ(Walk(dir.path(), &pumped),
              test::Native({"/", "/A/", "/b/", "/c/", "/A/a1/", "/A/A2/", "/b/B1/", "/A/a1/deep/"}));
    EXPECT_GT(pumped, 0);  // the window keeps running during the walk

    QStringList direct{dir.file("")};
    EventPump pump;
    // With recursion off only the root's direct children are added, so 1 + 3 = 4 entries.
    CollectSubfolders(direct, false, pump);
    EXPECT_EQ(direct.size(), 4);  // without recursion: the root and its three
}

TEST(FolderScan, SkipsHiddenQuestionMarkAndMissingFolders)
{
    test::TempDir dir;
    dir.mkdir(".hidden/inner");
    dir.mkdir("what?/inner");
    dir.mkdir("plain");
    // The hidden folder and the one with "?" are left out together with their inner folders.
    EXPECT_EQ(Walk(dir.path()), (QStringList{"/", "/plain/"}));
    // A root that does not exist still stays as the single starting entry, and listing files in it
    // gives an empty list.
    EXPECT_EQ(Walk(dir.file("does-not-exist")), QStringList{"/"});
    EXPECT_TRUE(ListMatchingFiles(dir.file("does-not-exist"), "*.*").isEmpty());
}

TEST(FolderScan, LinksBackIntoTheTreeAreWalkedOnce)
{
    test::TempDir dir;
    dir.mkdir("tree/sub");
    dir.mkdir("outside/o1");
    // The link loop points back at tree and zlink points outside. The expected list has zlink and
    // its child but nothing under sub/loop, so a link leading back into the walked tree is not
    // entered again.
    ASSERT_TRUE(QFile::link(dir.file("tree"), dir.file("tree/sub/loop")));
    ASSERT_TRUE(QFile::link(dir.file("outside"), dir.file("tree/zlink")));
    EXPECT_EQ(Walk(dir.file("tree")), (QStringList{"/", "/sub/", "/zlink/", "/zlink/o1/"}));
}

// The same cases on a tree held in memory: they need no root rights, no
// real links and no file system that allows "?" in a name.
TEST(FolderScanFakeTree, UnreadableFolderIsListedButNotEntered)
{
    test::FakeFileTree tree;
    tree.Folder("/t");
    // Given false, locked is a folder the walk cannot read: it is listed, but inner is not.
    tree.Folder("/t/locked", false);
    tree.Folder("/t/locked/inner");
    tree.Folder("/t/open");
    EXPECT_EQ(Walk("/t", nullptr, tree), (QStringList{"/", "/locked/", "/open/"}));
}

TEST(FolderScanFakeTree, SkipsHiddenAndQuestionMarkFolders)
{
    test::FakeFileTree tree;
    for (const char* f : {"/t", "/t/.hidden", "/t/.hidden/inner", "/t/what?", "/t/what?/inner", "/t/Plain"})
        tree.Folder(f);
    tree.File("/t/file.gif");
    EXPECT_EQ(Walk("/t", nullptr, tree), (QStringList{"/", "/Plain/"}));
}

TEST(FolderScanFakeTree, LinkLoopIsWalkedOnceAndFilesAreOrdinaryOnly)
{
    test::FakeFileTree tree;
    for (const char* f : {"/t", "/t/sub", "/outside", "/outside/o1"})
        tree.Folder(f);
    tree.Link("/t/sub/loop", "/t");
    tree.Link("/t/zlink", "/outside");
    // The broken link points at a path that does not exist and gives no entry.
    tree.Link("/t/broken", "/nowhere");
    EXPECT_EQ(Walk("/t", nullptr, tree), (QStringList{"/", "/sub/", "/zlink/", "/zlink/o1/"}));

    tree.File("/t/b.gif");
    tree.File("/t/.a.gif");
    tree.Fifo("/t/pipe.gif");
    tree.Link("/t/c.gif", "/t/pipe.gif");
    tree.Link("/t/d.gif", "/t/b.gif");
    // Only ordinary files and links resolving to one are listed. pipe.gif is a FIFO and c.gif
    // leads to it, so both are left out, while the hidden .a.gif is kept and sorts first.
    EXPECT_EQ(ListMatchingFiles("/t", "*.gif", tree), (QStringList{".a.gif", "b.gif", "d.gif"}));
    // Returns b.gif rather than .a.gif, which sorts ahead of it in the listing above.
    EXPECT_EQ(FirstOrdinaryFile("/t", tree), "b.gif");
}

#ifndef _WIN32  // Windows locks a folder by its ACL, not by mode bits
TEST(FolderScan, UnreadableFolderIsSkipped)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    test::TempDir dir;
    dir.mkdir("locked/inner");
    dir.mkdir("open");
    // With no permission bits the folder is unreadable to a non-root user; the expected result
    // still lists locked but nothing inside it.
    QFile::setPermissions(dir.file("locked"), QFileDevice::Permissions());
    EXPECT_EQ(Walk(dir.path()), (QStringList{"/", "/locked/", "/open/"}));
    // Owner rights are given back so the temporary folder can be deleted afterwards.
    QFile::setPermissions(dir.file("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

#endif

TEST(FolderScan, ListsMatchingFilesIncludingHiddenButNoFolders)
{
    test::TempDir dir;
    for (const char* f : {"a.gif", "B.GIF", "c.png", "~d.gif", ".hidden.gif", "noext", "x.gif.bak"})
        dir.write(f);
    dir.mkdir("folder.gif");
    // Matching ignores case (B.GIF) and keeps hidden and ~ names. x.gif.bak fails because the
    // pattern must reach the end of the name, and the folder named folder.gif is excluded.
    EXPECT_EQ(ListMatchingFiles(dir.path(), "*.gif"), (QStringList{".hidden.gif", "a.gif", "B.GIF", "~d.gif"}));
    // A trailing separator on the folder and the case of the pattern do not change the result.
    EXPECT_EQ(ListMatchingFiles(dir.file(""), "*.GiF"), ListMatchingFiles(dir.path(), "*.gif"));
    // *.* matches all seven files, including noext, which has no dot.
    EXPECT_EQ(ListMatchingFiles(dir.path(), "*.*").size(), 7);  // names without a dot too
    EXPECT_EQ(ListMatchingFiles(dir.path(), "*.png"), QStringList{"c.png"});
}

// FIFOs, sockets and devices are POSIX's; Windows has none in a folder.
#ifndef _WIN32
// Leaves a Unix socket file at `path` (it stays after the socket closes).
bool MakeSocketFile(const QString& path)
{
    // sun_path is a fixed-size array that needs room for a terminating zero, so a path of exactly
    // its size is refused. The zero-initialised address supplies that terminator.
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    if (native.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), native.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // bind creates the socket file on disk; closing the descriptor leaves the file in place.
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

// Reading a FIFO blocks until someone writes to it, so a queued one would
// hang the conversion: every folder intake lists only what can be read.
TEST(FolderScan, ListsOrdinaryFilesAndLinksToThemButNoSpecialFiles)
{
    test::TempDir dir;
    dir.write("real.gif");
    dir.write(".hidden.gif");
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.file("fifo.gif")).constData(), 0600), 0);
    ASSERT_TRUE(MakeSocketFile(dir.file("socket.gif")));
    ASSERT_TRUE(QFile::link(dir.file("gone.gif"), dir.file("broken.gif")));
    ASSERT_TRUE(QFile::link("/dev/null", dir.file("device.gif")));
    ASSERT_TRUE(QFile::link(dir.file("fifo.gif"), dir.file("fifo-link.gif")));
    ASSERT_TRUE(QFile::link(dir.file("real.gif"), dir.file("link.gif")));
    // Expected are the hidden file, the link to real.gif and real.gif itself. The FIFO, the
    // socket, the broken link, the link to /dev/null and the link to the FIFO are all left out.
    const QStringList ordinary{".hidden.gif", "link.gif", "real.gif"};
    EXPECT_EQ(ListMatchingFiles(dir.path(), "*.gif"), ordinary);
    // *.* gives the same three, so the exclusion does not depend on the pattern.
    EXPECT_EQ(ListMatchingFiles(dir.path(), "*.*"), ordinary);

    QStringList expected;
    for (const QString& name : ordinary)
        expected << dir.file(name);
    EventPump pump;
    FileList dropped;  // a dropped folder
    // Dropping the folder and walking it with the folder command both yield the full paths of the
    // same three files in the same order.
    DropPaths(dropped, {dir.path()}, pump);
    EXPECT_EQ(dropped.Paths(), expected);
    FileList added;  // the folder command's walk
    AppendFolderTree(added, dir.file(""), {{QStringLiteral("*.gif")}, true}, pump);
    EXPECT_EQ(added.Paths(), expected);
}

#endif

TEST(FolderScan, ReturnsAllOfManyMatchesInOrder)
{
    test::TempDir dir;
    // Names are zero-padded to three digits so text order equals numeric order, which lets the
    // first and last entries be checked.
    for (int i = 0; i < 250; ++i)
        dir.write(QStringLiteral("f%1.gif").arg(i, 3, 10, QChar('0')));
    const QStringList names = ListMatchingFiles(dir.path(), "*.gif");
    ASSERT_EQ(names.size(), 250);
    EXPECT_EQ(names.first(), "f000.gif");
    EXPECT_EQ(names.last(), "f249.gif");
}

TEST(Wildcard, MatchesLikeFileNameWildcards)
{
    struct Case { const char* name; const char* pattern; bool match; };
    // The cases cover case folding, including Ä against ä. They also cover "*.*" and "a.*"
    // matching names without a dot, "?" needing exactly one character, an empty pattern matching
    // nothing while "*" matches an empty name, and a long run of a's that must end false.
    const Case cases[] = {
        {"a.gif", "*.gif", true},   {"A.GIF", "*.gif", true},    {"a.gifx", "*.gif", false},
        {"a.gif", "*.*", true},     {"noext", "*.*", true},      {"noext", "*", true},
        {"abc", "a?c", true},       {"ac", "a?c", false},        {"a.b.c", "*.c", true},
        {"ab", "*.txt", false},     {"", "*", true},             {"x", "", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*c", false},
        {"ÄBC.gif", "äbc.GIF", true}, {"a", "a.*", true},        {"b", "a.*", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WildcardMatch(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

}  // namespace
}  // namespace gp
