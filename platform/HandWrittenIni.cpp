/*
 * Reads hand-edited settings text as it stands. PlainIniValue scans the lines once and tracks
 * whether the current section matches. OnlyFlawIsByteOrderMark writes the text without its mark to
 * a temporary file and lets QSettings parse it.
 */
#include "platform/HandWrittenIni.h"

#include <QSettings>
#include <QTemporaryFile>

namespace gp {

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

QByteArray WithoutByteOrderMark(const QByteArray& text)
{
    return text.startsWith(kByteOrderMark) ? text.mid(kByteOrderMark.size()) : text;
}

}  // namespace

std::optional<QString> PlainIniValue(const QByteArray& fileText, const QString& section, const QString& key)
{
    std::optional<QString> found;
    bool inSection = false;
    for (QByteArray line : WithoutByteOrderMark(fileText).split('\n')) {
        // Chopping a trailing carriage return lets CRLF and LF files read alike.
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            const QString name = QString::fromUtf8(trimmed.mid(1, trimmed.size() - 2));
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Section names match in any case, but keys only exactly.
        if (!inSection || equals < 0 || QString::fromUtf8(line.left(equals).trimmed()) != key)
            continue;
        // "Out = a, b " gives "a, b". A later quoted or backslashed line for the same key clears
        // an earlier plain value, so the result is nothing.
        const QByteArray value = line.mid(equals + 1).trimmed();
        // The last line of a key wins, as in the settings reader.
        if (value.contains('"') || value.contains('\\'))
            found.reset();
        else
            found = QString::fromUtf8(value);
    }
    return found;
}

bool OnlyFlawIsByteOrderMark(const QByteArray& text)
{
    if (!text.startsWith(kByteOrderMark))
        return false;
    QTemporaryFile copy;
    // Writing the mark-less text lets the parse judge only what follows the mark.
    if (!copy.open() || copy.write(WithoutByteOrderMark(text)) < 0 || !copy.flush())
        return false;
    // Declared after the temporary file, the settings object is destroyed first, before the file
    // is removed.
    QSettings settings(copy.fileName(), QSettings::IniFormat);
    settings.allKeys();  // parses every section
    return settings.status() == QSettings::NoError;
}

}  // namespace gp
