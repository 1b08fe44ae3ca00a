/*
 * Walks folder trees and filters file names by wildcard, asking a FileTree for every fact about
 * the disk. CollectSubfolders goes breadth-first, one level at a time. SubfoldersOf lists the
 * sub-folders of one folder and shares a set of canonical paths with the walk, so each real folder
 * is entered only once. The pump is polled between steps so window events keep running during a
 * long walk.
 */
#include "filelist/FolderScan.h"

#include "filelist/Wildcard.h"
#include "platform/EventPump.h"
#include "platform/FileTree.h"
#include "platform/PathSeparator.h"

#include <QSet>

#include <algorithm>

namespace gp {

namespace {

QString CanonicalOf(const QString& folder, const FileTree& tree)
{
    const QString canonical = tree.CanonicalPath(folder);
    // If the tree gives no canonical path, the folder text itself becomes the key in the walked
    // set.
    return canonical.isEmpty() ? folder : canonical;
}

// The direct sub-folders of `folder` that the walk enters, each with a
// trailing separator.
QStringList SubfoldersOf(const QString& folder, QSet<QString>& walked, EventPump& pump, const FileTree& tree)
{
    QStringList found;
    const QStringList names = tree.FolderNames(folder);  // hidden folders are not walked
    pump.Poll();
    for (const QString& name : names) {
        pump.Poll();
        if (name.contains(u'?'))
            continue;
        // The folder already ends with a separator, so the name is simply appended.
        const QString path = folder + name;
        if (!tree.IsFolder(path))
            continue;
        const QString canonical = CanonicalOf(path, tree);
        // A link back into the tree resolves to a folder that has already been walked, and is
        // skipped here.
        if (walked.contains(canonical))
            continue;
        walked.insert(canonical);
        found << path + Separator();
    }
    return found;
}

}  // namespace

void CollectSubfolders(QStringList& folders, bool recurse, EventPump& pump, const FileTree& tree)
{
    QSet<QString> walked;
    // The starting folders are seeded into the set, so a link back to one of them is never added
    // again.
    for (const QString& f : folders)
        walked.insert(CanonicalOf(f, tree));

    QStringList level = folders;
    QStringList found;
    // The do-while runs at least once, so one level is always collected, even when recurse is
    // false.
    do {
        QStringList next;
        for (const QString& folder : level)
            next += SubfoldersOf(folder, walked, pump, tree);
        found += next;
        level = std::move(next);
    } while (recurse && !level.isEmpty());

    // The folders list grows only after the walk has finished.
    for (const QString& f : found) {
        folders << f;
        pump.Poll();
    }
}

QStringList ListMatchingFiles(const QString& folder, const QString& pattern, const FileTree& tree)
{
    return ListMatchingFiles(folder, QStringList{pattern}, tree);
}

QStringList ListMatchingFiles(const QString& folder, const QStringList& patterns, const FileTree& tree)
{
    // A separator is added only when it is missing, so "a" and "a/" list the same folder.
    const QString path = folder.endsWith(Separator()) ? folder : folder + Separator();
    // Only what reads like a file: reading a FIFO blocks the conversion.
    QStringList matching;
    for (const QString& name : tree.OrdinaryFileNames(path)) {
        if (std::any_of(patterns.begin(), patterns.end(),
                        [&name](const QString& pattern) { return WildcardMatch(name, pattern); }))
            matching << name;
    }
    return matching;
}

QString FirstOrdinaryFile(const QString& folder, const FileTree& tree)
{
    const QStringList names = tree.FileNames(folder);
    // Which name comes first is decided by the order that tree.FileNames returns.
    return names.isEmpty() ? QString() : names.first();
}

}  // namespace gp
