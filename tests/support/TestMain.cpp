// One main for every test program of the desktop program, with settings and
// desktop folders pointed into a throw-away folder so no test can touch the
// real user's files. Logic tests run on a QCoreApplication: no widgets and no
// display plugin. Widget tests (GP_UI_TEST) run a QApplication on Qt's
// offscreen platform (on Windows with the font folder GP_TEST_FONT_DIR).
#ifdef GP_UI_TEST
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include "platform/Translations.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
#ifdef GP_UI_TEST
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef GP_TEST_FONT_DIR
    // The offscreen platform on Windows reads its fonts from one folder.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", GP_TEST_FONT_DIR);
#endif
#endif
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());  // private (0700), as Qt wants it
    TestApplication app(argc, argv);
    // The program's English: its plural forms ("1 file", "2 files") are a
    // translation of their own. Tests that need another language use theirs.
    gp::Translations english(QStringLiteral(GP_TRANSLATIONS_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
