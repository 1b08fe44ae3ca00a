#pragma once

namespace gp {

class Dialogs;
class EventPump;
class FileList;
class PointerState;

// Asks for an extension, then a folder, and queues every file of the
// folder's tree whose name matches the answer (ExtensionPatterns; names
// starting with "~" skipped), breadth-first. The busy pointer shows while
// the tree is walked; a walk that queues nothing says so. Cancelling either
// question does nothing.
void AddFolder(FileList& list, Dialogs& dialogs, PointerState& pointer, EventPump& pump);

}  // namespace gp
