/*
 * Stateless path helpers that work on QString text with the platform separator; only the folder
 * lookups ask for the desktop and home locations, and only AbsolutePathFrom uses QDir cleaning.
 */
#include "platform/PathUtils.h"

#include "platform/FileSystem.h"
#include "platform/PathSeparator.h"
#include "platform/RuntimeError.h"

#include <QDir>

namespace gp {

QString GetSpecialFolder(int folderId)
{
    if (folderId != kDesktopFolderId)
        return {};
    return DesktopLocation();
}

QString GetDesktopFolder()
{
    QString folder = GetSpecialFolder(kDesktopFolderId);
    // An unknown id or a failed desktop lookup gives empty text, so the home folder stands in.
    if (folder.isEmpty())
        folder = HomeLocation();
    return folder + Separator();
}

QString GetFileName(const QString& path)
{
    const qsizetype p = path.lastIndexOf(Separator());
    return p < 0 ? path : path.mid(p + 1);
}

QString StripExtension(const QString& text)
{
    // The search covers the whole text, so "movie.anim.gif" gives "movie.anim".
    const qsizetype p = text.lastIndexOf(u'.');
    if (p < 0)
        throw InvalidArgumentError();
    return text.left(p);
}

QString CollapseRootSeparator(const QString& path)
{
#ifdef _WIN32
    QString result = path;
    return result.replace(QStringLiteral(":\\\\"), QStringLiteral(":\\"));
#else
    const QString doubled = SeparatorText() + Separator();
    // Only the first character goes, so "//out.swf" becomes "/out.swf" and "///x" becomes "//x".
    return path.startsWith(doubled) ? path.mid(1) : path;
#endif
}

QString NativeSeparators(const QString& path) { return QDir::toNativeSeparators(path); }

QString AbsolutePathFrom(const QString& base, const QString& path)
{
    // absoluteFilePath leaves an absolute path as it is; base "/home/u" with "../x/./y.gif" ends
    // as "/home/x/y.gif".
    return NativeSeparators(QDir::cleanPath(QDir(base).absoluteFilePath(path)));
}

QString ExpandHome(const QString& folder)
{
    if (folder == u'~')
        return HomeLocation();
    if (folder.startsWith(u'~') && folder.size() > 1 && folder[1] == Separator())
        return HomeLocation() + folder.mid(1);
    return folder;
}

QString FolderOf(const QString& path)
{
    const qsizetype p = path.lastIndexOf(Separator());
    if (p < 0)
        return QStringLiteral(".");
    // A separator at index 0 means "/output.swf" gives "/" rather than empty text.
    return p == 0 ? SeparatorText() : path.left(p);
}

QPointF CenteredPosition(const QSizeF& screen, const QSizeF& window)
{
    // A 1920x1080 screen and an 800x600 window give (560, 240).
    return {(screen.width() - window.width()) / 2.0, (screen.height() - window.height()) / 2.0};
}

}  // namespace gp
