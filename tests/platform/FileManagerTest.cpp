#include "platform/FileManager.h"
#include "platform/QtDialogs.h"
#include "support/PrivateBus.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace gp {
namespace {

TEST(FileManager, SelectsTheFileWhereAFileManagerAnswersElseOpensItsFolder)
{
    if (!test::PrivateBus::Available())
        GTEST_SKIP() << "dbus-daemon is not installed";
    test::PrivateBus bus;
    ASSERT_FALSE(bus.Address().isEmpty());
    test::TempDir dir;
    const QString movie = dir.write("out ü/output.swf");
    QStringList opened;
    const FolderOpener open = [&opened](const QString& folder) {
        opened << folder;
        return true;
    };

    // No file manager on the bus: the folder, once the bus has said so.
    ShowInFileManager(movie, open, bus.Address());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 10000));
    EXPECT_EQ(opened, QStringList{dir.file("out ü")});

    // A folder, and a file that is gone (in a folder that is gone too): a
    // folder that is there, without asking the bus.
    opened.clear();
    ShowInFileManager(dir.file("out ü"), open, bus.Address());
    ShowInFileManager(dir.file("gone/output.swf"), open, bus.Address());
    EXPECT_EQ(opened, (QStringList{dir.file("out ü"), dir.path()}));

    ASSERT_TRUE(bus.StartServices());
    opened.clear();
    ShowInFileManager(movie, open, bus.Address());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bus.Calls().isEmpty(); }, 10000));
    EXPECT_EQ(bus.Calls(), "ShowItems|" + QUrl::fromLocalFile(movie).toString(QUrl::FullyEncoded) + "|\n");
    QTest::qWait(50);  // the answer arrives and asks for nothing more
    EXPECT_TRUE(opened.isEmpty());
}

// The link of a real result message reaches the file manager on the
// session bus, here the test's own.
TEST(FileManager, TheResultMessagesLinkShowsTheMovie)
{
    if (!test::PrivateBus::Available())
        GTEST_SKIP() << "dbus-daemon is not installed";
    test::PrivateBus bus;
    ASSERT_TRUE(bus.StartServices());
    const test::ScopedEnv session("DBUS_SESSION_BUS_ADDRESS", bus.Address().toUtf8());
    test::TempDir dir;
    const QString movie = dir.write("output.swf");

    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        shown = label->text();
        emit label->linkActivated(QUrl::fromLocalFile(movie).toString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !bus.Calls().isEmpty(); }, 10000));
        box->accept();
    });
    QtDialogs().ShowMessageWithLink("Done.\n\nSWF file created: " + movie, movie, movie);
    EXPECT_TRUE(shown.contains(QStringLiteral("<a href=")));
    EXPECT_EQ(bus.Calls(), "ShowItems|" + QUrl::fromLocalFile(movie).toString(QUrl::FullyEncoded) + "|\n");
}

}  // namespace
}  // namespace gp
