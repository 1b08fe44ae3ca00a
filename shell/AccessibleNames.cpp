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
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace gp {

void NameControls(Form1& form)
{
    OptionsPanel& options = *form.Options();
    // Without a name of its own a text box inside a frame is read by the
    // frame's title: the delay box would be "Many To One vs. One To One".
    options.Label1()->setBuddy(options.Text1());
    options.Text1()->setAccessibleName(options.Label1()->text());
    options.Text2()->setAccessibleName(options.Frame2()->title());
    // Its caption "..." says nothing when read aloud.
    options.PushButton2()->setAccessibleName(QStringLiteral("Browse for the output folder"));
    options.PushButton2()->setAccessibleDescription(options.Frame2()->title());
    // Screen readers read a combo box as its choice and find what it
    // chooses through its label (the buddy); its list of choices needs a
    // name of its own: the label's, without the colon that ends a caption.
    for (const OptionDescription* option : DescribedOptions()) {
        QWidget* control = options.ControlOf(*option);
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->view()->setAccessibleName(options.LabelOf(*option)->text().chopped(1));
        else if (control)
            control->setAccessibleName(CaptionOf(*option));
    }

    form.ListView1()->setAccessibleName(FileListCaption());
    form.ProgressBar1()->setAccessibleName(QStringLiteral("Conversion progress"));

    TabControl& tabs = *form.TabControl1();
    QStringList captions;
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.widget(i)->setAccessibleName(tabs.tabText(i));
        captions << tabs.tabText(i);
    }
    tabs.setAccessibleName(captions.join(QStringLiteral(" and ")));

    QCheckBox& hide = *form.SplashWindow().Check1;
    hide.setAccessibleName(hide.text());
}

void NameToolbar(QToolBar& toolbar)
{
    // Qt's name for the button that shows the buttons a narrow window cuts off.
    if (auto* more = toolbar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More toolbar buttons"));
}

}  // namespace gp
