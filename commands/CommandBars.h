#pragma once
// The menu bar and the "Standard" toolbar, built once in code. Every control
// carries its command id in its QAction's data, and all of them report to
// one execute callback.

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMainWindow;
class QToolBar;

namespace gp {

// Captions are the English source texts; the bars show them translated
// (contexts "Menu" and "Toolbar").
struct MenuItemSpec {
    const char* menu;  // "&File", "&Options", "&Help"
    const char* caption;
    int id;
    bool beginGroup;  // a separator above the item
};

struct ToolButtonSpec {
    const char* caption;
    int id;
    int width;  // pixels, at least: a longer translation widens the button
};

// The menu items in screen order, and the toolbar buttons left to right.
const std::vector<MenuItemSpec>& MenuItems();
const std::vector<ToolButtonSpec>& ToolButtons();

// The icon for a command id from the image store: 48x48 for toolbar ids,
// 16x16 for menu ids; a null icon for ids without one.
QIcon CommandIcon(int id);

// The keys that choose a toolbar button from anywhere in the window: F5
// and Ctrl+Return for "Start Converting", Escape for "Stop" (only while it
// shows: a hidden action takes no keys), none for the others.
QList<QKeySequence> ShortcutsOf(int id);

// The command id an action carries (0 for none).
int CommandIdOf(const QAction* action);

using ExecuteCallback = std::function<void(QAction*)>;

// The toolbar's buttons take the focus with Tab and show their keys in
// their tool tips.
QToolBar* CreateToolbar(QMainWindow& window, const ExecuteCallback& execute);
void CreateMenu(QMainWindow& window, const ExecuteCallback& execute);

// "Stop" stands on the toolbar only while a conversion run works.
void ShowStop(QToolBar& toolbar, bool shown);

}  // namespace gp
