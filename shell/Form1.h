#pragma once
// Form1, the main window. It owns the controls and the queue and wires the
// controls' notifications to the logic classes; each procedure is short.

#include "commands/CommandDispatch.h"
#include "commands/HoverFeedback.h"
#include "conversion/ConversionRun.h"
#include "conversion/RunControl.h"
#include "filelist/FileList.h"
#include "filelist/ListViewReorder.h"
#include "platform/EventPump.h"
#include "platform/PointerState.h"
#include "platform/WindowPointer.h"
#include "shell/HomePageVisit.h"
#include "shell/Splash.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QProgressBar;
class QToolBar;

namespace gp {

class Desktop;
class Dialogs;
class ListView;
class OptionsPanel;
class SettingsStore;
class TabControl;

struct Form1Environment {
    QString applicationFolder;
    SettingsStore& store;
    Dialogs& dialogs;
    Desktop& desktop;
    RandomFraction random = {};                 // the home-page draw; empty: seeded by the clock
    std::function<void(double)> splashWait = {}; // empty: WaitSeconds
    std::function<void()> endProgram = {};       // empty: EndProgramNow
    // A desktop notification (summary, body); empty: ShowDesktopNotification.
    std::function<void(const QString&, const QString&)> notify = {};
};

class Form1 : public QMainWindow, public CommandTarget {
public:
    explicit Form1(Form1Environment env);
    ~Form1() override;

    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    void CommandBars_Execute(QAction* control);

    // The procedures the commands reach.
    void AddFiles() override;
    void AddFolder() override;
    void Start() override;
    void Stop() override;
    void ClearList() override;
    void ClearSelected() override;
    void LoadSample() override;
    void Exit() override;
    void SelectTab(int index) override;

    FileList& List() { return list_; }
    ListView* ListView1() const { return listView_; }
    OptionsPanel* Options() const { return options_; }
    TabControl* TabControl1() const { return tabs_; }
    QProgressBar* ProgressBar1() const { return progress_; }
    PointerState& Pointer() { return pointer_; }
    RunControl& Runs() { return runControl_; }
    ConversionRun& Run() { return run_; }
    Splash& SplashWindow() { return splash_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }  // no toolbar toggling menu

private:
    void CreateToolbar();
    void CreateMenu();
    void SaveWindowPlacement();
    void WireList();
    void WatchHover();
    void SetProgress(double percent);
    void SetProgressText(const QString& text);
    // A long run ended: tell the user, when the window is not in front.
    void Announce(const QString& result, const QString& details);

    Form1Environment env_;
    FileList list_;
    PointerState pointer_;
    WindowPointer windowPointer_;
    EventPump pump_;
    ListView* listView_;
    OptionsPanel* options_;
    TabControl* tabs_;
    QProgressBar* progress_;
    std::unique_ptr<ListViewReorder> reorderView_;
    std::unique_ptr<ListReorder> reorder_;
    HoverFeedback hover_;
    CommandDispatch dispatch_;
    RunControl runControl_;
    ConversionRun run_;
    Splash splash_;
    QToolBar* toolbar_ = nullptr;
    bool columnAdded_ = false;
};

}  // namespace gp
