/*
 * Checks the output folder once per distinct folder text. Ready keeps the last folder and its
 * answer. Check probes the folder through the folder access and offers, in a yes/no dialog, to
 * create a missing one. Each failure leaves its reason for Problem.
 */
#include "conversion/OutputFolderGate.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>

namespace gp {

bool OutputFolderGate::Ready(const QString& folder)
{
    // Only the first call or a different folder runs Check again; the same folder returns the
    // stored answer, even a failed one, without asking twice.
    if (!checkedAny_ || folder != checked_) {
        checked_ = folder;
        checkedAny_ = true;
        ready_ = Check(folder);
    }
    return ready_;
}

bool OutputFolderGate::Check(const QString& folder)
{
    problem_.clear();
    FolderState state = access_.probe(folder);
    if (state.kind == FolderState::Kind::Missing) {
        const QString missing =
            QCoreApplication::translate("OutputFolder", "The output folder %1 does not exist.").arg(folder);
        //: Asked after the output folder was found missing; the answers are Yes and No.
        if (!dialogs_.AskYesNo(missing + QStringLiteral("\n\n")
                               + QCoreApplication::translate("OutputFolder", "Create it?"))) {
            problem_ = missing;
            return false;
        }
        if (const QString reason = access_.make(folder); !reason.isEmpty()) {
            //: %1 is the folder, %2 the system's reason.
            problem_ = QCoreApplication::translate("OutputFolder", "Could not create the output folder %1: %2")
                           .arg(folder, reason);
            return false;
        }
        // Probed again after creating, so a folder that was made but cannot be written still fails
        // below.
        state = access_.probe(folder);
    }
    if (state.kind != FolderState::Kind::Writable) {
        //: %1 is the folder, %2 the system's reason.
        problem_ = QCoreApplication::translate("OutputFolder", "Cannot write to the output folder %1: %2")
                       .arg(folder, state.reason);
        return false;
    }
    return true;
}

}  // namespace gp
