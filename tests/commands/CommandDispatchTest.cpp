/*
 * Checks that CommandDispatch turns each known toolbar or menu id into one call on its
 * CommandTarget and ignores unknown ids. Two help ids open addresses through the desktop service,
 * and one shows a message. It also checks that OpenDemoVideo opens the first ordinary file of the
 * Video folder, the folder itself when it holds none, and nothing when the folder is absent. Fakes
 * record every call, so nothing real opens.
 */
#include "commands/CommandDispatch.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace gp {
namespace {

// Records each target call by name, with the index appended for SelectTab, so one dispatch can be
// compared with one expected entry.
class RecordingTarget : public CommandTarget {
public:
    QStringList calls;
    void AddFiles() override { calls << "AddFiles"; }
    void AddFolder() override { calls << "AddFolder"; }
    void Start() override { calls << "Start"; }
    void Stop() override { calls << "Stop"; }
    void ClearList() override { calls << "ClearList"; }
    void ClearSelected() override { calls << "ClearSelected"; }
    void LoadSample() override { calls << "LoadSample"; }
    void Exit() override { calls << "Exit"; }
    void SelectTab(int index) override { calls << QStringLiteral("Tab%1").arg(index); }
};

TEST(CommandDispatch, EveryIdReachesItsAction)
{
    test::TempDir app;
    RecordingTarget target;
    test::FakeDialogs dialogs;
    test::FakeDesktop desktop;
    CommandDispatch dispatch(target, dialogs, desktop, app.path());
    // Toolbar and menu ids for the same command reach the same call; 2012 selects tab 1 (options)
    // and 2013 tab 0 (files).
    const std::pair<int, const char*> table[] = {
        {1000, "AddFiles"}, {2000, "AddFiles"},   {1001, "AddFolder"}, {2001, "AddFolder"},
        {1002, "Start"},    {1003, "ClearList"},  {2003, "ClearList"}, {2002, "ClearSelected"},
        {2008, "LoadSample"}, {2012, "Tab1"},     {2013, "Tab0"},      {2004, "Exit"},
        {1004, "Stop"},
    };
    for (const auto& [id, call] : table) {
        // Cleared per id, so each id must produce exactly one call.
        target.calls.clear();
        dispatch.Execute(id);
        EXPECT_EQ(target.calls, QStringList{call}) << id;
    }
    target.calls.clear();
    // Neighbours of the known ids, zero and a negative id: none of them calls the target, shows a
    // message or opens anything.
    for (int unknown : {0, 999, 1005, 2005, 2006, 2014, -1})
        dispatch.Execute(unknown);
    EXPECT_TRUE(target.calls.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());

    // The two link ids open their addresses in the order they were executed.
    dispatch.Execute(2010);
    dispatch.Execute(2011);
    EXPECT_EQ(desktop.opened, (QStringList{"https://tarnwick.example/question/", "https://tarnwick.example/"}));

    // 2007 opens nothing and shows a titled message with no icon.
    dispatch.Execute(2007);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "Questions? Please contact Team Tarnwick at https://tarnwick.example/contact/");
    EXPECT_EQ(dialogs.messages[0].title, "Glimmerpress");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::None);
}

TEST(CommandDispatch, DemoVideoIsTheFirstFileOrTheFolderOrNothing)
{
    test::TempDir app;
    test::FakeDesktop desktop;
    OpenDemoVideo(desktop, app.path());  // no folder: nothing
    EXPECT_TRUE(desktop.opened.isEmpty());

    app.mkdir("Video/sub");
    // A subfolder and a dot file are not ordinary files, so the folder path itself, with its
    // trailing separator, is opened.
    app.write("Video/.hidden.webm");
    OpenDemoVideo(desktop, app.path());  // no ordinary file: the folder
    EXPECT_EQ(desktop.opened, QStringList{app.file("Video/")});

    app.write("Video/b-demo.webm");
    // Written after b-demo, yet A-demo is the one opened: the choice goes by name, not by the
    // order of creation.
    app.write("Video/A-demo.webm");
    desktop.opened.clear();
    OpenDemoVideo(desktop, app.path());
    EXPECT_EQ(desktop.opened, QStringList{app.file("Video/A-demo.webm")});
}

}  // namespace
}  // namespace gp
