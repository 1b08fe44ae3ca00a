#include "commands/CommandBars.h"

#include "commands/CommandIds.h"
#include "commands/ToolbarKeys.h"
#include "platform/FileSystem.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace gp {

namespace {

const QString kFontFace = QStringLiteral("Calibri");
constexpr int kFontPoints = 11;
constexpr int kToolbarIconSize = 48;

QFont BarFont()
{
    QFont font(kFontFace);
    font.setPointSize(kFontPoints);
    return font;
}

QAction* MakeAction(QObject* parent, const QString& caption, int id, const ExecuteCallback& execute)
{
    auto* action = new QAction(CommandIcon(id), caption, parent);
    action->setData(id);
    action->setIconVisibleInMenu(true);
    QObject::connect(action, &QAction::triggered, parent, [action, execute] { execute(action); });
    return action;
}

void GiveShortcuts(QAction& action, const QList<QKeySequence>& keys)
{
    if (keys.isEmpty())
        return;
    action.setShortcuts(keys);
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    action.setToolTip(QStringLiteral("%1 (%2)").arg(action.text(), names.join(QStringLiteral(", "))));
}

}  // namespace

// Access keys are unique within each menu, in every language: "Clear
// Selected Files" takes S, since "Clear All Files" has C, and "Show Options
// Tab" keeps the one ampersand that chooses it (a second would be read out
// by screen readers).
const std::vector<MenuItemSpec>& MenuItems()
{
    using namespace command;
    static const std::vector<MenuItemSpec> items = {
        {QT_TRANSLATE_NOOP("Menu", "&File"), QT_TRANSLATE_NOOP("Menu", "&Add Files"), kAddFiles, false},
        {"&File", QT_TRANSLATE_NOOP("Menu", "Add &Folder"), kAddFolder, false},
        {"&File", QT_TRANSLATE_NOOP("Menu", "Clear &Selected Files"), kClearSelected, true},
        {"&File", QT_TRANSLATE_NOOP("Menu", "&Clear All Files"), kClearAll, false},
        //: Ends the program.
        {"&File", QT_TRANSLATE_NOOP("Menu", "&Exit"), kExit, true},
        {QT_TRANSLATE_NOOP("Menu", "&Options"), QT_TRANSLATE_NOOP("Menu", "&Show Options Tab"), kShowOptionsTab, false},
        {"&Options", QT_TRANSLATE_NOOP("Menu", "Show &Files Tab"), kShowFilesTab, false},
        {QT_TRANSLATE_NOOP("Menu", "&Help"), QT_TRANSLATE_NOOP("Menu", "&Load Sample/Example Files To Test With"),
         kLoadSample, false},
        //: Tarnwick is the maker's name; FAQ: the page of frequently asked questions on its web site.
        {"&Help", QT_TRANSLATE_NOOP("Menu", "Tarnwick &FAQ"), kFaq, false},
        {"&Help", QT_TRANSLATE_NOOP("Menu", "&Watch Old Demo Video"), kDemoVideo, false},
        //: Shows how to contact the maker.
        {"&Help", QT_TRANSLATE_NOOP("Menu", "&Additional Help"), kAdditionalHelp, false},
        //: Opens the maker's web site, Tarnwick.example (kept as it is), which offers more programs.
        {"&Help", QT_TRANSLATE_NOOP("Menu", "&Go To Tarnwick.example For More Apps"), kHomePage, false},
    };
    return items;
}

const std::vector<ToolButtonSpec>& ToolButtons()
{
    using namespace command;
    static const std::vector<ToolButtonSpec> buttons = {
        {QT_TRANSLATE_NOOP("Toolbar", "Add Files"), kAddFilesButton, 100},
        {QT_TRANSLATE_NOOP("Toolbar", "Add Folder"), kAddFolderButton, 100},
        //: Removes every file from the list.
        {QT_TRANSLATE_NOOP("Toolbar", "Clear List"), kClearListButton, 100},
        {QT_TRANSLATE_NOOP("Toolbar", "Start Converting"), kStartButton, 120},
        //: Shown only while files are being converted: stops the conversion.
        {QT_TRANSLATE_NOOP("Toolbar", "Stop"), kStopButton, 100},
    };
    return buttons;
}

QIcon CommandIcon(int id)
{
    const int size = id < 2000 ? 48 : 16;
    const QString path = QStringLiteral(":/icons/%1/%2.png").arg(size).arg(id);
    return FileExists(path) ? QIcon(path) : QIcon();
}

QList<QKeySequence> ShortcutsOf(int id)
{
    if (id == command::kStartButton)
        return {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return)};
    if (id == command::kStopButton)
        return {QKeySequence(Qt::Key_Escape)};
    return {};
}

int CommandIdOf(const QAction* action) { return action ? action->data().toInt() : 0; }

QToolBar* CreateToolbar(QMainWindow& window, const ExecuteCallback& execute)
{
    //: The toolbar's name, which screen readers read.
    auto* toolbar = new QToolBar(QCoreApplication::translate("Toolbar", "Standard"), &window);
    toolbar->setObjectName(QStringLiteral("Standard"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->toggleViewAction()->setVisible(false);
    toolbar->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setFont(BarFont());
    window.addToolBar(Qt::TopToolBarArea, toolbar);
    for (const ToolButtonSpec& spec : ToolButtons()) {
        QAction* action = MakeAction(toolbar, QCoreApplication::translate("Toolbar", spec.caption), spec.id, execute);
        GiveShortcuts(*action, ShortcutsOf(spec.id));
        toolbar->addAction(action);
        if (QWidget* button = toolbar->widgetForAction(action)) {
            // Its own font, not an inherited one: a style sheet rule for
            // tool buttons would otherwise give them the default font.
            button->setFont(BarFont());
            button->setObjectName(QStringLiteral("ToolButton%1").arg(spec.id));
            button->ensurePolished();
            button->setFixedWidth(std::max(spec.width, button->sizeHint().width()));
        }
    }
    ShowStop(*toolbar, false);
    MakeKeyboardReachable(*toolbar);
    return toolbar;
}

void ShowStop(QToolBar& toolbar, bool shown)
{
    for (QAction* action : toolbar.actions())
        if (CommandIdOf(action) == command::kStopButton)
            action->setVisible(shown);
}

void CreateMenu(QMainWindow& window, const ExecuteCallback& execute)
{
    QMenuBar* bar = window.menuBar();
    bar->setFont(BarFont());
    QMenu* menu = nullptr;
    const char* title = nullptr;
    for (const MenuItemSpec& item : MenuItems()) {
        if (!menu || qstrcmp(title, item.menu) != 0) {
            title = item.menu;
            menu = bar->addMenu(QCoreApplication::translate("Menu", item.menu));
            menu->setFont(BarFont());
        }
        if (item.beginGroup)
            menu->addSeparator();
        menu->addAction(MakeAction(menu, QCoreApplication::translate("Menu", item.caption), item.id, execute));
    }
}

}  // namespace gp
