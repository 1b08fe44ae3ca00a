#pragma once
// The texts of the conversion run's result messages.

#include "platform/ProcessRunner.h"

#include <QList>
#include <QString>

namespace gp {

// One queue entry whose output was not written, with why, when known.
struct FailedEntry {
    QString path;
    QString reason;
};

QString NoFilesMessage();
QString ManyToOneDoneMessage(const QString& outputPath);
QString OneToOneDoneMessage(const QString& outputFolderText);

// "Conversion failed.", then, after an empty line, the reason when there is one.
QString ManyToOneFailedMessage(const QString& reason);

// "Conversion failed.", then, after an empty line, "K of N files could not
// be converted:" and the first failed entries, one a line, with their
// reasons; "and M more" when the list is cut short.
QString OneToOneFailedMessage(const QList<FailedEntry>& failed, int attempted);

// Why a conversion failed, in at most `maxLines` lines: the first lines the
// converter wrote to standard error, without its usage hints and, for lines
// about `input` (when given), without the "gif2swf: INPUT: " in front;
// without such lines, that it could not be started and the system's reason,
// or that it crashed. Empty when nothing is known (no program to start
// counts as nothing: its failure was reported already).
QString FailureReason(const RunResult& result, const QString& program, int maxLines,
                      const QString& input = {});

}  // namespace gp
