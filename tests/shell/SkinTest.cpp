/*
 * Checks ApplySkin on a small widget tree. With no skin file, or with a folder in the file's
 * place, it returns false and leaves palette, auto-fill and style sheet as they were. With the
 * file present, it returns true, sets the file's text as the window's style sheet, and gives the
 * window, group box and radio button the button face colour as their background, while the line
 * edit is left alone. Window builds the tree with object names and reads back each widget's Window
 * palette colour.
 */
#include "shell/Skin.h"
#include "support/TempDir.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace gp {
namespace {

struct Window {
    QWidget window;
    QGroupBox* frame = new QGroupBox(&window);
    QRadioButton* option = new QRadioButton(frame);
    QLabel* label = new QLabel(frame);
    QLineEdit* text = new QLineEdit(frame);
    Window()
    {
        frame->setObjectName("Frame1");
        option->setObjectName("Option1");
        label->setObjectName("Label1");
        text->setObjectName("Text1");
    }
    QColor Back(const QWidget* w) const { return w->palette().color(QPalette::Window); }
};

TEST(Skin, AbsentOrUnreadableSkinChangesNothing)
{
    test::TempDir app;
    Window w;
    const QColor before = w.Back(w.option);
    EXPECT_FALSE(ApplySkin(w.window, app.path()));
    app.mkdir("x/o.cjs");  // a folder where the file should be
    EXPECT_FALSE(ApplySkin(w.window, app.path()));
    EXPECT_EQ(w.Back(w.option), before);
    EXPECT_FALSE(w.option->autoFillBackground());
    EXPECT_TRUE(w.window.styleSheet().isEmpty());
}

TEST(Skin, PresentSkinColoursThenAppliesTheStyleSheet)
{
    test::TempDir app;
    app.write("x/o.cjs", "QGroupBox { font-weight: bold; }");
    Window w;
    // The face colour is read before ApplySkin, so the expected colour is the palette as it stood
    // before the skin.
    const QColor face = w.window.palette().color(QPalette::Button);
    EXPECT_TRUE(ApplySkin(w.window, app.path()));
    EXPECT_EQ(w.window.styleSheet(), "QGroupBox { font-weight: bold; }");
    EXPECT_EQ(w.Back(&w.window), face);
    EXPECT_EQ(w.Back(w.frame), face);
    EXPECT_EQ(w.Back(w.option), face);
    EXPECT_EQ(w.option->palette().color(w.option->backgroundRole()), face);
    EXPECT_FALSE(w.text->autoFillBackground());  // other kinds are left alone
    EXPECT_EQ(SkinPath(test::Native("/opt/gp")), test::Native("/opt/gp/x/o.cjs"));
}

}  // namespace
}  // namespace gp
