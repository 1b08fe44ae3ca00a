#pragma once
// The file-system questions of the folder walk, the drop intake and the
// demo-video command, behind one small interface: RealFileTree() asks the
// disk, and tests can hand in a tree of their own (an unreadable folder, odd
// names, a link loop) without root rights or real trees. Listings come in
// name order ignoring case; a folder that cannot be listed lists nothing.

#include <QString>
#include <QStringList>

namespace gp {

class FileTree {
public:
    virtual ~FileTree() = default;

    // The sub-folders of `folder` (links to folders included), without "."
    // and "..", without hidden ones.
    virtual QStringList FolderNames(const QString& folder) const = 0;
    // The visible files of `folder`: ordinary files and links to anything but
    // folders; no FIFOs, sockets, devices or broken links.
    virtual QStringList FileNames(const QString& folder) const = 0;
    // The files that read like files, hidden ones included: ordinary files
    // and links to them only.
    virtual QStringList OrdinaryFileNames(const QString& folder) const = 0;

    // A folder, following links.
    virtual bool IsFolder(const QString& path) const = 0;
    // On POSIX: the name starts with ".".
    virtual bool IsHidden(const QString& path) const = 0;
    // The path with every link resolved, or empty text when it does not exist.
    virtual QString CanonicalPath(const QString& path) const = 0;
};

const FileTree& RealFileTree();

}  // namespace gp
