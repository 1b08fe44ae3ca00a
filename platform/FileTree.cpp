#include "platform/FileTree.h"

#include <QDir>
#include <QFileInfo>

namespace gp {

namespace {

constexpr QDir::SortFlags kListingOrder = QDir::Name | QDir::IgnoreCase;

class DiskTree : public FileTree {
public:
    QStringList FolderNames(const QString& folder) const override
    {
        // No QDir::Hidden: hidden folders are left out.
        return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, kListingOrder);
    }
    QStringList FileNames(const QString& folder) const override
    {
        return QDir(folder).entryList(QDir::Files, kListingOrder);
    }
    QStringList OrdinaryFileNames(const QString& folder) const override
    {
        // Reading a FIFO blocks until someone writes to it. Without
        // QDir::System the listing leaves out FIFOs, sockets, devices and
        // broken links, but not links to them; isFile() follows the link and
        // holds for ordinary files only.
        QStringList names;
        for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, kListingOrder))
            if (entry.isFile())
                names << entry.fileName();
        return names;
    }
    bool IsFolder(const QString& path) const override { return QFileInfo(path).isDir(); }
    bool IsHidden(const QString& path) const override { return QFileInfo(path).isHidden(); }
    QString CanonicalPath(const QString& path) const override { return QFileInfo(path).canonicalFilePath(); }
};

}  // namespace

const FileTree& RealFileTree()
{
    static const DiskTree tree;
    return tree;
}

}  // namespace gp
