#include "conversion/OutputNames.h"
#include "support/TempDir.h"

#include <QSet>

#include <gtest/gtest.h>

namespace gp {
namespace {

TEST(OutputNames, NumbersGoBeforeTheExtension)
{
    EXPECT_EQ(NumberedPath(test::Native("/out/back.swf"), 2), test::Native("/out/back-2.swf"));
    EXPECT_EQ(NumberedPath(test::Native("/out/back.SWF"), 3), test::Native("/out/back-3.SWF"));
    EXPECT_EQ(NumberedPath(test::Native("/out/a.b.swf"), 2), test::Native("/out/a.b-2.swf"));
    EXPECT_EQ(NumberedPath(test::Native("/out/.swf"), 2), test::Native("/out/.swf-2"));  // the whole name is ".swf"
}

TEST(OutputNames, ARunNeverGivesOneFileTwiceHoweverItIsSpelled)
{
    QSet<QString> onDisk{"/out/a.swf", "/out/a-2.swf", "/out/b.swf"};
    OutputNames names([&](const QString& path) { return onDisk.contains(path); });
    EXPECT_EQ(names.Take("/out/a.swf", ExistingOutput::Replace).path, "/out/a.swf");
    const auto again = names.Take("/out//a.swf", ExistingOutput::Replace);  // the same file
    EXPECT_EQ(again.path, "/out//a-2.swf");
    EXPECT_TRUE(again.numbered);
    EXPECT_EQ(names.Take("/out/./a.swf", ExistingOutput::Replace).path, "/out/./a-3.swf");

    // Keep both steps over files on disk too; skip gives no name at all.
    EXPECT_EQ(names.Take("/out/b.swf", ExistingOutput::KeepBoth).path, "/out/b-2.swf");
    const auto skipped = names.Take("/out/a.swf", ExistingOutput::Skip);  // a-4 is free: written
    EXPECT_EQ(skipped.path, "/out/a-4.swf");
    onDisk.insert("/out/c.swf");
    const auto skip = names.Take("/out/c.swf", ExistingOutput::Skip);
    EXPECT_TRUE(skip.path.isEmpty());
    EXPECT_EQ(skip.existing, "/out/c.swf");
    // A skipped name is this run's too: the next entry of that name is
    // judged by the next number, as a run that converted both would name it.
    const auto next = names.Take("/out/c.swf", ExistingOutput::Skip);
    EXPECT_EQ(next.path, "/out/c-2.swf");
    EXPECT_TRUE(next.numbered);
}

TEST(OutputNames, WindowsNamesIgnoreCaseAndNeverNameADevice)
{
    OutputNames names([](const QString&) { return false; }, kWindowsFileNames);
    EXPECT_EQ(names.Take("/out/Back.swf", ExistingOutput::Replace).path, "/out/Back.swf");
    const auto second = names.Take("/out/back.swf", ExistingOutput::Replace);  // from back.GIF
    EXPECT_EQ(second.path, "/out/back-2.swf");
    EXPECT_TRUE(second.numbered);
    for (const char* device : {"con.swf", "NUL.swf", "Lpt9.swf", "com1 .swf", "aux.tar.swf", "prn...swf"}) {
        SCOPED_TRACE(device);
        const auto claim = names.Take(test::Native("/out/") + device, ExistingOutput::Replace);
        EXPECT_TRUE(claim.numbered);
        EXPECT_FALSE(IsDeviceName(claim.path.mid(5), kWindowsFileNames)) << claim.path.toStdString();
    }
    for (const char* plain : {"console.swf", "com0.swf", "lpt10.swf", " con.swf", "nul-2.swf"})
        EXPECT_FALSE(IsDeviceName(plain, kWindowsFileNames)) << plain;
    // POSIX names are only names.
    OutputNames posix([](const QString&) { return false; }, FileNameRule{});
    EXPECT_EQ(posix.Take("/out/con.swf", ExistingOutput::Replace).path, "/out/con.swf");
    EXPECT_EQ(posix.Take("/out/CON.swf", ExistingOutput::Replace).path, "/out/CON.swf");
}

}  // namespace
}  // namespace gp
