/*
 * Checks that PickFolder, fed by a fake dialog's queued answers, returns the chosen folder with a
 * trailing separator removed except for the bare root, returns an empty string on cancel, shows
 * the expected prompt, and opens the dialog at the HOME folder.
 */
#include "filelist/FolderPicker.h"
#include "support/FakeDialogs.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

TEST(FolderPicker, GivesTheFolderWithoutTrailingSeparatorExceptTheRoot)
{
    test::FakeDialogs dialogs;
    for (const char* answer : {"/home/u/Work", "/home/u/Work/", "/", ""})
        dialogs.folderAnswers.enqueue(answer);
    EXPECT_EQ(PickFolder(dialogs, FolderPrompt()), "/home/u/Work");
    EXPECT_EQ(PickFolder(dialogs, FolderPrompt()), "/home/u/Work");
    EXPECT_EQ(PickFolder(dialogs, FolderPrompt()), "/");
    EXPECT_EQ(PickFolder(dialogs, FolderPrompt()), "");  // cancelled
    EXPECT_EQ(dialogs.folderPrompts.first(), "Please select folder:");
}

// Not the program's working folder: the user looks for GIFs among their own.
TEST(FolderPicker, StartsAtTheHomeFolder)
{
    test::TempDir home;
    // HOME is pointed at a fresh temporary folder so the start folder the fake dialog records can
    // be compared with a known path.
    const test::ScopedEnv env("HOME", QFile::encodeName(home.path()));
    test::FakeDialogs dialogs;
    PickFolder(dialogs, FolderPrompt());
    EXPECT_EQ(dialogs.folderStarts, QStringList{home.path()});
}

}  // namespace
}  // namespace gp
