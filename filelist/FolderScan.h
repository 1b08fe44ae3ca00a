#pragma once
// Walking folder trees for the folder intake paths. Folder paths in a
// folder list always end with a separator.

#include "platform/FileTree.h"

#include <QString>
#include <QStringList>

namespace gp {

class EventPump;

// Appends every sub-folder of the folders in `folders` to it, breadth-first
// by level and grouped by parent, each level in name order (ignoring case).
// Hidden sub-folders (on POSIX: names starting with "."), names holding "?",
// and folders already walked (by canonical path, so a link back into the
// tree is walked once) are left out; folders that cannot be listed are
// skipped. Without `recurse` only the direct sub-folders are added. Window
// events run through `pump` during the walk. Every function here asks `tree`
// (the disk unless told otherwise).
void CollectSubfolders(QStringList& folders, bool recurse, EventPump& pump,
                       const FileTree& tree = RealFileTree());

// Names (no folder part) of the files in `folder` matching the wildcard
// `pattern`, in name order ignoring case: ordinary files and links to them,
// hidden ones included; never folders, FIFOs, sockets, devices or broken
// links. The folder may be given with or without a trailing separator; a
// missing folder gives no names.
QStringList ListMatchingFiles(const QString& folder, const QString& pattern,
                              const FileTree& tree = RealFileTree());
// The same for names matching any of `patterns`, each name once.
QStringList ListMatchingFiles(const QString& folder, const QStringList& patterns,
                              const FileTree& tree = RealFileTree());

// The name of the first ordinary file of `folder` in name order (ignoring
// case): no folders, no hidden files. Empty text when there is none.
QString FirstOrdinaryFile(const QString& folder, const FileTree& tree = RealFileTree());

}  // namespace gp
