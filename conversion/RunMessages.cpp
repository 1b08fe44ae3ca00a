#include "conversion/RunMessages.h"

#include "platform/PathUtils.h"

#include <QStringList>

namespace gp {

namespace {

constexpr int kListedFailures = 10;

// "Try 'gif2swf --help' for more information.": advice for a person at a
// terminal, about options the program chose, not the user.
bool IsUsageHint(const QString& line)
{
    return line.startsWith(QStringLiteral("Try '")) && line.contains(QStringLiteral("--help"));
}

// "gif2swf: /a/z.gif: not a GIF file" becomes "not a GIF file" when
// /a/z.gif is `input`, which the message names already.
QString WithoutInputPrefix(const QString& line, const QString& input)
{
    if (input.isEmpty())
        return line;
    const QString marker = QStringLiteral(": ") + input + QStringLiteral(": ");
    const qsizetype at = line.indexOf(marker);
    // The part before it is the converter's name: one word, no folder.
    if (at <= 0 || line.left(at).contains(u' ') || line.left(at).contains(u'/'))
        return line;
    const QString reason = line.mid(at + marker.size()).trimmed();
    return reason.isEmpty() ? line : reason;
}

}  // namespace

QString NoFilesMessage() { return QStringLiteral("No files added."); }

QString ManyToOneDoneMessage(const QString& outputPath)
{
    return QStringLiteral("Done.\n\nSWF file created: ") + outputPath;
}

QString OneToOneDoneMessage(const QString& outputFolderText)
{
    return QStringLiteral("Done.\n\nOutput SWF files are located in ") + outputFolderText;
}

QString ManyToOneFailedMessage(const QString& reason)
{
    const QString failed = QStringLiteral("Conversion failed.");
    return reason.isEmpty() ? failed : failed + QStringLiteral("\n\n") + reason;
}

QString OneToOneFailedMessage(const QList<FailedEntry>& failed, int attempted)
{
    QString text = QStringLiteral("Conversion failed.");
    if (failed.isEmpty())
        return text;
    text += QStringLiteral("\n\n%1 of %2 files could not be converted:").arg(failed.size()).arg(attempted);
    for (qsizetype i = 0; i < failed.size() && i < kListedFailures; ++i) {
        text += u'\n' + failed[i].path;
        if (!failed[i].reason.isEmpty())
            text += QStringLiteral(" (") + failed[i].reason + u')';
    }
    if (failed.size() > kListedFailures)
        text += QStringLiteral("\nand %1 more").arg(failed.size() - kListedFailures);
    return text;
}

QString FailureReason(const RunResult& result, const QString& program, int maxLines, const QString& input)
{
    QStringList lines;
    for (const QString& line : result.errorOutput.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !IsUsageHint(trimmed) && lines.size() < maxLines)
            lines << WithoutInputPrefix(trimmed, input);
    }
    if (!lines.isEmpty())
        return lines.join(u'\n');
    if (program.isEmpty())
        return {};
    if (!result.started) {
        const QString failed = QStringLiteral("Could not start ") + program;
        return result.startError.isEmpty() ? failed : failed + QStringLiteral(": ") + result.startError;
    }
    if (result.crashed)
        return GetFileName(program) + QStringLiteral(" crashed");
    return {};
}

}  // namespace gp
