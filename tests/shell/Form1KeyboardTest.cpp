// The window without a mouse: starting a conversion with F5 or Ctrl+Return,
// reaching the toolbar with Tab and pressing its buttons with keys.
#include "filelist/ListView.h"
#include "shell/OptionsPanel.h"
#include "support/TempDir.h"
#include "shell/TabControl.h"
#include "Form1Harness.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace gp {
namespace {

struct ActiveWindow : test::Harness {
    Form1* form = nullptr;
    ActiveWindow()
    {
        form = &Load();
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
    QToolButton* Button(int id) const { return form->findChild<QToolButton*>(QStringLiteral("ToolButton%1").arg(id)); }
    QString FocusName() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""; }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const test::ShownMessage& m : dialogs.messages)
            texts << m.text;
        return texts;
    }
};

TEST(Form1Keyboard, F5AndCtrlReturnStartAConversionWhereverTheFocusIs)
{
    ActiveWindow w;
    EXPECT_EQ(w.Button(1002)->toolTip(), "Start Converting (F5, Ctrl+Return)");
    EXPECT_EQ(w.Button(1000)->toolTip(), "Add Files");

    w.form->ListView1()->setFocus();
    w.Key(Qt::Key_F5);
    w.form->SelectTab(1);
    w.form->Options()->Text2()->setFocus();
    w.Key(Qt::Key_Return, Qt::ControlModifier);
    // The empty queue's message, once per key: each key started one run.
    EXPECT_EQ(w.Messages(), (QStringList{"No files added.", "No files added."}));
    EXPECT_EQ(w.form->Options()->Text2()->text(), w.Stored("Text2"));  // no key reached the box
}

TEST(Form1Keyboard, TabReachesTheToolbarButtonsInTheirOrderAndKeysPressThem)
{
    ActiveWindow w;
    w.form->List().Append("/a.gif");
    QTabBar* tabBar = w.form->TabControl1()->tabBar();
    tabBar->setFocus(Qt::TabFocusReason);
    w.Key(Qt::Key_Backtab);
    EXPECT_EQ(w.FocusName(), "ToolButton1002");
    w.Button(1000)->setFocus(Qt::TabFocusReason);
    QList<QWidget*> order;
    for (int i = 0; i < 5; ++i) {
        w.Key(Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    EXPECT_EQ(order, (QList<QWidget*>{w.Button(1001), w.Button(1003), w.Button(1002), tabBar, w.form->ListView1()}));

    w.Button(1000)->setFocus(Qt::TabFocusReason);
    w.Key(Qt::Key_Space);
    EXPECT_EQ(w.dialogs.openFilesCalls.size(), 1);
    w.Button(1001)->setFocus(Qt::TabFocusReason);
    w.Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.dialogs.inputPrompts.size(), 1);  // Add Folder asks for the extension first
    w.Button(1003)->setFocus(Qt::TabFocusReason);
    w.Key(Qt::Key_Return);
    EXPECT_EQ(w.form->List().Count(), 0);
    // A click does not take the focus from where the user works.
    w.form->ListView1()->setFocus();
    QTest::mouseClick(w.Button(1003), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w.form->ListView1());
}

TEST(Form1Keyboard, EscapeStopsARunAndStopShowsOnlyWhileOneWorks)
{
    ActiveWindow w;
    test::TempDir out;
    ASSERT_TRUE(w.app.installConverter(GP_FAKE_TOOL));
    w.form->Options()->SetOutputFolderText(out.file(""));
    w.form->Options()->SetMode(ConversionMode::OneToOne);
    for (const char* entry : {"/q/a.gif", "/q/b.gif", "/q/c.gif"})
        w.form->List().Append(entry);
    QAction* stop = w.Button(1004)->defaultAction();
    EXPECT_FALSE(stop->isVisible());
    w.Key(Qt::Key_Escape);  // no run: nothing to stop, nothing shown
    EXPECT_TRUE(w.Messages().isEmpty());

    // The converters wait for ever; Escape, pressed while they do, ends them.
    qputenv("FAKE_TOOL_WAIT_FOR", w.app.file("never").toLocal8Bit());
    bool shownDuringRun = false;
    QObject::connect(stop, &QAction::visibleChanged, w.form, [&] {
        if (!stop->isVisible())
            return;
        shownDuringRun = true;
        // Once the first converter runs: the run waits in its event loop.
        QTimer::singleShot(0, w.form, [&] { QTest::keyClick(w.form, Qt::Key_Escape); });
    });
    w.Key(Qt::Key_F5);
    qunsetenv("FAKE_TOOL_WAIT_FOR");
    EXPECT_TRUE(shownDuringRun);
    EXPECT_EQ(w.Messages(), QStringList{"Stopped.\n\n0 of 3 files were converted before the stop."});
    EXPECT_FALSE(stop->isVisible());
    EXPECT_EQ(w.form->List().Count(), 3);
}

}  // namespace
}  // namespace gp
