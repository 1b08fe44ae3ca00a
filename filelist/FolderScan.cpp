#include "filelist/FolderScan.h"

#include "filelist/Wildcard.h"
#include "platform/EventPump.h"
#include "platform/PathSeparator.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace gp {

namespace {

constexpr QDir::SortFlags kListingOrder = QDir::Name | QDir::IgnoreCase;

QString CanonicalOf(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? folder : canonical;
}

// The direct sub-folders of `folder` that the walk enters, each with a
// trailing separator.
QStringList SubfoldersOf(const QString& folder, QSet<QString>& walked, EventPump& pump)
{
    QStringList found;
    // No QDir::Hidden: hidden folders are not walked.
    const QStringList names =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, kListingOrder);
    pump.Poll();
    for (const QString& name : names) {
        pump.Poll();
        if (name.contains(u'?'))
            continue;
        const QString path = folder + name;
        if (!QFileInfo(path).isDir())
            continue;
        const QString canonical = CanonicalOf(path);
        if (walked.contains(canonical))
            continue;
        walked.insert(canonical);
        found << path + Separator();
    }
    return found;
}

}  // namespace

void CollectSubfolders(QStringList& folders, bool recurse, EventPump& pump)
{
    QSet<QString> walked;
    for (const QString& f : folders)
        walked.insert(CanonicalOf(f));

    QStringList level = folders;
    QStringList found;
    do {
        QStringList next;
        for (const QString& folder : level)
            next += SubfoldersOf(folder, walked, pump);
        found += next;
        level = std::move(next);
    } while (recurse && !level.isEmpty());

    for (const QString& f : found) {
        folders << f;
        pump.Poll();
    }
}

QStringList ListMatchingFiles(const QString& folder, const QString& pattern)
{
    const QString path = folder.endsWith(Separator()) ? folder : folder + Separator();
    // Only what reads like a file: reading a FIFO blocks the conversion until
    // someone writes to it. Without QDir::System the listing leaves out
    // FIFOs, sockets, devices and broken links, but not links to them;
    // isFile() follows the link and holds for ordinary files only.
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::Files | QDir::Hidden, kListingOrder);
    QStringList matching;
    for (const QFileInfo& entry : entries) {
        if (entry.isFile() && WildcardMatch(entry.fileName(), pattern))
            matching << entry.fileName();
    }
    return matching;
}

QString FirstOrdinaryFile(const QString& folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files, kListingOrder);
    return names.isEmpty() ? QString() : names.first();
}

}  // namespace gp
