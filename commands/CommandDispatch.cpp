/*
 * Maps each command id to a single action. List, run, tab and exit commands go to the target's
 * methods, the contact message goes to the dialogs, and web pages and the demo video go to the
 * desktop. The toolbar and menu ids for the same action share a case. The target, dialogs and
 * desktop are held by reference, so they must outlive the dispatcher.
 */
#include "commands/CommandDispatch.h"

#include "commands/CommandIds.h"
#include "filelist/FolderScan.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/FileTree.h"
#include "platform/Maker.h"
#include "platform/PathSeparator.h"

#include <QCoreApplication>

namespace gp {

CommandDispatch::CommandDispatch(CommandTarget& target, Dialogs& dialogs, Desktop& desktop, QString applicationFolder)
    : target_(target), dialogs_(dialogs), desktop_(desktop), applicationFolder_(std::move(applicationFolder))
{
}

void CommandDispatch::Execute(int id)
{
    using namespace command;
    switch (id) {
    case kAddFilesButton:
    case kAddFiles: target_.AddFiles(); break;
    case kAddFolderButton:
    case kAddFolder: target_.AddFolder(); break;
    case kStartButton: target_.Start(); break;
    case kStopButton: target_.Stop(); break;
    case kClearListButton:
    case kClearAll: target_.ClearList(); break;
    case kClearSelected: target_.ClearSelected(); break;
    case kExit: target_.Exit(); break;
    case kAdditionalHelp: ShowContactMessage(dialogs_); break;
    case kLoadSample: target_.LoadSample(); break;
    case kDemoVideo: OpenDemoVideo(desktop_, applicationFolder_); break;
    case kFaq: desktop_.Open(maker::FaqPage()); break;
    case kHomePage: desktop_.Open(maker::HomePage()); break;
    // Tab index 1 is the options tab and 0 is the files tab.
    case kShowOptionsTab: target_.SelectTab(1); break;
    case kShowFilesTab: target_.SelectTab(0); break;
    // Ids without a case, including 0 from an action that carries no id, are ignored.
    default: break;
    }
}

void ShowContactMessage(Dialogs& dialogs)
{
    //: %1 is the address of the maker's contact page; Tarnwick is the maker's name.
    dialogs.ShowMessage(QCoreApplication::translate("Messages", "Questions? Please contact Team Tarnwick at %1")
                            .arg(maker::ContactPage()));
}

void OpenDemoVideo(Desktop& desktop, const QString& applicationFolder)
{
    // The folder path ends in a separator, so a file name can be appended directly.
    const QString folder = JoinPath(applicationFolder, QStringLiteral("Video")) + Separator();
    // Without a Video folder the command silently does nothing.
    if (!RealFileTree().IsFolder(folder))
        return;
    // An empty name from FirstOrdinaryFile leaves just the folder path, so the folder itself
    // opens.
    desktop.Open(folder + FirstOrdinaryFile(folder));
}

}  // namespace gp
