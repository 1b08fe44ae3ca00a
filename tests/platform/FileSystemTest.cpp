#include "platform/FileSystem.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace gp {
namespace {

// FileExists and HasBadCharacters are the same query seen from two callers:
// over every kind of path they agree with CanReadMetadata, one of them negated.
TEST(FileSystem, FileExistsAndHasBadCharactersAreOneQuery)
{
    test::TempDir dir;
    const QString file = dir.write("a b/ü.gif");
    QFile::link(dir.file("gone"), dir.file("dangling"));
    QFile::link(file, dir.file("to-file"));
    const QString paths[] = {file, dir.path(), dir.file("missing.gif"), dir.file("a b/ü.gif/deeper"),
                             dir.file("dangling"), dir.file("to-file"), dir.file("what?.gif"), "",
                             QStringLiteral("a") + QChar(0) + "b"};
    int readable = 0;
    for (const QString& p : paths) {
        EXPECT_EQ(FileExists(p), CanReadMetadata(p)) << p.toStdString();
        EXPECT_EQ(HasBadCharacters(p), !CanReadMetadata(p)) << p.toStdString();
        readable += CanReadMetadata(p) ? 1 : 0;
    }
    EXPECT_EQ(readable, 3);  // the file, the folder and the link to the file
}

}  // namespace
}  // namespace gp
