#include "conversion/RunMessages.h"

#include "platform/PathSeparator.h"
#include "platform/PathUtils.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace gp {

namespace {

// This file's words, for the translators under "RunMessages".
struct Text {
    Q_DECLARE_TR_FUNCTIONS(RunMessages)
};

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

int Count(const QList<EntryNote>& entries) { return static_cast<int>(entries.size()); }

// A blank line, `header` and the first entries as "PATH (NOTE)".
void AppendList(QString& text, const QString& header, const QList<EntryNote>& entries)
{
    if (entries.isEmpty())
        return;
    text += QStringLiteral("\n\n") + header;
    for (qsizetype i = 0; i < entries.size() && i < kListedEntries; ++i) {
        const EntryNote& entry = entries[i];
        //: A file's path and a note about it: why it failed, the name it was saved as.
        text += u'\n' + (entry.note.isEmpty() ? entry.path : Text::tr("%1 (%2)").arg(entry.path, entry.note));
    }
    if (const int more = Count(entries) - kListedEntries; more > 0)
        //: The last line of a list of files cut short.
        text += u'\n' + Text::tr("and %Ln more", nullptr, more);
}

void AppendNamingLists(QString& text, const RunOutcome& outcome)
{
    //: Heads the list of files whose output file got a number, as "back-2.swf".
    AppendList(
        text,
        Text::tr("%Ln files were saved under a new name, since theirs was taken:", nullptr, Count(outcome.renamed)),
        outcome.renamed);
    //: Heads the list of files not converted, as the user chose for output files that exist.
    AppendList(text, Text::tr("%Ln files were skipped, since their output exists:", nullptr, Count(outcome.skipped)),
               outcome.skipped);
}

}  // namespace

QString NoFilesMessage() { return Text::tr("No files added."); }

QString SummaryLine(const QString& output)
{
    constexpr qsizetype kLongestLine = 200;
    return output.section(u'\n', 0, 0).trimmed().left(kLongestLine);
}

QString ManyToOneDoneMessage(const QString& outputPath, const RunOutcome& outcome)
{
    //: The first line of the message that ends a conversion that succeeded.
    QString text = Text::tr("Done.") + QStringLiteral("\n\n") + Text::tr("SWF file created: %1").arg(outputPath);
    if (!outcome.summary.isEmpty())
        text += u'\n' + outcome.summary;
    //: %1 files left out of the movie, of %n the movie was to hold.
    AppendList(text,
               Text::tr("%L1 of %Ln files could not be read and were left out:", nullptr, outcome.attempted)
                   .arg(outcome.leftOut.size()),
               outcome.leftOut);
    if (!outcome.keptOutput.isEmpty())
        //: %1 is the path of a movie from an earlier run, which this run did not replace.
        text += QStringLiteral("\n\n") + Text::tr("%1 was there already and is kept.").arg(outcome.keptOutput);
    return text;
}

QString OneToOneDoneMessage(const QString& outputFolderText, const RunOutcome& outcome)
{
    QString text = Text::tr("Done.") + QStringLiteral("\n\n")
        + Text::tr("Output SWF files are located in %1").arg(outputFolderText);
    AppendNamingLists(text, outcome);
    return text;
}

QString ManyToOneFailedMessage(const QString& reason, const RunOutcome& outcome)
{
    QString text = Text::tr("Conversion failed.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    AppendList(text,
               Text::tr("%L1 of %Ln files could not be read:", nullptr, outcome.attempted).arg(outcome.leftOut.size()),
               outcome.leftOut);
    return text;
}

QString OneToOneFailedMessage(const RunOutcome& outcome, const QString& reason)
{
    QString text = Text::tr("Conversion failed.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    AppendList(
        text,
        Text::tr("%L1 of %Ln files could not be converted:", nullptr, outcome.attempted).arg(outcome.failed.size()),
        outcome.failed);
    AppendNamingLists(text, outcome);
    return text;
}

QString StoppedMessage(const RunOutcome& outcome, int converted, int total)
{
    //: The first line of the message that ends a conversion the user stopped.
    QString text = Text::tr("Stopped.") + QStringLiteral("\n\n")
        + Text::tr("%L1 of %Ln files were converted before the stop.", nullptr, total).arg(converted);
    AppendList(text, Text::tr("%Ln files could not be converted:", nullptr, Count(outcome.failed)), outcome.failed);
    AppendNamingLists(text, outcome);
    return text;
}

QString ManyToOneSkippedMessage(const QString& outputPath)
{
    //: %1 is the movie's path; the user chose to skip output files that exist.
    const QString why = Text::tr("%1 exists already, and existing output files are to be skipped.");
    return Text::tr("Nothing converted.") + QStringLiteral("\n\n") + why.arg(outputPath);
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
        if (result.startError.isEmpty())
            //: %1 is the converter's path.
            return Text::tr("Could not start %1").arg(program);
        //: %1 is the converter's path, %2 the system's reason.
        return Text::tr("Could not start %1: %2").arg(program, result.startError);
    }
    if (result.crashed)
        //: %1 is the converter's name, gif2swf.
        return Text::tr("%1 crashed").arg(GetFileName(program));
    return {};
}

std::optional<std::pair<int, int>> ProgressOf(const QString& line)
{
    static const QRegularExpression progress(QStringLiteral("^gif2swf: progress (\\d{1,9})/(\\d{1,9})$"));
    const QRegularExpressionMatch m = progress.match(line.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return std::pair{m.captured(1).toInt(), m.captured(2).toInt()};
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
