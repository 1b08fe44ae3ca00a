#include "filelist/FileList.h"
#include "filelist/StartPaths.h"
#include "platform/EventPump.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

TEST(StartPaths, QueuesInOrderByTheRulesOfADrop)
{
    test::TempDir dir;
    for (const char* f : {"one.gif", "two.png", "tree/a.gif", "tree/~skip.gif", "tree/noext", "tree/sub/b.GIF",
                          ".hidden/c.gif"})
        dir.write(f);
    FileList list;
    list.Append("/already/queued.gif");
    EventPump pump;
    // Relative names against the start folder, absolute ones as they are;
    // a missing file is queued (the run reports it), a hidden folder is one
    // entry, a folder's tree comes breadth first with every name but "~".
    QueueStartPaths(list, {"two.png", dir.file("one.gif"), "tree/", "./missing.gif", ".hidden", "tree/../one.gif"},
                    dir.path(), pump);
    EXPECT_EQ(list.Paths(), (QStringList{
                                "/already/queued.gif",
                                dir.file("two.png"),
                                dir.file("one.gif"),
                                dir.file("tree/a.gif"),
                                dir.file("tree/noext"),
                                dir.file("tree/sub/b.GIF"),
                                dir.file("missing.gif"),
                                dir.file(".hidden"),
                                dir.file("one.gif"),
                            }));
}

TEST(StartPaths, NameBeginningWithDashIsAFile)
{
    test::TempDir dir;
    dir.write("-x.gif");
    FileList list;
    EventPump pump;
    QueueStartPaths(list, {"-x.gif"}, dir.path(), pump);
    EXPECT_EQ(list.Paths(), QStringList{dir.file("-x.gif")});
}

}  // namespace
}  // namespace gp
