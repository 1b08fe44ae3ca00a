/*
 * Reads the first picture of a .ico or .cur file through Qt's ICO reader and pairs it with a hot
 * spot. The header bytes are read by hand first to check the file kind, and the file is then
 * rewound so the reader starts from the beginning. A cursor's hot spot comes from its first
 * directory entry, and an icon's from the caller or the image centre. Both are then clamped into
 * the image.
 */
#include "platform/CursorFile.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

namespace gp {

namespace {

quint16 U16(const QByteArray& b, int at)
{
    // Little-endian: bytes 0x20 then 0x01 give 0x0120.
    return static_cast<quint16>(static_cast<quint8>(b[at]) | (static_cast<quint8>(b[at + 1]) << 8));
}

}  // namespace

std::optional<CursorImage> ReadCursorFile(const QString& path, std::optional<QPoint> iconHotSpot)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray header = file.read(6 + 16);  // ICONDIR + first ICONDIRENTRY
    file.seek(0);
    // The reserved word must be 0 and the image count nonzero.
    if (header.size() < 22 || U16(header, 0) != 0 || U16(header, 4) == 0)
        return std::nullopt;
    const quint16 type = U16(header, 2);
    if (type != 1 && type != 2)
        return std::nullopt;

    QImageReader reader(&file, "ico");
    CursorImage cursor;
    cursor.image = reader.read();
    if (cursor.image.isNull())
        return std::nullopt;

    if (type == 2) {
        // Cursor entries keep the hot spot where icons keep planes and bit count.
        cursor.hotSpot = QPoint(U16(header, 6 + 4), U16(header, 6 + 6));
    } else {
        // A 32×32 icon without a given hot spot gets (16, 16).
        cursor.hotSpot = iconHotSpot.value_or(QPoint(cursor.image.width() / 2, cursor.image.height() / 2));
    }
    // A 32×32 image whose stored hot spot is (40, 5) ends at (31, 5).
    cursor.hotSpot.setX(std::clamp(cursor.hotSpot.x(), 0, cursor.image.width() - 1));
    cursor.hotSpot.setY(std::clamp(cursor.hotSpot.y(), 0, cursor.image.height() - 1));
    return cursor;
}

std::optional<QCursor> LoadCursor(const QString& path, std::optional<QPoint> iconHotSpot)
{
    const auto cursor = ReadCursorFile(path, iconHotSpot);
    if (!cursor)
        return std::nullopt;
    return QCursor(QPixmap::fromImage(cursor->image), cursor->hotSpot.x(), cursor->hotSpot.y());
}

}  // namespace gp
