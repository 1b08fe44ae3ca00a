/*
 * Checks that ProbeFolder sorts a path into Writable, Missing or Unusable, giving the system's
 * reason text for Unusable, and that MakeFolder creates every missing level, returning an empty
 * string on success or the reason otherwise.
 */
#include "platform/OutputFolder.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace gp {
namespace {

using Kind = FolderState::Kind;

TEST(OutputFolder, ProbeTellsMissingFromUnusableAndLeavesNothingBehind)
{
    test::TempDir dir;
    const QString file = dir.write("plain file");
    EXPECT_EQ(ProbeFolder(dir.path()).kind, Kind::Writable);
    EXPECT_EQ(ProbeFolder(dir.file("missing")).kind, Kind::Missing);
    // A path whose parent is missing as well still counts as Missing, not Unusable.
    EXPECT_EQ(ProbeFolder(dir.file("missing/deeper")).kind, Kind::Missing);
    const FolderState notAFolder = ProbeFolder(file);
    EXPECT_EQ(notAFolder.kind, Kind::Unusable);
    EXPECT_EQ(notAFolder.reason, "Not a directory");
    // A path below a plain file is Unusable for the same reason.
    EXPECT_EQ(ProbeFolder(file + "/under").reason, "Not a directory");
    // Probing for writability must leave no test file behind: only the plain file is listed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"plain file"});

#ifndef _WIN32  // a read-only attribute does not lock a folder on Windows (an ACL would)
    if (::geteuid() != 0) {  // root writes anywhere the mount allows
        const QString locked = dir.mkdir("locked");
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(ProbeFolder(locked).reason, "Permission denied");
        // Write permission is given back so the temporary folder can be removed afterwards.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
#endif
}

TEST(OutputFolder, MakeCreatesEveryMissingParentOrSaysWhyNot)
{
    test::TempDir dir;
    // The trailing separator is accepted and all three levels are created.
    EXPECT_EQ(MakeFolder(dir.file("a/b c/ü/")), "");
    EXPECT_EQ(ProbeFolder(dir.file("a/b c/ü")).kind, Kind::Writable);
    EXPECT_EQ(MakeFolder(dir.file("a")), "");  // there already
    const QString file = dir.write("f");
    EXPECT_EQ(MakeFolder(file), "Not a directory");
    EXPECT_EQ(MakeFolder(file + "/sub"), "Not a directory");
    // An empty path fails with a reason instead of succeeding.
    EXPECT_EQ(MakeFolder(""), "Invalid argument");
}

}  // namespace
}  // namespace gp
