#include "platform/DialogLook.h"
#include "platform/QtDialogs.h"
#include "Form1Harness.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace gp {
namespace {

using test::Harness;

TEST(SkinLook, ToolbarCaptionsAreCalibri11WithAndWithoutTheSkin)
{
    for (const bool skinned : {false, true}) {
        Harness h;
        if (skinned)
            h.UseShippedSkin();
        Form1& form = h.Load();
        ASSERT_EQ(form.styleSheet().isEmpty(), !skinned);
        form.show();
        QTest::qWait(20);
        const auto* toolbar = form.findChild<QToolBar*>("Standard");
        ASSERT_EQ(toolbar->actions().size(), 4);
        for (QAction* action : toolbar->actions()) {
            const QWidget* button = toolbar->widgetForAction(action);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->font().family(), "Calibri") << action->text().toStdString() << " skin " << skinned;
            EXPECT_EQ(button->font().pointSizeF(), 11.0) << action->text().toStdString() << " skin " << skinned;
        }
        for (const QAction* menu : form.menuBar()->actions()) {
            EXPECT_EQ(menu->menu()->font().family(), "Calibri");
            EXPECT_EQ(menu->menu()->font().pointSizeF(), 11.0);
        }
        EXPECT_EQ(form.menuBar()->font().pointSizeF(), 11.0);
    }
}

}  // namespace
}  // namespace gp
