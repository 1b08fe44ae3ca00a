#include "shell/AccessibleNames.h"

#include "conversion/DescribedOptions.h"
#include "filelist/FileListModel.h"
#include "filelist/ListView.h"
#include "shell/Form1.h"
#include "shell/OptionsPanel.h"
#include "shell/TabControl.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace gp {

namespace {

// A caption as a screen reader should say it: an access key's ampersand is
// not read ("&&" stands for one that is shown).
QString Spoken(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// A label's caption as a name: without the colon that ends it (a full-width
// one in Chinese and Japanese, after a blank in French).
QString WithoutColon(const QString& caption)
{
    return caption.endsWith(u':') || caption.endsWith(u'\uFF1A') ? caption.chopped(1).trimmed() : caption;
}

}  // namespace

void NameControls(Form1& form)
{
    OptionsPanel& options = *form.Options();
    // Without a name of its own a text box inside a frame is read by the
    // frame's title: the delay box would be "Many To One vs. One To One".
    options.Label1()->setBuddy(options.Text1());
    options.Text1()->setAccessibleName(Spoken(options.Label1()->text()));
    options.Text3()->setAccessibleName(Spoken(options.Label4()->text()));
    options.Text2()->setAccessibleName(Spoken(options.Frame2()->title()));
    // Its caption "..." says nothing when read aloud.
    options.PushButton2()->setAccessibleName(
        QCoreApplication::translate("AccessibleNames", "Browse for the output folder"));
    options.PushButton2()->setAccessibleDescription(Spoken(options.Frame2()->title()));
    // Screen readers read a combo box as its choice and find what it
    // chooses through its label (the buddy); its list of choices needs a
    // name of its own: the label's, without the colon that ends a caption.
    for (const OptionDescription* option : DescribedOptions()) {
        QWidget* control = options.ControlOf(*option);
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->view()->setAccessibleName(WithoutColon(Spoken(options.LabelOf(*option)->text())));
        else if (control)
            control->setAccessibleName(Spoken(CaptionOf(*option)));
    }

    form.ListView1()->setAccessibleName(FileListCaption());
    form.ProgressBar1()->setAccessibleName(QCoreApplication::translate("AccessibleNames", "Conversion progress"));

    TabControl& tabs = *form.TabControl1();
    for (int i = 0; i < tabs.count(); ++i)
        tabs.widget(i)->setAccessibleName(Spoken(tabs.tabText(i)));
    //: The name screen readers give the tab control: its two tabs, "GIF Files" and "Conversion Options".
    tabs.setAccessibleName(QCoreApplication::translate("AccessibleNames", "%1 and %2")
                               .arg(Spoken(tabs.tabText(0)), Spoken(tabs.tabText(1))));

    QCheckBox& hide = *form.SplashWindow().Check1;
    hide.setAccessibleName(Spoken(hide.text()));
}

void NameToolbar(QToolBar& toolbar)
{
    // Qt's name for the button that shows the buttons a narrow window cuts off.
    if (auto* more = toolbar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QCoreApplication::translate("AccessibleNames", "More toolbar buttons"));
}

}  // namespace gp
