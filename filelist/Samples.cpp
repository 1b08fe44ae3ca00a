/*
 * Appends each file in the "Samples" folder under the application folder to the list. Then it asks
 * a yes/no question through the dialogs and, on yes, opens that folder on the desktop.
 */
#include "filelist/Samples.h"

#include "filelist/FileList.h"
#include "filelist/FolderScan.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/PathSeparator.h"

#include <QCoreApplication>

namespace gp {

void LoadSample(FileList& list, Dialogs& dialogs, Desktop& desktop, const QString& applicationFolder)
{
    const QString samples = JoinPath(applicationFolder, QStringLiteral("Samples"));
    // ListMatchingFiles gives bare names, so each one is joined back onto the folder before it is
    // appended. The files stay queued whatever the answer to the question below.
    for (const QString& name : ListMatchingFiles(samples, QStringLiteral("*.*")))
        list.Append(JoinPath(samples, name));
    if (dialogs.AskYesNo(QCoreApplication::translate("Samples",
                                                     "Would you like this software to open the folder where "
                                                     "these sample files are stored (so that you can view "
                                                     "them before working with them)?")))
        desktop.Open(samples + Separator());
}

}  // namespace gp
