/*
 * Builds small icon and cursor files in memory, writes them into a temporary folder and checks
 * what ReadCursorFile gives back: the image, its colours and a hot spot. A cursor's hot spot comes
 * from its directory entry; an icon's is a given point kept inside the image, or else the centre.
 * Files that are missing, empty, of another kind or cut short give nothing.
 */
#include "platform/CursorFile.h"
#include "support/TempDir.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace gp {
namespace {

// Little-endian writers, as the file format stores its numbers; Put32 writes the low half first.
void Put16(QByteArray& b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); }
void Put32(QByteArray& b, quint32 v) { Put16(b, quint16(v & 0xffff)); Put16(b, quint16(v >> 16)); }

// A 4x4 32-bit icon or cursor file; `a`/`b` are the entry's two 16-bit
// fields: planes and bit count for an icon, the hot spot for a cursor.
QByteArray IconFile(quint16 type, quint16 a, quint16 b)
{
    const int w = 4, h = 4;
    QByteArray dib;
    // The height is doubled because an icon bitmap counts the colour rows and the AND-mask rows
    // together.
    Put32(dib, 40); Put32(dib, w); Put32(dib, h * 2); Put16(dib, 1); Put16(dib, 32);
    Put32(dib, 0); Put32(dib, 0); Put32(dib, 0); Put32(dib, 0); Put32(dib, 0); Put32(dib, 0);
    for (int i = 0; i < w * h; ++i)
        Put32(dib, 0xff336699);        // BGRA, opaque
    // The mask has 1 bit per pixel, so a 4-pixel row is 4 bits, padded to 4 bytes; 4 rows give 16
    // bytes.
    dib.append(QByteArray(h * 4, 0));  // AND mask rows, padded to 4 bytes
    QByteArray file;
    Put16(file, 0); Put16(file, type); Put16(file, 1);
    file.append(char(w)).append(char(h)).append(char(0)).append(char(0));
    // The image starts at byte 22: the 6-byte header plus one 16-byte directory entry.
    Put16(file, a); Put16(file, b); Put32(file, quint32(dib.size())); Put32(file, 22);
    return file + dib;
}

TEST(CursorFile, CursorHotSpotComesFromTheFile)
{
    test::TempDir dir;
    // Type 2 is a cursor, so 1 and 3 are read as the hot spot.
    const auto cur = ReadCursorFile(dir.write("HAND-M.CUR", IconFile(2, 1, 3)));
    ASSERT_TRUE(cur);
    EXPECT_EQ(cur->image.size(), QSize(4, 4));
    EXPECT_EQ(cur->hotSpot, QPoint(1, 3));
    // Put32(0xff336699) stores bytes 99 66 33 ff, which read as blue, green, red and alpha give
    // red 0x33, green 0x66 and blue 0x99.
    EXPECT_EQ(QColor(cur->image.pixel(0, 0)), QColor(0x33, 0x66, 0x99));
    EXPECT_TRUE(LoadCursor(dir.file("HAND-M.CUR")));
}

TEST(CursorFile, IconHotSpotIsGivenOrTheCentre)
{
    test::TempDir dir;
    const QString ico = dir.write("drag.ico", IconFile(1, 1, 32));
    // With no point given, the hot spot of a 4x4 icon is (4/2, 4/2).
    EXPECT_EQ(ReadCursorFile(ico)->hotSpot, QPoint(2, 2));
    EXPECT_EQ(ReadCursorFile(ico, QPoint(0, 1))->hotSpot, QPoint(0, 1));
    // x is clamped to width - 1 = 3, and y to 0.
    EXPECT_EQ(ReadCursorFile(ico, QPoint(40, -3))->hotSpot, QPoint(3, 0));  // kept inside the image
}

TEST(CursorFile, UnreadableFilesGiveNothing)
{
    test::TempDir dir;
    EXPECT_FALSE(ReadCursorFile(dir.file("missing.cur")));
    EXPECT_FALSE(ReadCursorFile(dir.write("empty.cur")));
    EXPECT_FALSE(ReadCursorFile(dir.write("text.cur", "not a cursor file at all, just text")));
    QByteArray truncated = IconFile(2, 0, 0);
    // Thirty bytes keep the 22-byte header and only 8 bytes of an image whose size field promises
    // much more.
    truncated.truncate(30);
    EXPECT_FALSE(ReadCursorFile(dir.write("short.cur", truncated)));
}

}  // namespace
}  // namespace gp
