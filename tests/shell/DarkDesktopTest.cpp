// Every text of the window stays readable on a dark desktop, with and
// without the skin: each text is measured as drawn, its colour against the
// background under it.
#include "filelist/ListView.h"
#include "platform/DialogLook.h"
#include "shell/TabControl.h"
#include "Form1Harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <cmath>

#include <gtest/gtest.h>

namespace gp {
namespace {

// Drawn at three times the size, so thin strokes of small text reach their
// full colour somewhere instead of only blending with the background.
constexpr int kScale = 3;
// A measured contrast below this ratio counts as faint.
constexpr double kReadable = 4.5;  // WCAG's contrast for body text

// Relative luminance of sRGB: each channel is linearised and then weighted, so white gives 1 and
// black gives 0.
double Luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The ratio does not depend on argument order; identical colours give 1, and white on black gives
// (1 + 0.05) / (0 + 0.05) = 21.
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop's palette, light or dark, whose own colour pairs (selected rows
// included) are readable, so that whatever is too faint is the window's.
QPalette DesktopPalette(bool dark)
{
    // QPalette(button, window) derives the other roles from these two colours; the light palette
    // is the style's standard one.
    QPalette palette = dark ? QPalette(QColor("#3a3d42"), QColor("#2d2f33"))  // button, window; the rest follows
                            : QApplication::style()->standardPalette();
    palette.setColor(QPalette::Highlight, QColor(dark ? "#2f5fa8" : "#2a62b8"));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    if (dark) {
        palette.setColor(QPalette::ToolTipBase, QColor("#3a3d42"));
        palette.setColor(QPalette::ToolTipText, QColor("#eeeeee"));
    }
    return palette;
}

// Where a text is drawn, in the coordinates of the widget that is drawn.
struct Spot {
    // In root coordinates, already clipped to the root's rect.
    QRect rect;
    // Class name, object name and quoted text, for the failure report.
    QString what;
};

class Spots {
public:
    // Keeps a reference to root, so root must outlive the Spots.
    explicit Spots(QWidget& root) : root_(root) {}
    QList<Spot> list;

    void Add(const QWidget* w, const QRect& rect, const QString& text)
    {
        // Blank texts and invalid rects are skipped; clipping to the root keeps Measure inside the
        // rendered image.
        if (!text.trimmed().isEmpty() && rect.isValid())
            list.append({QRect(w->mapTo(&root_, rect.topLeft()), rect.size()).intersected(root_.rect()),
                         QString("%1 %2 \"%3\"").arg(w->metaObject()->className(), w->objectName(), text)});
    }

    // Each visible control's text, where the style draws it.
    void Collect()
    {
        // findChildren leaves out the root itself, so it is added first and always collected.
        QList<QWidget*> widgets = root_.findChildren<QWidget*>();
        widgets.prepend(&root_);
        for (QWidget* w : widgets) {
            if (w->isVisibleTo(&root_) || w == &root_)
                CollectOne(w);
        }
    }

private:
    void CollectOne(QWidget* w)
    {
        // Four pixels in from each edge, to leave out frames and borders.
        const QRect inner = w->rect().adjusted(4, 4, -4, -4);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            Add(w, label->contentsRect(), label->text());
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            const int line = tool->fontMetrics().height();  // the caption under the icon
            // With a height of 60 and a line of 16, the caption rect starts at y 36 and is 20
            // high, ending 4 pixels above the bottom.
            Add(w, QRect(3, w->height() - line - 8, w->width() - 6, line + 4), tool->text());
        } else if (qobject_cast<QRadioButton*>(w) || w->inherits("QCheckBox")) {
            auto* button = static_cast<QAbstractButton*>(w);
            QStyleOptionButton option;
            option.initFrom(w);
            option.text = button->text();
            const auto element =
                qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
            Add(w, w->style()->subElementRect(element, &option, w), button->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            Add(w, inner, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(w);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = group->alignment();
            option.lineWidth = 1;
            Add(w, w->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, w),
                group->title());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            Add(w, inner, edit->text());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                Add(w, tabs->tabRect(i).adjusted(4, 4, -4, -3), tabs->tabText(i));
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            // Only the first section's caption is measured; its rect is in viewport coordinates,
            // so the viewport is the widget passed in.
            Add(header->viewport(),
                QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height())
                    .adjusted(3, 3, -3, -5),
                header->model()->headerData(0, Qt::Horizontal).toString());
        } else if (auto* view = qobject_cast<ListView*>(w)) {
            // Each row's text, selected rows included, in viewport coordinates.
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, 0);
                Add(view->viewport(), view->visualRect(index).adjusted(2, 1, -2, -1), index.data().toString());
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : bar->actions())
                Add(w, bar->actionGeometry(a).adjusted(2, 2, -2, -2), a->text());
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (QAction* a : menu->actions())  // right of the icon column
                Add(w, menu->actionGeometry(a).adjusted(30, 2, -2, -2), a->isSeparator() ? QString() : a->text());
        } else if (auto* progress = qobject_cast<QProgressBar*>(w)) {
            // A hidden percentage text gives empty text, so the bar is skipped.
            Add(w, inner, progress->isTextVisible() ? progress->text() : QString());
        }
    }

    QWidget& root_;
};

// The highest contrast found in a spot, with the two colours that give it.
struct Measured {
    double contrast;
    QColor text, background;
};

// The background is the commonest colour in the spot; the text colour is the
// pixel that stands out from it most.
Measured Measure(const QImage& image, const QRect& spot)
{
    // Scales the logical spot to image pixels: a spot at (10, 5), 20×8, becomes (30, 15), 60×24.
    const QRect pixels(spot.topLeft() * kScale, spot.size() * kScale);
    QMap<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Strict > keeps the first of tied counts, which is the lowest QRgb in QMap order.
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    // Starts at contrast 1 with text equal to the background, so a spot of one colour measures 1
    // and is reported faint.
    Measured m{1.0, QColor(background), QColor(background)};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = Contrast(QColor(it.key()), m.background);
        if (c > m.contrast)
            m = {c, QColor(it.key()), m.background};
    }
    return m;
}

QImage Drawn(QWidget& w)
{
    QImage image(w.size() * kScale, QImage::Format_RGB32);
    // With the device pixel ratio, render paints at the widget's logical size, scaled by kScale.
    image.setDevicePixelRatio(kScale);
    image.fill(Qt::magenta);  // whatever nothing paints shows up
    w.render(&image);
    return image;
}

// Every text of `w` (and its children) that is too faint, one line each.
QStringList Faint(QWidget& w, const QString& when)
{
    // Spots are gathered before rendering; an empty list fails, since then nothing would have been
    // checked.
    Spots spots(w);
    spots.Collect();
    EXPECT_FALSE(spots.list.isEmpty()) << when.toStdString();
    const QImage image = Drawn(w);
    QStringList faint;
    for (const Spot& spot : spots.list) {
        const Measured m = Measure(image, spot.rect);
        if (m.contrast < kReadable)
            faint << QString("%1: %2 %3 on %4, contrast %5")
                         .arg(when, spot.what, m.text.name(), m.background.name())
                         .arg(m.contrast, 0, 'f', 2);
    }
    return faint;
}

// Sets the application palette for its lifetime and restores the previous one when destroyed.
struct AppPalette {
    QPalette saved = QApplication::palette();
    explicit AppPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~AppPalette() { QApplication::setPalette(saved); }
};

TEST(DarkDesktop, EveryTextOfTheWindowItsMenusAMessageAndATipStaysReadable)
{
    QStringList faint;
    // Four looks: light and dark, each with and without the skin, each in a fresh harness.
    for (const bool dark : {false, true}) {
        const AppPalette palette(DesktopPalette(dark));
        for (const bool skinned : {false, true}) {
            const QString look = QString(dark ? "dark" : "light") + (skinned ? ", skin" : ", no skin");
            test::Harness h;
            if (skinned)
                h.UseShippedSkin();
            Form1& form = h.Load();
            for (const char* path : {"/home/user/Pictures/a.gif", "/home/user/Pictures/b.gif"})
                form.List().Append(path);
            // A selected row makes the highlighted-text colours part of the measurement.
            form.List().SetSelected(2, true);
            form.show();
            // The waits let the event loop lay out and paint before anything is rendered.
            QTest::qWait(20);
            for (int tab : {0, 1}) {
                form.SelectTab(tab);
                QTest::qWait(10);
                faint += Faint(form, QString("%1, tab %2").arg(look).arg(tab));
            }
            for (QAction* item : form.menuBar()->actions()) {
                // Each menu must be popped up for its actions to have geometry.
                item->menu()->popup(form.mapToGlobal(QPoint(20, 20)));
                QTest::qWait(10);
                faint += Faint(*item->menu(), look + ", menu " + item->text());
                item->menu()->hide();
            }
            QMessageBox box(QMessageBox::Warning, "Glimmerpress", "No files added.", QMessageBox::Ok, &form);
            // Applies the program's readability adjustment to the box before it is measured.
            MakeMessageReadable(box);
            box.show();
            QTest::qWait(10);
            faint += Faint(box, look + ", message box");
            box.hide();

            auto* start = form.findChild<QToolButton*>("ToolButton1002");
            QToolTip::showText(start->mapToGlobal(QPoint(10, 10)), start->toolTip(), start);
            QTest::qWait(10);
            QLabel* tip = nullptr;
            // Tool tips are top-level QTipLabel widgets, so the visible one is found among
            // top-level widgets.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel") && top->isVisible())
                    tip = static_cast<QLabel*>(top);
            ASSERT_NE(tip, nullptr) << look.toStdString();
            faint += Faint(*tip, look + ", tool tip");
            QToolTip::hideText();
        }
    }
    // Every faint text of all looks is reported in one failure, one per line.
    EXPECT_TRUE(faint.isEmpty()) << faint.join('\n').toStdString();
}

}  // namespace
}  // namespace gp
