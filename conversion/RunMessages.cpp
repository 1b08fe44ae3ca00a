#include "conversion/RunMessages.h"

#include "platform/PathSeparator.h"
#include "platform/PathUtils.h"

#include <QStringList>

#include <optional>

namespace gp {

namespace {

// The most entries one list of a message names; a run of hundreds of files
// must still give a message that fits the screen.
constexpr int kListedEntries = 10;

// "Try 'gif2swf --help' for more information.": advice for a person at a
// terminal, about options the program chose, not the user.
bool IsUsageHint(const QString& line)
{
    return line.startsWith(QStringLiteral("Try '")) && line.contains(QStringLiteral("--help"));
}

// The text after the converter's "gif2swf: " (one word, no folder), or
// nothing when the line does not start so.
std::optional<QString> AfterProgramName(const QString& line)
{
    const qsizetype at = line.indexOf(QStringLiteral(": "));
    if (at <= 0 || line.left(at).contains(u' ') || line.left(at).contains(Separator()))
        return std::nullopt;
    return line.mid(at + 2);
}

// "gif2swf: /a/z.gif: not a GIF file" becomes "not a GIF file" when
// /a/z.gif is `input`, which the message names already.
QString WithoutInputPrefix(const QString& line, const QString& input)
{
    const auto rest = AfterProgramName(line);
    const QString marker = input + QStringLiteral(": ");
    if (input.isEmpty() || !rest || !rest->startsWith(marker))
        return line;
    const QString reason = rest->mid(marker.size()).trimmed();
    return reason.isEmpty() ? line : reason;
}

// "gif2swf: INPUT: REASON" as the input and its reason, for INPUT among
// `inputs`. The input may itself hold ": "; the converter's name never does.
std::optional<EntryNote> NamedInput(const QString& line, const QSet<QString>& inputs)
{
    const auto rest = AfterProgramName(line.trimmed());
    if (!rest)
        return std::nullopt;
    // The longest queued name wins: "/q/b: c.gif" over "/q/b".
    for (qsizetype at = rest->lastIndexOf(QStringLiteral(": ")); at > 0;
         at = rest->lastIndexOf(QStringLiteral(": "), at - 1))
        if (inputs.contains(rest->left(at)))
            return EntryNote{rest->left(at), rest->mid(at + 2).trimmed()};
    return std::nullopt;
}

// A blank line, `header` and the first entries as "PATH (NOTE)".
void AppendList(QString& text, const QString& header, const QList<EntryNote>& entries)
{
    if (entries.isEmpty())
        return;
    text += QStringLiteral("\n\n") + header;
    for (qsizetype i = 0; i < entries.size() && i < kListedEntries; ++i) {
        text += u'\n' + entries[i].path;
        if (!entries[i].note.isEmpty())
            text += QStringLiteral(" (") + entries[i].note + u')';
    }
    if (entries.size() > kListedEntries)
        text += QStringLiteral("\nand %1 more").arg(entries.size() - kListedEntries);
}

QString Files(qsizetype n) { return n == 1 ? QStringLiteral("1 file was") : QStringLiteral("%1 files were").arg(n); }

void AppendNamingLists(QString& text, const RunOutcome& outcome)
{
    AppendList(text, Files(outcome.renamed.size()) + QStringLiteral(" saved under a new name, since theirs was taken:"),
               outcome.renamed);
    AppendList(text, Files(outcome.skipped.size()) + QStringLiteral(" skipped, since their output exists:"),
               outcome.skipped);
}

}  // namespace

QString NoFilesMessage() { return QStringLiteral("No files added."); }

QString SummaryLine(const QString& output)
{
    constexpr qsizetype kLongestLine = 200;
    return output.section(u'\n', 0, 0).trimmed().left(kLongestLine);
}

QString ManyToOneDoneMessage(const QString& outputPath, const RunOutcome& outcome)
{
    QString text = QStringLiteral("Done.\n\nSWF file created: ") + outputPath;
    if (!outcome.summary.isEmpty())
        text += u'\n' + outcome.summary;
    AppendList(text, QStringLiteral("%1 of %2 files could not be read and were left out:")
                         .arg(outcome.leftOut.size()).arg(outcome.attempted), outcome.leftOut);
    if (!outcome.keptOutput.isEmpty())
        text += QStringLiteral("\n\n") + outcome.keptOutput + QStringLiteral(" was there already and is kept.");
    return text;
}

QString OneToOneDoneMessage(const QString& outputFolderText, const RunOutcome& outcome)
{
    QString text = QStringLiteral("Done.\n\nOutput SWF files are located in ") + outputFolderText;
    AppendNamingLists(text, outcome);
    return text;
}

QString ManyToOneFailedMessage(const QString& reason, const RunOutcome& outcome)
{
    QString text = QStringLiteral("Conversion failed.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    AppendList(text, QStringLiteral("%1 of %2 files could not be read:").arg(outcome.leftOut.size()).arg(outcome.attempted),
               outcome.leftOut);
    return text;
}

QString OneToOneFailedMessage(const RunOutcome& outcome, const QString& reason)
{
    QString text = QStringLiteral("Conversion failed.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    AppendList(text, QStringLiteral("%1 of %2 files could not be converted:").arg(outcome.failed.size()).arg(outcome.attempted),
               outcome.failed);
    AppendNamingLists(text, outcome);
    return text;
}

QString StoppedMessage(const RunOutcome& outcome, int converted, int total)
{
    QString text = QStringLiteral("Stopped.\n\n%1 of %2 files were converted before the stop.").arg(converted).arg(total);
    AppendList(text, QStringLiteral("%1 files could not be converted:").arg(outcome.failed.size()), outcome.failed);
    AppendNamingLists(text, outcome);
    return text;
}

QString ManyToOneSkippedMessage(const QString& outputPath)
{
    return QStringLiteral("Nothing converted.\n\n") + outputPath
           + QStringLiteral(" exists already, and existing output files are to be skipped.");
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

QList<EntryNote> NamedInputs(const QString& errorOutput, const QSet<QString>& inputs)
{
    QList<EntryNote> named;
    for (const QString& line : errorOutput.split(u'\n'))
        if (const auto entry = NamedInput(line, inputs); entry && !entry->note.startsWith(QStringLiteral("warning:")))
            named.append(*entry);
    return named;
}

QString OtherLines(const QString& errorOutput, const QSet<QString>& inputs)
{
    QStringList other;
    for (const QString& line : errorOutput.split(u'\n'))
        if (!NamedInput(line, inputs))
            other << line;
    return other.join(u'\n');
}

}  // namespace gp
