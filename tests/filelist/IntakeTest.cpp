/*
 * Tests the ways files reach a FileList: AddFiles through an open-files dialog, AddFolder through
 * an extension question, a folder question and a tree walk, dropped paths or mime data, and
 * LoadSample for the sample folder. FakeDialogs holds queued answers and records prompts, calls
 * and messages. Each test therefore enqueues answers before the call and checks both the list and
 * the recorded dialog traffic after it. Adding the same file in separate calls queues it again,
 * and cancelling the file or folder dialogs leaves the list unchanged.
 */
#include "filelist/AddFiles.h"
#include "filelist/AddFolder.h"
#include "filelist/DropIntake.h"
#include "filelist/FileList.h"
#include "filelist/Samples.h"
#include "platform/EventPump.h"
#include "platform/PointerState.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace gp {
namespace {

// Message text that follows the refused path; the leading blank line separates it from the path.
const QString kBadCharacters = QStringLiteral("\n\nwas not added because it has bad characters in the filename.");

TEST(AddFiles, OneFileIsQueuedExactlyAsReturned)
{
    FileList list;
    test::FakeDialogs dialogs;
    dialogs.openFilesAnswers.enqueue({"/no/such/file.gif"});  // not checked on this path
    AddFiles(list, dialogs);
    EXPECT_EQ(list.Paths(), QStringList{"/no/such/file.gif"});
    EXPECT_EQ(dialogs.openFilesCalls, QStringList{"Add File(s) - Hold Ctrl to select multiple files|GIF Files (*.gif);;"
                                                  "Pictures (*.gif *.png *.apng *.jpg *.jpeg *.webp)"});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(AddFiles, SeveralFilesRefuseOnlyTheUnreadableOne)
{
    test::TempDir dir;
    const QString a = dir.write("a.gif"), c = dir.write("c.gif"), missing = dir.file("b.gif");
    FileList list;
    list.Append(a);  // already queued: queued again
    test::FakeDialogs dialogs;
    // Of three answers, the missing b.gif in the middle is refused with one message, while a and c
    // still go in, giving a, a, c.
    dialogs.openFilesAnswers.enqueue({a, missing, c});
    AddFiles(list, dialogs);
    EXPECT_EQ(list.Paths(), (QStringList{a, a, c}));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, missing + kBadCharacters);
    EXPECT_EQ(dialogs.messages[0].title, "Glimmerpress");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::None);

    // Paths formed by test::RootJoinedTwice are queued as the plain path: position 4, the first of
    // the two new entries, equals a.
    dialogs.openFilesAnswers.enqueue({test::RootJoinedTwice(a), test::RootJoinedTwice(c)});
    AddFiles(list, dialogs);
    EXPECT_EQ(list.PathAt(4), a);

    AddFiles(list, dialogs);  // cancelled
    // The five entries are a, a and c from the first call and two from the second; the cancelled
    // call adds none.
    EXPECT_EQ(list.Count(), 5);
}

// Strips root from each path that starts with it and leaves other paths whole, so expectations can
// be written relative.
QStringList Relative(const FileList& list, const QString& root)
{
    QStringList out;
    for (const QString& p : list.Paths())
        out << (p.startsWith(root) ? p.mid(root.size()) : p);
    return out;
}

TEST(AddFolder, QueuesMatchingFilesOfTheTreeBreadthFirst)
{
    test::TempDir dir;
    for (const char* f : {"a.gif", "B.GIF", "c.png", "~d.gif", "sub/e.gif", "sub/deeper/f.gif", "other/g.gif"})
        dir.write(f);
    FileList list;
    test::FakeDialogs dialogs;
    PointerState pointer;
    QList<Pointer> shown;
    pointer.SetApply([&](Pointer p) { shown << p; });
    EventPump pump;
    // Two answers are queued for each question because AddFolder is called twice below, each call
    // taking one extension and one folder.
    dialogs.inputAnswers << "gif" << "gif";
    dialogs.folderAnswers << dir.path() << dir.path();
    AddFolder(list, dialogs, pointer, pump);
    const QString r = dir.path();
    // The order is breadth first: the root's a.gif and B.GIF, then other and sub, then sub/deeper.
    // c.png is excluded by extension, and ~d.gif is left out even though it ends in .gif.
    const QStringList once{dir.file("a.gif"), dir.file("B.GIF"), dir.file("other/g.gif"), dir.file("sub/e.gif"),
                           dir.file("sub/deeper/f.gif")};
    EXPECT_EQ(list.Paths(), once);
    AddFolder(list, dialogs, pointer, pump);  // twice queues twice
    EXPECT_EQ(list.Paths(), once + once);
    // Each call shows the busy pointer for its work and then the default one, as recorded through
    // the SetApply callback.
    EXPECT_EQ(shown, (QList<Pointer>{Pointer::Busy, Pointer::Default, Pointer::Busy, Pointer::Default}));
    EXPECT_EQ(dialogs.inputPrompts.first(),
              "Glimmerpress|Enter file extension to load:\n\n(* for all files, txt for all txt files, doc for all "
              "doc files, etc.)|gif");
    EXPECT_EQ(dialogs.folderPrompts.first(), "Please select folder:");

    dialogs.inputAnswers << "*";
    dialogs.folderAnswers << dir.file("sub");
    list.Clear();
    AddFolder(list, dialogs, pointer, pump);
    // The answer * in sub takes every file there and below: e.gif and deeper/f.gif.
    EXPECT_EQ(list.Count(), 2);
}

TEST(AddFolder, TakesTheFormsPeopleTypeAndSaysWhenNothingIsFound)
{
    test::TempDir dir;
    for (const char* f : {"a.gif", "b.PNG", "c.webp", "d.jpg", "sub/e.GIF", "sub/~f.png"})
        dir.write(f);
    const QString r = dir.path();
    // Runs one AddFolder on r with the given extension answer. It returns the queued paths
    // relative to r followed by any message texts, so a not-found message shows up in the same
    // list.
    const auto added = [&](const QString& answer) {
        FileList list;
        test::FakeDialogs dialogs;
        PointerState pointer;
        EventPump pump;
        dialogs.inputAnswers << answer;
        dialogs.folderAnswers << r;
        AddFolder(list, dialogs, pointer, pump);
        QStringList shown = Relative(list, r);
        for (const auto& m : dialogs.messages)
            shown << m.text;
        return shown;
    };
    // A leading dot, a *. prefix, upper case and surrounding spaces all reduce to the gif
    // extension.
    for (const char* gif : {".gif", "*.gif", "GIF", " *.Gif "})
        EXPECT_EQ(added(gif), test::Native({"/a.gif", "/sub/e.GIF"})) << gif;
    // Extensions may be separated by commas, spaces or both. d.jpg is left out, and so is
    // sub/~f.png for its ~ prefix.
    EXPECT_EQ(added("gif, png webp"), test::Native({"/a.gif", "/b.PNG", "/c.webp", "/sub/e.GIF"}));
    EXPECT_EQ(added("gif,GIF .gif"), test::Native({"/a.gif", "/sub/e.GIF"}));  // each file once
    EXPECT_EQ(added("g?f"), test::Native({"/a.gif", "/sub/e.GIF"}));           // a bare answer is still a wildcard
    // When nothing matches, no path is queued and one message names each extension with a leading
    // dot, joined by commas and a final "or".
    EXPECT_EQ(added("tif"), QStringList{"No files ending in .tif were found in " + r});
    EXPECT_EQ(added("tif, .bmp *.svg"), QStringList{"No files ending in .tif, .bmp or .svg were found in " + r});
}

TEST(AddFolder, CancelAtEitherQuestionChangesNothing)
{
    FileList list;
    test::FakeDialogs dialogs;
    PointerState pointer;
    EventPump pump;
    AddFolder(list, dialogs, pointer, pump);  // extension cancelled: no folder question
    EXPECT_TRUE(dialogs.folderPrompts.isEmpty());
    dialogs.inputAnswers << "gif";
    AddFolder(list, dialogs, pointer, pump);  // folder cancelled
    EXPECT_EQ(dialogs.folderPrompts.size(), 1);
    EXPECT_EQ(list.Count(), 0);
    // Even after the folder question is cancelled, the pointer ends at the default.
    EXPECT_EQ(pointer.Get(), Pointer::Default);
}

TEST(DropIntake, FilesAsTheyAreFoldersWalkedHiddenFoldersAsOneEntry)
{
    test::TempDir dir;
    dir.write("a.gif");
    dir.write("notes.txt");
    dir.write("Pics/x.gif");
    dir.write("Pics/~y.gif");
    dir.write("Pics/sub/z.png");
    dir.write("Pics/.h/hidden.gif");
    dir.write(".secret/s.gif");
    dir.write("Other/o.gif");
    FileList list;
    EventPump pump;
    // The drop keeps the given order. Files are queued as they are, whatever their extension or
    // existence (notes.txt, gone.gif), and a repeated a.gif is queued again. Each visible folder
    // is walked, skipping ~y.gif and the hidden .h inside Pics but taking z.png; a hidden folder
    // becomes a single entry.
    DropPaths(list, {dir.file("a.gif"), dir.file("notes.txt"), dir.file("Pics"), dir.file(".secret"),
                     dir.file("Other"), dir.file("a.gif"), dir.file("gone.gif")},
              pump);
    EXPECT_EQ(Relative(list, dir.path()),
              test::Native({"/a.gif", "/notes.txt", "/Pics/x.gif", "/Pics/sub/z.png", "/.secret", "/Other/o.gif",
                            "/a.gif", "/gone.gif"}));
}

TEST(DropIntake, OnlyLocalFileListsAreAccepted)
{
    QMimeData text;
    text.setText("/tmp/a.gif");
    // Plain text that looks like a path is not accepted.
    EXPECT_TRUE(DroppedPaths(text).isEmpty());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a b.gif"), QUrl::fromLocalFile("/tmp/dir/")});
    // Local file URLs become native paths, and a folder URL loses its trailing slash.
    EXPECT_EQ(DroppedPaths(files), test::Native({"/tmp/a b.gif", "/tmp/dir"}));

    QMimeData mixed;
    mixed.setUrls({QUrl::fromLocalFile("/tmp/a.gif"), QUrl("https://example.org/b.gif")});
    // One non-local URL makes the whole drop yield nothing, not just the local part.
    EXPECT_TRUE(DroppedPaths(mixed).isEmpty());
}

TEST(Samples, QueuesEveryFileThenAsks)
{
    test::TempDir app;
    for (const char* f : {"Samples/02-b.gif", "Samples/01-a.gif", "Samples/~tmp.txt"})
        app.write(f);
    app.mkdir("Samples/folder");
    FileList list;
    test::FakeDialogs dialogs;
    test::FakeDesktop desktop;
    // The first question is answered No and the second Yes.
    dialogs.yesNoAnswers << false << true;
    LoadSample(list, dialogs, desktop, app.path());
    LoadSample(list, dialogs, desktop, app.path());
    const QString s = app.file("Samples/");
    // Each call queues every file in Samples, sorted by name and including ~tmp.txt but not the
    // subfolder, and then asks once.
    EXPECT_EQ(list.Paths(), (QStringList{s + "01-a.gif", s + "02-b.gif", s + "~tmp.txt", s + "01-a.gif",
                                         s + "02-b.gif", s + "~tmp.txt"}));
    ASSERT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(dialogs.questions[0], "Would you like this software to open the folder where these sample files are "
                                    "stored (so that you can view them before working with them)?");
    EXPECT_EQ(desktop.opened, QStringList{s});  // only after Yes
}

TEST(Samples, NoFolderStillAsks)
{
    test::TempDir app;
    FileList list;
    test::FakeDialogs dialogs;
    test::FakeDesktop desktop;
    LoadSample(list, dialogs, desktop, app.path());
    // Without a Samples folder nothing is queued, but the question is still asked once.
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

}  // namespace
}  // namespace gp
