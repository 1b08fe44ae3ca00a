/*
 * Turns design rectangles in twips into pixels and keeps a page's children where the design put
 * them relative to the tab control: Place subtracts the page's origin, and SetOrigin moves every
 * direct child by the change of origin.
 */
#include "shell/TabPage.h"

#include "platform/ScreenTwips.h"

namespace gp {

QRect DesignRect(double left, double top, double width, double height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

void TabPage::Place(QWidget& child, double left, double top, double width, double height)
{
    child.setGeometry(DesignRect(left, top, width, height).translated(-origin_));
}

void TabPage::SetOrigin(const QPoint& origin)
{
    // For example, moving the origin from (0,0) to (4,30) gives a shift of (-4,-30), so a child
    // placed at design (16,40) moves to (12,10).
    const QPoint shift = origin_ - origin;
    origin_ = origin;
    if (shift.isNull())
        return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + shift);
}

}  // namespace gp
