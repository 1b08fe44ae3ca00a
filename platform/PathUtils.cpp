#include "platform/PathUtils.h"

#include "platform/FileSystem.h"
#include "platform/PathSeparator.h"
#include "platform/RuntimeError.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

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
    if (folder.isEmpty())
        folder = HomeLocation();
    return folder + Separator();
}

bool FileExists(const QString& path) { return CanReadMetadata(path); }

QString GetFileName(const QString& path)
{
    const qsizetype p = path.lastIndexOf(Separator());
    return p < 0 ? path : path.mid(p + 1);
}

QString StripExtension(const QString& text)
{
    const qsizetype p = text.lastIndexOf(u'.');
    if (p < 0)
        throw InvalidArgumentError();
    return text.left(p);
}

QPointF CenteredPosition(const QSizeF& screen, const QSizeF& window)
{
    return {(screen.width() - window.width()) / 2.0, (screen.height() - window.height()) / 2.0};
}

void CenterWindow(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QPointF topLeft = CenteredPosition(area.size(), window.frameGeometry().size());
    window.move(area.x() + static_cast<int>(std::floor(topLeft.x())),
                area.y() + static_cast<int>(std::floor(topLeft.y())));
}

}  // namespace gp
