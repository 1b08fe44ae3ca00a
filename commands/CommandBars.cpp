#include "commands/CommandBars.h"

#include "commands/CommandIds.h"
#include "commands/ToolbarKeys.h"
#include "platform/FileSystem.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>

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

const std::vector<MenuItemSpec>& MenuItems()
{
    using namespace command;
    static const std::vector<MenuItemSpec> items = {
        {"&File", "&Add Files", kAddFiles, false},
        {"&File", "Add &Folder", kAddFolder, false},
        {"&File", "&Clear Selected Files", kClearSelected, true},
        {"&File", "&Clear All Files", kClearAll, false},
        {"&File", "&Exit", kExit, true},
        {"&Options", "&Show &Options Tab", kShowOptionsTab, false},
        {"&Options", "Show &Files Tab", kShowFilesTab, false},
        {"&Help", "&Load Sample/Example Files To Test With", kLoadSample, false},
        {"&Help", "Tarnwick &FAQ", kFaq, false},
        {"&Help", "&Watch Old Demo Video", kDemoVideo, false},
        {"&Help", "&Additional Help", kAdditionalHelp, false},
        {"&Help", "&Go To Tarnwick.example For More Apps", kHomePage, false},
    };
    return items;
}

const std::vector<ToolButtonSpec>& ToolButtons()
{
    using namespace command;
    static const std::vector<ToolButtonSpec> buttons = {
        {"Add Files", kAddFilesButton, 100},
        {"Add Folder", kAddFolderButton, 100},
        {"Clear List", kClearListButton, 100},
        {"Start Converting", kStartButton, 120},
        {"Stop", kStopButton, 100},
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
    auto* toolbar = new QToolBar(QStringLiteral("Standard"), &window);
    toolbar->setObjectName(QStringLiteral("Standard"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->toggleViewAction()->setVisible(false);
    toolbar->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setFont(BarFont());
    window.addToolBar(Qt::TopToolBarArea, toolbar);
    for (const ToolButtonSpec& spec : ToolButtons()) {
        QAction* action = MakeAction(toolbar, spec.caption, spec.id, execute);
        GiveShortcuts(*action, ShortcutsOf(spec.id));
        toolbar->addAction(action);
        if (QWidget* button = toolbar->widgetForAction(action)) {
            button->setFixedWidth(spec.width);
            // Its own font, not an inherited one: a style sheet rule for
            // tool buttons would otherwise give them the default font.
            button->setFont(BarFont());
            button->setObjectName(QStringLiteral("ToolButton%1").arg(spec.id));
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
    for (const MenuItemSpec& item : MenuItems()) {
        if (!menu || menu->title() != item.menu) {
            menu = bar->addMenu(item.menu);
            menu->setFont(BarFont());
        }
        if (item.beginGroup)
            menu->addSeparator();
        menu->addAction(MakeAction(menu, item.caption, item.id, execute));
    }
}

}  // namespace gp
