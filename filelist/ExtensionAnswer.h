#pragma once
// What an answer to Add Folder's extension question asks for.

#include <QString>
#include <QStringList>

namespace gp {

// The file-name wildcards an answer stands for, each "*." followed by one
// extension. A bare extension is taken exactly as typed ("gif" gives
// "*.gif", "*" every file). The forms people type work too: several
// extensions separated by commas or blanks ("gif, png webp"), each with or
// without a leading "." or "*." (".gif", "*.GIF"); letter case never counts.
// An answer of separators only is a bare extension.
QStringList ExtensionPatterns(const QString& answer);

// The message for a walk of `folder` that found nothing for `patterns`:
// "No files ending in .gif were found in FOLDER".
QString NothingFoundMessage(const QStringList& patterns, const QString& folder);

}  // namespace gp
