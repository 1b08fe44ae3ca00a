/*
 * Checks toolbar, menu and dialog fonts, dialog backgrounds and button icons, and message-box
 * text, each with and without the shipped skin. Each test loops over an unskinned pass and a
 * skinned pass, building a fresh ShownForm so that every pass has its own loaded window and its
 * own QtDialogs owned by that window. Dialog checks go through WhileOpen, which finds the modal
 * dialog from a timer while the blocking call runs, hands it to a check, then rejects it so the
 * call returns. UseDialogLookOverAThemeWithIcons installs, once per process, a style that asks for
 * button icons, so the captions-only assertions test the program's own dialog look against that
 * style.
 */
#include "platform/DialogLook.h"
#include "platform/QtDialogs.h"
#include "Form1Harness.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace gp {
namespace {

using test::Harness;

// A desktop theme that puts tick and cross icons on dialog buttons, as the
// generic Linux theme does.
class IconsOnDialogButtons : public QProxyStyle {
public:
    IconsOnDialogButtons() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Forces button icons on, so a button that still shows no icon shows that the program's
        // dialog look removed it.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void UseDialogLookOverAThemeWithIcons()
{
    // The function-local static runs the lambda once per process, so repeated calls add no second
    // style and do not apply the dialog look again; the icon style is set before UseOwnDialogLook
    // runs.
    static const bool done = [] {
        QApplication::setStyle(new IconsOnDialogButtons);
        UseOwnDialogLook(*qApp);
        return true;
    }();
    (void)done;
}

// Runs `open`, which shows a modal dialog and waits, and hands the dialog to
// `inspect` while it is up; then closes it.
void WhileOpen(const std::function<void()>& open, const std::function<void(QDialog&)>& inspect)
{
    bool seen = false;
    QTimer poll;
    // The timer keeps firing inside the modal dialog's own event loop, which is what lets the
    // inspection run while open() is still blocked.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A modal widget can be active before it is shown, so an invisible one is skipped until a
        // later tick.
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        QTest::qWait(20);  // laid out and painted
        seen = true;
        inspect(*dialog);
        // Rejecting ends the dialog's event loop so open() returns; without it the test would
        // never get past open().
        dialog->reject();
    });
    poll.start(10);
    open();
    EXPECT_TRUE(seen);
}

// The real window, shown, with or without the skin the program ships, and
// the real dialogs owned by it.
struct ShownForm {
    Harness h;
    Form1* form = nullptr;
    QtDialogs dialogs;
    explicit ShownForm(bool skinned)
    {
        if (skinned)
            h.UseShippedSkin();
        form = &h.Load();
        form->show();
        dialogs.SetOwner(form);
        // Gives the shown window time to lay out and paint before a test reads fonts or grabs
        // pixels.
        QTest::qWait(20);
    }
};

QList<QAbstractButton*> DialogButtons(const QDialog& dialog)
{
    QList<QAbstractButton*> buttons;
    for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        buttons += box->buttons();
    return buttons;
}

// Whether wrapping `label` at its width breaks a line inside `part`.
bool BreaksInside(const QLabel& label, const QString& part)
{
    const QString text = label.text();
    // A part not found in the text counts as broken, so the caller's EXPECT_FALSE fails rather
    // than passing vacuously.
    const qsizetype start = text.indexOf(part);
    if (start < 0)
        return true;
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    bool broken = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        const qsizetype end = line.textStart() + line.textLength();
        // A line breaks inside the part when it starts at or before the part and ends after the
        // part's first character but before its end; with the part at 10..40, a line covering
        // 0..25 counts, while a line ending at exactly 10 or 40 does not.
        broken = broken || (line.textStart() <= start && end > start && end < start + part.size());
    }
    layout.endLayout();
    return broken;
}

TEST(SkinLook, ToolbarCaptionsAreCalibri11WithAndWithoutTheSkin)
{
    for (const bool skinned : {false, true}) {
        const ShownForm shown(skinned);
        const Form1& form = *shown.form;
        ASSERT_EQ(form.styleSheet().isEmpty(), !skinned);
        const auto* toolbar = form.findChild<QToolBar*>("Standard");
        ASSERT_EQ(toolbar->actions().size(), 5);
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

TEST(SkinLook, DialogsFollowTheSkinWithCaptionOnlyButtons)
{
    UseDialogLookOverAThemeWithIcons();
    for (const bool skinned : {false, true}) {
        ShownForm shown(skinned);
        QtDialogs& dialogs = shown.dialogs;
        // Skinned dialogs must show the skin's background colour; unskinned ones must show the
        // window palette's Window colour.
        const QColor background = skinned ? QColor("#eef0f7") : shown.form->palette().color(QPalette::Window);
        const auto check = [&](QDialog& dialog) {
            const QString kind = dialog.metaObject()->className();
            EXPECT_EQ(dialog.grab().toImage().pixelColor(3, 3), background) << kind.toStdString() << skinned;
            ASSERT_FALSE(DialogButtons(dialog).isEmpty()) << kind.toStdString();
            if (skinned) {
                EXPECT_EQ(DialogButtons(dialog).first()->font().family(), "Calibri") << kind.toStdString();
            }
            // No button may carry an icon, even though the installed style asks for them.
            for (const QAbstractButton* button : DialogButtons(dialog))
                EXPECT_TRUE(button->icon().isNull()) << kind.toStdString() << " " << button->text().toStdString();
        };
        WhileOpen([&] { dialogs.ShowMessage("Done.", "Glimmerpress", MessageIcon::None); }, check);
        WhileOpen([&] { dialogs.AskYesNo("Add the sample files?", "Glimmerpress"); }, check);
        WhileOpen([&] { dialogs.InputBox("Extension:", "Glimmerpress", "*.gif"); }, check);
        WhileOpen([&] { dialogs.OpenFiles("Add File(s)", "GIF Files (*.gif)"); }, [&](QDialog& dialog) {
            EXPECT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);  // drawn by Qt, so the skin reaches it
            check(dialog);
        });
    }
}

TEST(SkinLook, MessageTextIsSelectableAndTheContactAddressStaysOnOneLine)
{
    const QString address = "https://tarnwick.example/contact/";
    for (const bool skinned : {false, true}) {
        ShownForm shown(skinned);
        QtDialogs& dialogs = shown.dialogs;
        WhileOpen([&] { dialogs.ShowMessage("Questions? Please contact Team Tarnwick at " + address, "Glimmerpress",
                                            MessageIcon::None); },
                  [&](QDialog& dialog) {
                      const auto* label = dialog.findChild<QLabel*>("qt_msgbox_label");
                      ASSERT_NE(label, nullptr);
                      EXPECT_EQ(label->text(), "Questions? Please contact Team Tarnwick at " + address);
                      EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
                      // The label must be at least as wide as the address alone, or no wrapping
                      // could keep the address on one line.
                      EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(address));
                      EXPECT_FALSE(BreaksInside(*label, address)) << "skin " << skinned;
                  });
        WhileOpen([&] { dialogs.AskYesNo("Add the sample files?", "Glimmerpress"); }, [](QDialog& dialog) {
            EXPECT_TRUE(dialog.findChild<QLabel*>("qt_msgbox_label")->textInteractionFlags()
                        & Qt::TextSelectableByMouse);
        });
    }
}

}  // namespace
}  // namespace gp
