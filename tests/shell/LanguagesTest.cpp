// The real window, skinned, in each language the program has: every caption
// fits its control, access keys are unique where they are pressed, and the
// names screen readers hear carry no "&". The program runs twice, at scale 1
// and at QT_SCALE_FACTOR=2 (tests/shell/CMakeLists.txt).
#include "Form1Harness.h"
#include "commands/CommandBars.h"
#include "filelist/ListView.h"
#include "platform/Translations.h"
#include "shell/TabControl.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gp {
namespace {

// Names a control for a fault message: its object name, or its class name when it has none,
// followed by the quoted text; for example, an unnamed label showing Open gives QLabel "Open".
QString Describe(const QWidget* w, const QString& text)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(), text);
}

// The caption and what it needs, for the controls that show one.
std::optional<std::pair<QString, QSize>> Caption(QWidget* w)
{
    // Labels and buttons with empty text fall through to nullopt, so picture labels and icon-only
    // buttons are never measured; a combo box is always measured, by its size hint.
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
        return std::pair{label->text(), label->sizeHint()};
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
        return std::pair{button->text(), button->sizeHint()};
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return std::pair{combo->currentText(), combo->sizeHint()};  // the longest choice
    // A group box reports only the width its title needs; its height of 0 means the height
    // comparison in CutOff can never fail for it.
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return std::pair{group->title(), QSize(group->minimumSizeHint().width(), 0)};
    return std::nullopt;
}

// Every shown control of `root` whose caption is wider (or taller) than the
// control, or that runs over its container's edge or into a neighbour.
QStringList CutOff(QWidget& root)
{
    QStringList faults;
    // findChildren returns every descendant, not only direct children, so controls inside frames
    // and pages are checked too; hidden ones, such as the pages behind other tabs, are skipped,
    // which is why the test brings each tab to the front first.
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (const auto caption = Caption(w)) {
            const QSize need = caption->second;
            if (need.width() > w->width() || need.height() > w->height())
                faults << QStringLiteral("%1 needs %2x%3, has %4x%5")
                              .arg(Describe(w, caption->first))
                              .arg(need.width())
                              .arg(need.height())
                              .arg(w->width())
                              .arg(w->height());
            const QWidget* parent = w->parentWidget();
            // Top-level windows and controls laid out by a toolbar are exempt; every other
            // control's geometry is in its parent's coordinates and must lie inside the parent's
            // rect.
            if (!w->isWindow() && !qobject_cast<const QToolBar*>(parent) && !parent->rect().contains(w->geometry()))
                faults << Describe(w, caption->first) + QStringLiteral(" runs over the edge of its container");
            // The splash's check box stands over the picture's lower edge by design.
            const auto picture = [](const QWidget* other) {
                auto* label = qobject_cast<const QLabel*>(other);
                return label && !label->pixmap().isNull();
            };
            // Only siblings under the same parent are compared, since their geometries share
            // coordinates; a pair where both have captions is reported once from each side.
            for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != w && other->isVisible() && other->geometry().intersects(w->geometry())
                    && !qobject_cast<const QToolBar*>(parent) && !picture(other))
                    faults << Describe(w, caption->first) + QStringLiteral(" overlaps ") + other->objectName();
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // Each tab's text is measured in bold because the skin draws the front tab bold,
                // so every tab must fit as if it were in front; a tab rect that reaches the bar's
                // last pixel column also counts as cut off.
                QFont bold = tabs->font();
                bold.setBold(true);  // the skin's front tab
                if (QFontMetrics(bold).horizontalAdvance(tabs->tabText(i)) > tabs->tabRect(i).width()
                    || tabs->tabRect(i).right() >= tabs->width())
                    faults << Describe(w, tabs->tabText(i)) + QStringLiteral(" is cut off");
            }
        }
        // Only the first header section is checked, its size hint against its actual size.
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->sectionSizeHint(0) > header->sectionSize(0))
            faults << Describe(w, header->model()->headerData(0, Qt::Horizontal).toString())
                    + QStringLiteral(" needs %1, has %2").arg(header->sectionSizeHint(0)).arg(header->sectionSize(0));
    }
    return faults;
}

// Drops escaped "&&" pairs first so a literal ampersand is not taken for a marker, then returns
// the upper-cased character after the first remaining "&"; "Save && E&xit" becomes "Save  E&xit"
// and gives X, while text with no "&" or a trailing one gives a null QChar.
QChar AccessKey(const QString& caption)
{
    const QString plain = QString(caption).replace(QStringLiteral("&&"), QString());
    const qsizetype at = plain.indexOf(u'&');
    return at >= 0 && at + 1 < plain.size() ? plain[at + 1].toUpper() : QChar();
}

// Keys that appear twice among `captions`.
QStringList Twice(const QString& where, const QStringList& captions)
{
    QStringList faults;
    // Each key maps to the last caption that used it, so a key used three times gives two faults,
    // each naming the caption before it.
    QMap<QChar, QString> seen;
    for (const QString& caption : captions) {
        const QChar key = AccessKey(caption);
        if (key.isNull())
            continue;
        if (seen.contains(key))
            faults << QStringLiteral("%1: %2 and %3 share Alt+%4").arg(where, seen[key], caption, key);
        seen[key] = caption;
    }
    return faults;
}

// Walks the accessibility tree depth first and reports every Name that still contains "&"; the
// depth limit of 20 bounds the recursion.
void CollectAmpersands(QAccessibleInterface* node, QStringList& faults, int depth = 0)
{
    if (!node || depth > 20)
        return;
    if (node->text(QAccessible::Name).contains(u'&'))
        faults << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        CollectAmpersands(node->child(i), faults, depth + 1);
}

class Languages : public ::testing::TestWithParam<std::string> {};

TEST_P(Languages, EveryCaptionFitsAndEveryAccessKeyIsUnique)
{
    Translations translations(QStringLiteral(GP_TRANSLATIONS_DIR));
    const QString language = QString::fromStdString(GetParam());
    // Use returns the language it switched to; asserting on it stops the test when a translation
    // cannot be loaded, rather than checking the English captions once more.
    ASSERT_EQ(translations.Use(QLocale(language)), language);
    test::Harness h;
    h.UseShippedSkin();
    Form1& form = h.Load();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* toolbar = form.findChild<QToolBar*>(QStringLiteral("Standard"));
    ShowStop(*toolbar, true);  // the widest the toolbar gets

    QStringList faults;
    QStringList pressed = {};  // Alt+key: the menu bar's titles and the front tab's captions
    // Item keys are compared only within their own menu, while the menu titles are kept in pressed
    // and compared with the captions of each tab.
    for (QAction* menu : form.menuBar()->actions()) {
        pressed << menu->text();
        // A title whose geometry ends at or past the bar's right edge is reported.
        if (form.menuBar()->actionGeometry(menu).right() >= form.menuBar()->width())
            faults << menu->text() + QStringLiteral(" is not on the menu bar");
        QStringList items;
        for (QAction* item : menu->menu()->actions())
            items << item->text();
        faults << Twice(menu->text(), items);
        CollectAmpersands(QAccessible::queryAccessibleInterface(menu->menu()), faults);
    }
    // Each tab is brought to the front and given 20 ms to lay out, because CutOff skips hidden
    // controls; the accessibility names are collected again for each tab as the shown page
    // changes.
    for (int tab = 0; tab < form.TabControl1()->count(); ++tab) {
        form.TabControl1()->setCurrentIndex(tab);
        QTest::qWait(20);
        faults << CutOff(form);
        // Keys are checked one tab at a time: the menu titles plus the captions on the front page
        // only.
        QStringList keys = pressed;
        for (auto* w : form.TabControl1()->currentWidget()->findChildren<QWidget*>())
            if (const auto caption = Caption(w))
                keys << caption->first;
        faults << Twice(form.TabControl1()->tabText(tab), keys);
        CollectAmpersands(QAccessible::queryAccessibleInterface(&form), faults);
    }
    // The toolbar's extension button becomes visible when some actions do not fit, so finding it
    // shown is reported together with each action widget's width.
    QWidget* more = toolbar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
    if (more && more->isVisible()) {
        QStringList widths;
        for (QAction* a : toolbar->actions())
            widths << QString::number(toolbar->widgetForAction(a)->width());
        faults << QStringLiteral("the toolbar (%1 px) hides buttons behind its extension: %2")
                      .arg(toolbar->width())
                      .arg(widths.join(u' '));
    }

    // The splash's check box, over the shipped picture.
    Splash& splash = form.SplashWindow();
    // The splash is loaded with the shipped picture so CutOff measures the check box over the real
    // picture, whose label is exempt from the overlap check.
    ASSERT_TRUE(splash.Load(QStringLiteral(GP_SHIPPED_SPLASH)));
    splash.show();
    QTest::qWait(20);
    faults << CutOff(splash);
    // All faults are gathered before one comparison, so a single run reports every problem in the
    // language instead of stopping at the first.
    EXPECT_EQ(faults, QStringList{});
}

// English and every language of translations/CMakeLists.txt.
std::vector<std::string> AllLanguages()
{
    std::vector<std::string> all;
    // GP_LANGUAGES is a space-separated list, and each entry becomes one test instance.
    for (const QString& language : QStringLiteral(GP_LANGUAGES).split(u' '))
        all.push_back(language.toStdString());
    return all;
}

// The language code itself becomes the instance's name, so a failure names the language it
// happened in.
INSTANTIATE_TEST_SUITE_P(Window, Languages, ::testing::ValuesIn(AllLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& language) { return language.param; });

}  // namespace
}  // namespace gp
