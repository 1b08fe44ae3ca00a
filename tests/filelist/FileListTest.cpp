/*
 * Tests FileList, the queue of input paths. Positions run from 1 to Count, and other positions
 * throw SubscriptOutOfRangeError. Duplicate paths are kept. An EntryRef follows its entry through
 * removals and renames, and it dies when the entry is removed or the list is cleared. The observer
 * is told the exact rows that changed.
 */
#include "filelist/FileList.h"
#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

void Fill(FileList& list, std::initializer_list<const char*> paths)
{
    for (const char* p : paths)
        list.Append(p);
}

// Records observer calls as text, to check the view is told the right rows.
class Recorder : public FileListObserver {
public:
    QStringList calls;
    // Only the Before and Changed calls are recorded, so `calls` lists each change once, with its
    // row range.
    void BeforeInsert(int f, int l) override { calls << QStringLiteral("insert %1-%2").arg(f).arg(l); }
    void AfterInsert() override {}
    void BeforeRemove(int f, int l) override { calls << QStringLiteral("remove %1-%2").arg(f).arg(l); }
    void AfterRemove() override {}
    void BeforeReset() override { calls << QStringLiteral("reset"); }
    void AfterReset() override {}
    void Changed(int f, int l) override { calls << QStringLiteral("changed %1-%2").arg(f).arg(l); }
};

TEST(FileList, KeepsOrderAndDuplicatesAndShiftsOnRemoval)
{
    FileList list;
    for (const char* p : {"/a.gif", "/b.gif", "/a.gif", "/c.gif"})
        list.Append(p);
    EXPECT_EQ(list.Paths(), (QStringList{"/a.gif", "/b.gif", "/a.gif", "/c.gif"}));
    // A valid position that was never selected reads as unselected.
    EXPECT_FALSE(list.IsSelected(4));
    // Removes the second "/b.gif" row, and later rows move up one place.
    list.RemoveAt(2);
    EXPECT_EQ(list.Paths(), (QStringList{"/a.gif", "/a.gif", "/c.gif"}));
    EXPECT_EQ(list.PathAt(3), "/c.gif");
    list.SetPathAt(1, "/z.gif");
    EXPECT_EQ(list.PathAt(1), "/z.gif");
    EXPECT_THROW(list.PathAt(0), SubscriptOutOfRangeError);
    EXPECT_THROW(list.PathAt(4), SubscriptOutOfRangeError);
    EXPECT_THROW(list.RemoveAt(4), SubscriptOutOfRangeError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.Clear();  // an empty list stays empty
}

TEST(FileList, ReferencesFollowTheirEntryAndDieWithIt)
{
    FileList list;
    Fill(list, {"/a", "/b", "/c", "/d"});
    // "/c" is at 3; after row 1 is removed it is at 2. Appending and renaming do not move it.
    const EntryRef c = list.EntryAt(3);
    list.RemoveAt(1);
    EXPECT_EQ(list.PositionOf(c), 2);
    list.Append("/e");
    list.SetPathAt(2, "/renamed");  // rewriting keeps the identity
    EXPECT_EQ(list.PositionOf(c), 2);
    EXPECT_TRUE(c.IsAlive());
    list.RemoveAt(2);
    EXPECT_FALSE(c.IsAlive());
    // A dead reference, an empty one, or one from another list gives position 0.
    EXPECT_EQ(list.PositionOf(c), 0);
    EXPECT_EQ(list.PositionOf(EntryRef()), 0);

    const EntryRef d = list.EntryAt(2);
    list.Clear();
    EXPECT_FALSE(d.IsAlive());

    FileList other;
    Fill(other, {"/x"});
    EXPECT_EQ(list.PositionOf(other.EntryAt(1)), 0);
}

TEST(FileList, ClearSelectedKeepsTheOthersInOrder)
{
    FileList list;
    Fill(list, {"/1", "/2", "/3", "/4", "/5"});
    const EntryRef five = list.EntryAt(5);
    // Removing rows 2 and 4 moves "/5" to position 3.
    list.SetSelected(2, true);
    list.SetSelected(4, true);
    list.ClearSelected();
    EXPECT_EQ(list.Paths(), (QStringList{"/1", "/3", "/5"}));
    EXPECT_EQ(list.PositionOf(five), 3);

    // Selecting every row and clearing empties the list. With nothing selected, ClearSelected
    // removes nothing.
    for (int i = 1; i <= list.Count(); ++i)
        list.SetSelected(i, true);
    list.ClearSelected();
    EXPECT_EQ(list.Count(), 0);

    FileList none;
    Fill(none, {"/1", "/2"});
    none.ClearSelected();
    EXPECT_EQ(none.Count(), 2);
}

TEST(FileList, TellsTheObserverExactlyWhatChanged)
{
    FileList list;
    Fill(list, {"/1", "/2", "/3", "/4", "/5"});
    Recorder rec;
    list.SetObserver(&rec);
    list.Append("/6");
    list.SetSelected(2, true);
    list.SetSelected(2, true);  // no change, no call
    list.SetSelected(4, true);
    list.SetPathAt(1, "/x");
    list.ClearSelected();
    list.RemoveAt(1);
    list.Clear();
    // Traced: appending makes row 6. Selecting 2 a second time makes no call. The rename changes
    // row 1. ClearSelected reports row 4 before row 2, the later run first, so the lower row
    // number still holds. Removing row 1 leaves three rows, which Clear reports as one run, 1-3.
    EXPECT_EQ(rec.calls, (QStringList{"insert 6-6", "changed 2-2", "changed 4-4", "changed 1-1", "remove 4-4",
                                      "remove 2-2", "remove 1-1", "remove 1-3"}));

    // Many scattered runs: one reset instead of a removal per run.
    rec.calls.clear();
    // Entries "0" to "39" fill rows 1–40. Selecting the odd rows makes 20 separate one-row runs,
    // which are reported as a single reset. "1" ends up first, and EntryAt(20) finds itself at 20.
    for (int i = 0; i < 40; ++i)
        list.Append(QString::number(i));
    for (int i = 1; i <= 40; i += 2)
        list.SetSelected(i, true);
    rec.calls.clear();
    list.ClearSelected();
    EXPECT_EQ(rec.calls, QStringList{"reset"});
    EXPECT_EQ(list.Count(), 20);
    EXPECT_EQ(list.PathAt(1), "1");
    EXPECT_EQ(list.PositionOf(list.EntryAt(20)), 20);
    // Detaches the recorder, which is destroyed before the list, so the list no longer points at
    // it.
    list.SetObserver(nullptr);
}

TEST(FileList, BadCharactersMeansTheMetadataCannotBeRead)
{
    test::TempDir dir;
    // An existing file with a non-ASCII name passes, while a missing file or an empty path counts
    // as unreadable.
    EXPECT_FALSE(HasBadCharacters(dir.write("ok ü.gif")));
    EXPECT_TRUE(HasBadCharacters(dir.file("missing.gif")));
    EXPECT_TRUE(HasBadCharacters(""));
}

}  // namespace
}  // namespace gp
