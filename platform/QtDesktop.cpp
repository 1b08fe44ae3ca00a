/*
 * Opens web and mail addresses as URLs and any other text as a local file, each with the desktop's
 * program.
 */
#include "platform/QtDesktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace gp {

bool QtDesktop::Open(const QString& target)
{
    const QUrl url(target);
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https" || scheme == u"mailto")
        return QDesktopServices::openUrl(url);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

}  // namespace gp
