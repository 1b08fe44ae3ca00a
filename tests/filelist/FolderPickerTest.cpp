#include "filelist/FolderPicker.h"
#include "support/FakeDialogs.h"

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

}  // namespace
}  // namespace gp
