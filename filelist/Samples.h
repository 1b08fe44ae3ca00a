#pragma once
#include <QString>

namespace gp {

class Desktop;
class Dialogs;
class FileList;

// Queues every file of the "Samples" folder beside the program, then offers
// to open that folder in the file manager.
void LoadSample(FileList& list, Dialogs& dialogs, Desktop& desktop, const QString& applicationFolder);

}  // namespace gp
