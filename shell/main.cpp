/*
 * Parses the command line before anything else and, when no window is wanted, prints the prepared
 * output and exits with its code without creating a QApplication. Otherwise it sets up the
 * application, its dialog look and its translations. It then builds the settings store, dialogs
 * and desktop services that Form1 takes, loads and shows the form, and queues any paths from the
 * command line into the file list once the event loop runs.
 */
#include "filelist/StartPaths.h"
#include "platform/AppFolder.h"
#include "platform/AppIdentity.h"
#include "platform/DialogLook.h"
#include "platform/EventPump.h"
#include "platform/FileSystem.h"
#include "platform/PathSeparator.h"
#include "platform/ProgramArguments.h"
#include "platform/QtDesktop.h"
#include "platform/QtDialogs.h"
#include "platform/Translations.h"
#include "shell/CommandLine.h"
#include "shell/Form1.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    const gp::StartRequest request =
        gp::ParseCommandLine(gp::ProgramArguments(argc, argv), QStringLiteral("glimmerpress"), gp::identity::Version());
    if (!request.startWindow) {
        // Both streams are written in the local 8-bit encoding, standard output first.
        std::fputs(request.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(request.standardError.toLocal8Bit().constData(), stderr);
        return request.exitCode;
    }

    // The toolkit is shown no arguments: every one is ours, so a file whose
    // name looks like a toolkit option is still a file.
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimmerpress"));
    QGuiApplication::setDesktopFileName(gp::identity::AppId());
    gp::UseOwnDialogLook(app);
    gp::Translations translations(gp::JoinPath(gp::ApplicationFolder(), QStringLiteral("translations")));
    translations.Use(QLocale::system());

    gp::SettingsStore store;
    gp::QtDialogs dialogs;
    gp::QtDesktop desktop;
    gp::Form1 form({gp::ApplicationFolder(), store, dialogs, desktop});
    // SetOwner comes before Form_Load, so dialogs raised from then on have the form as their
    // owner.
    dialogs.SetOwner(&form);
    form.Form_Load();
    form.show();

    gp::EventPump pump;
    // Read here, before the event loop, and handed to QueueStartPaths along with the paths.
    const QString startFolder = gp::CurrentFolder();
    if (!request.paths.isEmpty())
        QTimer::singleShot(0, &form, [&] { gp::QueueStartPaths(form.List(), request.paths, startFolder, pump); });
    return QApplication::exec();
}
