#pragma once
// A page of TabControl1. The window was designed with the pages' controls
// placed relative to the whole tab control, tab strip included; the page
// keeps them there wherever the style puts the page itself.

#include <QRect>
#include <QWidget>

namespace gp {

// A design rectangle in twips as pixels at the screen's DPI.
QRect DesignRect(double left, double top, double width, double height);

class TabPage : public QWidget {
public:
    using QWidget::QWidget;

    // Places `child` (a child of this page) at a design rectangle in twips,
    // relative to the tab control.
    void Place(QWidget& child, double left, double top, double width, double height);

    // Where the page's top-left corner sits in the tab control; the
    // children move along when it changes.
    QPoint Origin() const { return origin_; }
    void SetOrigin(const QPoint& origin);

private:
    QPoint origin_;
};

}  // namespace gp
