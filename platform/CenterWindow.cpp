/*
 * Places a window so that its frame is centred on the primary screen's full geometry, adding the
 * screen's origin to CenteredPosition and flooring any fraction.
 */
#include "platform/CenterWindow.h"

#include "platform/PathUtils.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace gp {

void CenterWindow(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the window stays where it is.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QPointF topLeft = CenteredPosition(area.size(), window.frameGeometry().size());
    window.move(area.x() + static_cast<int>(std::floor(topLeft.x())),
                area.y() + static_cast<int>(std::floor(topLeft.y())));
}

}  // namespace gp
