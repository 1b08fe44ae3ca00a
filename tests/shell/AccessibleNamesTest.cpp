// What a screen reader reads for each control of the real window: the names
// Qt's accessibility layer reports, the same the AT-SPI bridge sends out.
#include "Form1Harness.h"
#include "filelist/FileListModel.h"
#include "filelist/ListView.h"
#include "shell/OptionsPanel.h"
#include "shell/TabControl.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace gp {
namespace {

QString NameOf(QObject* object)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    return node ? node->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Roles a user operates or reads; each needs a name of its own.
bool MustBeNamed(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ProgressBar:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::TreeItem:
    case QAccessible::ListItem:
    case QAccessible::Cell:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::ToolBar:
    case QAccessible::ColumnHeader:
        return true;
    default:
        return false;
    }
}

// Walks the tree as a screen reader does, depth first, and lists every node
// that must be named but is not, by its role and its parent's name.
void CollectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int depth = 0)
{
    ASSERT_LT(depth, 20) << "the accessibility tree loops";
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        ASSERT_NE(child, nullptr) << "child " << i << " of " << node->text(QAccessible::Name).toStdString();
        if (MustBeNamed(child->role()) && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("role %1 under \"%2\"")
                           .arg(int(child->role()), 0, 16)
                           .arg(node->text(QAccessible::Name));
        CollectUnnamed(child, unnamed, depth + 1);
    }
}

// The rows as the tree offers them, once the view has laid them out (it
// does so from the event loop, before any query from outside can arrive).
QStringList RowNames(ListView* view)
{
    QTest::qWait(20);
    QStringList names;
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; i < tree->childCount(); ++i)
        if (QAccessibleInterface* child = tree->child(i); child->role() == QAccessible::TreeItem)
            names << child->text(QAccessible::Name);
    return names;
}

TEST(AccessibleNames, EveryControlReadsByTheCaptionTheUserSees)
{
    test::Harness h;
    Form1& form = h.Load();
    OptionsPanel& o = *form.Options();
    EXPECT_EQ(NameOf(o.Text1()), "Delay between images (in seconds):");
    EXPECT_EQ(NameOf(o.Text2()), "Save Results To This Folder");
    EXPECT_EQ(NameOf(o.PushButton2()), "Browse for the output folder");
    EXPECT_EQ(NameOf(o.PushButton1()), "Download \"Flash Movie Player\" To View SWF File Results");
    EXPECT_EQ(NameOf(o.Option1()), "Convert many GIF files to one animated SWF file (many to one)");
    EXPECT_EQ(NameOf(o.Option2()), "Convert each GIF file into a SWF file (one to one)");
    EXPECT_EQ(NameOf(o.Frame1()), "Many To One vs. One To One");
    EXPECT_EQ(NameOf(o.Frame2()), "Save Results To This Folder");
    // A combo box reads as its choice; its label tells what it chooses (Qt
    // on Windows names it after the label, its choice being its value).
#ifdef _WIN32
    EXPECT_EQ(NameOf(o.Combo1()), "If an output file exists:");
#else
    EXPECT_EQ(NameOf(o.Combo1()), "Replace it");
#endif
    EXPECT_EQ(NameOf(o.Combo1()->view()), "If an output file exists");
    EXPECT_EQ(NameOf(o.Combo2()->view()), "Slide size (many to one)");
    EXPECT_EQ(NameOf(form.ListView1()), FileListCaption());
    EXPECT_EQ(NameOf(form.ProgressBar1()), "Conversion progress");
    EXPECT_EQ(NameOf(form.TabControl1()), "GIF Files and Conversion Options");
    EXPECT_EQ(NameOf(form.TabControl1()->widget(0)), "GIF Files");
    EXPECT_EQ(NameOf(&o), "Conversion Options");
    EXPECT_EQ(NameOf(form.SplashWindow().Check1), "Hide this at next startup");
    // The label announces the box it stands for.
    const auto labelledBy = [](QWidget* control, QLabel* label) {
        const auto labels = QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
        return std::any_of(labels.begin(), labels.end(),
                           [&](const auto& r) { return r.first->object() == static_cast<QObject*>(label); });
    };
    EXPECT_TRUE(labelledBy(o.Text1(), o.Label1()));
    EXPECT_TRUE(labelledBy(o.Combo1(), o.Label2()));
    EXPECT_TRUE(labelledBy(o.Combo2(), o.Label3()));

    auto* toolbar = form.findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    QStringList buttons;
    for (QToolButton* b : toolbar->findChildren<QToolButton*>())
        buttons << NameOf(b);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Add Files", "Add Folder", "Clear List", "More toolbar buttons",
                                    "Start Converting", "Stop"}));
}

TEST(AccessibleNames, NoControlOfTheWindowIsUnnamedWithRowsOrWithout)
{
    test::Harness h;
    Form1& form = h.Load();
    form.show();
    for (bool filled : {false, true}) {
        if (filled)
            form.List().Append("/data/a.gif");
        EXPECT_EQ(RowNames(form.ListView1()), filled ? QStringList{"/data/a.gif"} : QStringList());
        QStringList unnamed;
        CollectUnnamed(QAccessible::queryAccessibleInterface(&form), unnamed);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
    }
}

// Qt tells assistive technology about each removed row while the list is
// being changed; the tree must then name exactly the rows that remain.
TEST(AccessibleNames, RowsReadAsTheirPathsThroughDeletesAndClearing)
{
    QAccessible::setActive(true);  // as with a screen reader listening
    test::Harness h;
    Form1& form = h.Load();
    form.show();
    form.resize(575, 536);
    for (const char* p : {"/data/a.gif", "/data/b.gif", "/data/c.gif", "/data/d.gif"})
        form.List().Append(p);
    ListView* view = form.ListView1();
    EXPECT_EQ(RowNames(view), (QStringList{"/data/a.gif", "/data/b.gif", "/data/c.gif", "/data/d.gif"}));

    const auto row = [view](int position) { return view->visualRect(view->Model().index(position - 1)).center(); };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row(2));
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(RowNames(view), (QStringList{"/data/a.gif", "/data/c.gif", "/data/d.gif"}));
    // The focus stays in the list, now on the row that took the place.
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(view)->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->text(QAccessible::Name).startsWith("/data/")) << focused->text(QAccessible::Name).toStdString();

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row(1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, row(3));
    QTest::keyClick(view, Qt::Key_Delete, Qt::ShiftModifier);
    form.List().Append("/data/e.gif");
    EXPECT_EQ(RowNames(view), form.List().Paths());
    form.ClearList();
    EXPECT_EQ(RowNames(view), QStringList());
    QAccessible::setActive(false);
}

}  // namespace
}  // namespace gp
