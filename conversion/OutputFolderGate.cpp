#include "conversion/OutputFolderGate.h"

#include "platform/Dialogs.h"

namespace gp {

bool OutputFolderGate::Ready(const QString& folder)
{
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
        const QString missing = QStringLiteral("The output folder %1 does not exist.").arg(folder);
        if (!dialogs_.AskYesNo(missing + QStringLiteral("\n\nCreate it?"))) {
            problem_ = missing;
            return false;
        }
        if (const QString reason = access_.make(folder); !reason.isEmpty()) {
            problem_ = QStringLiteral("Could not create the output folder %1: %2").arg(folder, reason);
            return false;
        }
        state = access_.probe(folder);
    }
    if (state.kind != FolderState::Kind::Writable) {
        problem_ = QStringLiteral("Cannot write to the output folder %1: %2").arg(folder, state.reason);
        return false;
    }
    return true;
}

}  // namespace gp
