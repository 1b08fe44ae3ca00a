#pragma once
// A Form1 on the offscreen platform with a temporary settings file and
// application folder, fake dialogs and desktop, and a record of start-up
// events (home-page draw, splash wait, end of program).

#include "shell/Form1.h"
#include "shell/SettingsStore.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>

#include <memory>

namespace gp::test {

struct Harness {
    TempDir app;
    TempDir config;
    std::unique_ptr<SettingsStore> store;
    FakeDialogs dialogs;
    FakeDesktop desktop;
    QStringList events;  // what happened, in order
    QStringList notifications;  // "SUMMARY|BODY"
    double draw = 0.5;
    std::unique_ptr<Form1> form;

    explicit Harness(const QByteArray& settings = {})
    {
        if (!settings.isEmpty())
            config.write("Tarnwick.conf", "[Glimmerpress]\n" + settings);
        store = std::make_unique<SettingsStore>(config.file("Tarnwick.conf"));
    }
    Form1& Load()
    {
        Form1Environment env{app.path(), *store, dialogs, desktop};
        env.random = [this] { events << "draw"; return draw; };
        env.splashWait = [this](double) { events << "splash"; };
        env.endProgram = [this] { events << "end"; };
        env.notify = [this](const QString& summary, const QString& body) { notifications << summary + u'|' + body; };
        form = std::make_unique<Form1>(env);
        form->Form_Load();
        return *form;
    }
    QString Stored(const char* key) const
    {
        return QSettings(config.file("Tarnwick.conf"), QSettings::IniFormat).value(QStringLiteral("Glimmerpress/") + key).toString();
    }
    // The skin the program ships, in this application folder.
    void UseShippedSkin() const
    {
        QDir().mkpath(app.file("x"));
        QFile::copy(QStringLiteral(GP_SHIPPED_SKIN), app.file("x/o.cjs"));
    }
    void WriteSplashPicture() const
    {
        QDir().mkpath(app.file("Splash"));
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.save(app.file("Splash/s.png"), "PNG");
    }
};

}  // namespace gp::test
