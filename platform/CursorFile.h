#pragma once
// Pointer images from Windows cursor (.cur) and icon (.ico) files. Qt's ICO
// plugin reads the picture; the hot spot of a .cur file sits in its
// directory entry, which Qt does not expose, so it is read here.

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

namespace gp {

struct CursorImage {
    QImage image;
    QPoint hotSpot;
};

// The first image of the file and its hot spot: from the file for a cursor,
// `iconHotSpot` (or the centre when it is unset) for an icon. Nothing when
// the file cannot be read as either.
std::optional<CursorImage> ReadCursorFile(const QString& path, std::optional<QPoint> iconHotSpot = std::nullopt);

// The same as a ready QCursor.
std::optional<QCursor> LoadCursor(const QString& path, std::optional<QPoint> iconHotSpot = std::nullopt);

}  // namespace gp
