#include "platform/AppFolder.h"
#include "platform/Desktop.h"
#include "platform/DialogLook.h"
#include "platform/QtDialogs.h"
#include "shell/Form1.h"
#include "shell/SettingsStore.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimmerpress"));
    gp::UseOwnDialogLook(app);

    gp::SettingsStore store;
    gp::QtDialogs dialogs;
    gp::QtDesktop desktop;
    gp::Form1 form({gp::ApplicationFolder(), store, dialogs, desktop});
    dialogs.SetOwner(&form);
    form.Form_Load();
    form.show();
    return QApplication::exec();
}
