/*
 * Builds a real main window with CreateToolbar and CreateMenu and checks, by reading the widgets
 * back, the menu titles, items, ids and separators, the fonts and icon sizes. It also checks each
 * toolbar button's caption, id, width and icon, that Stop stays hidden until ShowStop and is bound
 * to Escape, and that every action reports its id to the one callback both builders were given.
 */
#include "commands/CommandBars.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace gp {
namespace {

// Owns the window, so the toolbar and menus built into it live as long as the test. `executed`
// collects each reported id in trigger order.
struct Built {
    QMainWindow window;
    QList<int> executed;
    QToolBar* toolbar = nullptr;
    Built()
    {
        // A single recording callback is handed to both builders, so toolbar and menu triggers
        // land in the same list.
        const auto record = [this](QAction* a) { executed << CommandIdOf(a); };
        toolbar = CreateToolbar(window, record);
        CreateMenu(window, record);
    }
};

// "caption#id" per item, "-" for a separator, read back from the widgets.
QStringList Items(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text() + u'#' + QString::number(CommandIdOf(a)));
    return out;
}

TEST(CommandBars, MenusHoldTheirItemsInOrderWithSeparators)
{
    Built b;
    const QList<QAction*> menus = b.window.menuBar()->actions();
    // ASSERT, so the indexing below never runs on fewer than three menus.
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Options");
    EXPECT_EQ(menus[2]->text(), "&Help");
    EXPECT_EQ(Items(menus[0]->menu()),
              (QStringList{"&Add Files#2000", "Add &Folder#2001", "-", "Clear &Selected Files#2002",
                           "&Clear All Files#2003", "-", "&Exit#2004"}));
    EXPECT_EQ(Items(menus[1]->menu()), (QStringList{"&Show Options Tab#2012", "Show &Files Tab#2013"}));
    EXPECT_EQ(Items(menus[2]->menu()),
              (QStringList{"&Load Sample/Example Files To Test With#2008", "Tarnwick &FAQ#2010",
                           "&Watch Old Demo Video#2009", "&Additional Help#2007",
                           "&Go To Tarnwick.example For More Apps#2011"}));
    for (QAction* menu : menus) {
        EXPECT_EQ(menu->menu()->font().family(), "Calibri");
        for (const QAction* a : menu->menu()->actions()) {
            if (!a->isSeparator()) {
                // The first available size is the icon's base picture, 16 by 16 for menu items.
                // The item's caption is streamed on failure to tell which one broke.
                EXPECT_EQ(a->icon().availableSizes().value(0), QSize(16, 16)) << a->text().toStdString();
            }
        }
    }
    EXPECT_EQ(b.window.menuBar()->font().pointSize(), 11);
}

TEST(CommandBars, ToolbarButtonsCaptionsIdsWidthsAndIcons)
{
    Built b;
    EXPECT_EQ(b.toolbar->windowTitle(), "Standard");
    EXPECT_EQ(b.window.toolBarArea(b.toolbar), Qt::TopToolBarArea);
    EXPECT_EQ(b.toolbar->iconSize(), QSize(48, 48));
    EXPECT_EQ(b.toolbar->font().family(), "Calibri");
    const QList<QAction*> actions = b.toolbar->actions();
    ASSERT_EQ(actions.size(), 5);
    // Caption, id and button width per toolbar position. Clear List comes before Start Converting,
    // whose button is wider at 120.
    const std::tuple<const char*, int, int> expected[] = {{"Add Files", 1000, 100},
                                                          {"Add Folder", 1001, 100},
                                                          {"Clear List", 1003, 100},
                                                          {"Start Converting", 1002, 120},
                                                          {"Stop", 1004, 100}};
    for (int i = 0; i < 5; ++i) {
        const auto& [caption, id, width] = expected[i];
        EXPECT_EQ(actions[i]->text(), caption);
        EXPECT_EQ(CommandIdOf(actions[i]), id);
        // widgetForAction gives the tool button made for that action; its width is what is
        // checked.
        EXPECT_EQ(b.toolbar->widgetForAction(actions[i])->width(), width);
        EXPECT_EQ(actions[i]->icon().availableSizes().value(0), QSize(48, 48));
        EXPECT_FALSE(actions[i]->isSeparator());
    }
    // Stop shows, and takes Escape, only while a run works.
    EXPECT_FALSE(actions[4]->isVisible());
    EXPECT_EQ(actions[4]->shortcut(), QKeySequence(Qt::Key_Escape));
    // ShowStop(true) makes the hidden Stop action visible.
    ShowStop(*b.toolbar, true);
    EXPECT_TRUE(actions[4]->isVisible());
}

TEST(CommandBars, EveryControlReportsItsIdToTheOneCallback)
{
    Built b;
    // Triggered in toolbar order, so the ids arrive in that order (1003 before 1002), not in
    // numeric order.
    for (QAction* a : b.toolbar->actions())
        a->trigger();
    // The fourth item of the third menu (Help) is Additional Help, id 2007, the last id recorded.
    b.window.menuBar()->actions()[2]->menu()->actions()[3]->trigger();
    EXPECT_EQ(b.executed, (QList<int>{1000, 1001, 1003, 1002, 1004, 2007}));
    // 2005 belongs to no menu item or button, so no icon is found for it.
    EXPECT_TRUE(CommandIcon(2005).isNull());
}

}  // namespace
}  // namespace gp
