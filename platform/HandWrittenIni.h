#pragma once
// Reading settings files that a person edited by hand. The settings reader
// splits an unquoted value at its commas and drops the blanks around them
// ("Text2=/tmp/Fotos, Urlaub/" becomes two texts), and it flags a file
// that starts with a UTF-8 byte-order mark as damaged. These helpers look
// at the file's own bytes to undo both.

#include <QByteArray>
#include <QString>

#include <optional>

namespace gp {

// The text after "=" on the line holding `key` in `section` (the section
// name matched whatever its letter case), blanks around it trimmed. Only
// for values without quotes or backslashes, whose text is exactly what the
// line says; nothing for the others and for a key the file does not hold.
std::optional<QString> PlainIniValue(const QByteArray& fileText, const QString& section, const QString& key);

// True when the file's text starts with a UTF-8 byte-order mark and reads
// without a format error once the mark is left out.
bool OnlyFlawIsByteOrderMark(const QByteArray& fileText);

}  // namespace gp
