#pragma once
// A run looks at its output folder before the first conversion, so that a
// missing or read-only folder gives one clear answer instead of one failure
// per queue entry. A missing folder is offered to be created.

#include "platform/OutputFolder.h"

#include <QString>

namespace gp {

class Dialogs;

class OutputFolderGate {
public:
    OutputFolderGate(Dialogs& dialogs, FolderAccess access) : dialogs_(dialogs), access_(access) {}

    // True when files can be written to `folder`, asking first whether to
    // create it when it is missing. A folder is looked at once per run;
    // only a different folder (the user changed it meanwhile) is looked at
    // again.
    bool Ready(const QString& folder);

    // Why the folder that was not ready cannot be used.
    const QString& Problem() const { return problem_; }

private:
    bool Check(const QString& folder);

    Dialogs& dialogs_;
    FolderAccess access_;
    QString checked_;
    bool checkedAny_ = false;
    bool ready_ = false;
    QString problem_;
};

}  // namespace gp
