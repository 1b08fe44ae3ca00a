#pragma once
// The texts of the conversion run's result messages.

#include "platform/ProcessRunner.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace gp {

// One queue entry the message names, with a note: why it failed or was
// left out, the name it was saved under, the file that made it skip.
struct EntryNote {
    QString path;
    QString note;
    int position = 0;  // its place in the order the run read entries, which it may judge out of order
};

// Everything about one run that its final message reports beyond its
// first line, each list in queue order.
struct RunOutcome {
    int attempted = 0;          // entries read (one to one) or queued (many to one)
    QList<EntryNote> failed;    // not converted
    QList<EntryNote> leftOut;   // many to one: not in the movie
    QList<EntryNote> renamed;   // saved under a numbered name
    QList<EntryNote> skipped;   // not converted, since the output exists
    QString keptOutput;         // many to one: the earlier movie that was kept
    QString summary;            // many to one: the movie's size and length, as the converter sums it up
};

QString NoFilesMessage();

// "Done." CR CR "SWF file created: " and the path, then what the outcome
// says: the movie's size and length on the next line, the files left out
// of the movie, the earlier movie kept.
QString ManyToOneDoneMessage(const QString& outputPath, const RunOutcome& outcome = {});
// "Done." CR CR "Output SWF files are located in " and the folder text,
// then the files renamed or skipped.
QString OneToOneDoneMessage(const QString& outputFolderText, const RunOutcome& outcome = {});

// "Conversion failed.", then, after an empty line, the reason when there is
// one, and the files the converter could not read.
QString ManyToOneFailedMessage(const QString& reason, const RunOutcome& outcome = {});

// "Conversion failed.", then, after an empty line, the reason that stopped
// the run when there is one, "K of N files could not be converted:" and
// the first failed entries, one a line, with their reasons; "and M more"
// when the list is cut short; then the renamed and skipped files in the
// same form.
QString OneToOneFailedMessage(const RunOutcome& outcome, const QString& reason = {});

// "Stopped." and how many of the run's files were converted before the
// stop, then the lists a one-to-one message has.
QString StoppedMessage(const RunOutcome& outcome, int converted, int total);

// Many to one with the output file there already and "skip": nothing ran.
QString ManyToOneSkippedMessage(const QString& outputPath);

// Why a conversion failed, in at most `maxLines` lines: the first lines the
// converter wrote to standard error, without its usage hints and, for lines
// about `input` (when given), without the "gif2swf: INPUT: " in front;
// without such lines, that it could not be started and the system's reason,
// or that it crashed. Empty when nothing is known (no program to start
// counts as nothing: its failure was reported already).
QString FailureReason(const RunResult& result, const QString& program, int maxLines,
                      const QString& input = {});

// The first line of what the converter wrote to standard output, at most
// a line's worth of it: the summary `--summary` asks for.
QString SummaryLine(const QString& output);

// The inputs the converter named in "gif2swf: INPUT: REASON" lines, for
// INPUT among `inputs`, in the order named; warnings are not counted.
QList<EntryNote> NamedInputs(const QString& errorOutput, const QSet<QString>& inputs);
// The lines that name none of `inputs`.
QString OtherLines(const QString& errorOutput, const QSet<QString>& inputs);

// The count of a converter's "gif2swf: progress 37/150" line: inputs done
// and in all; nullopt for any other line.
std::optional<std::pair<int, int>> ProgressOf(const QString& line);

}  // namespace gp
