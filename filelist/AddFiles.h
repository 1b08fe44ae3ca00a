#pragma once

namespace gp {

class Dialogs;
class FileList;

// Asks for GIF files in the open-file dialog and queues them in the
// dialog's order. One file is queued exactly as returned; of several, each
// gets the root repair, and one whose metadata cannot be read is refused
// with a message while the others are still queued. Cancel does nothing.
void AddFiles(FileList& list, Dialogs& dialogs);

}  // namespace gp
