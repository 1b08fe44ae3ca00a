#pragma once
// Small stateless path helpers shared by start-up, the splash screen, the
// intake paths and the conversion run.

#include <QPointF>
#include <QSizeF>
#include <QString>

namespace gp {

inline constexpr int kDesktopFolderId = 0;

// The folder for a special-folder id as a clean path; empty text when the
// id is unknown or the lookup fails. Only the desktop (id 0) is known.
QString GetSpecialFolder(int folderId);

// The desktop folder followed by a separator; the home folder followed by a
// separator when there is no desktop folder, so start-up always has a
// usable default output folder.
QString GetDesktopFolder();

// Everything after the last separator (the whole text without one).
QString GetFileName(const QString& path);

// Everything before the last "." of the whole text. Throws
// InvalidArgumentError for text without a dot.
QString StripExtension(const QString& text);

// Repairs a root folder joined with one more separator: on Windows every
// ":\\" becomes ":\", on POSIX a leading "//" becomes "/". A doubled
// separator elsewhere stays.
QString CollapseRootSeparator(const QString& path);

// The path with the platform's own separators.
QString NativeSeparators(const QString& path);

// `path` made absolute from `base` (when relative) and cleaned of "." and
// ".." parts and doubled separators, with the platform's separators.
QString AbsolutePathFrom(const QString& base, const QString& path);

// The folder text with a leading "~" or "~/" standing for the home folder,
// as a shell reads it; any other text unchanged.
QString ExpandHome(const QString& folder);

// Everything before the last separator; the root for a path directly in
// it ("/output.swf"), the current folder "." for a bare name.
QString FolderOf(const QString& path);

// Top-left corner that centres `window` on `screen` (any one unit); a
// window larger than the screen gets negative coordinates.
QPointF CenteredPosition(const QSizeF& screen, const QSizeF& window);

}  // namespace gp
