#pragma once
// Turns the id of a chosen menu item or toolbar button into its action.

#include <QString>

namespace gp {

class Desktop;
class Dialogs;

// The main window's procedures that commands call.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual void AddFiles() = 0;
    virtual void AddFolder() = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void ClearList() = 0;
    virtual void ClearSelected() = 0;
    virtual void LoadSample() = 0;
    virtual void Exit() = 0;
    virtual void SelectTab(int index) = 0;
};

class CommandDispatch {
public:
    CommandDispatch(CommandTarget& target, Dialogs& dialogs, Desktop& desktop, QString applicationFolder);

    // Performs the action of `id`; an unknown id does nothing.
    void Execute(int id);

private:
    CommandTarget& target_;
    Dialogs& dialogs_;
    Desktop& desktop_;
    QString applicationFolder_;
};

// "&Additional Help": the contact message, OK only.
void ShowContactMessage(Dialogs& dialogs);

// "&Watch Old Demo Video": the first file of "Video" beside the program
// (by name); an empty folder opens the folder itself; no folder, nothing.
void OpenDemoVideo(Desktop& desktop, const QString& applicationFolder);

}  // namespace gp
