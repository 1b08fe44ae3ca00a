#pragma once
// Turns the queue and the options into converter invocations and the SWF
// file each is expected to produce. Pure text work: nothing is read from
// disk and nothing is started.

#include "platform/CommandLine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace gp {

struct ConversionJob {
    // The whole command line, the converter's quoted path first: `program`
    // and `arguments` as one text (platform/CommandLine.h). Windows starts
    // the converter from exactly this text; elsewhere runs start from the
    // vector below.
    QString commandLine;
    // The SWF file this invocation is to create.
    QString outputPath;
    // The same invocation as a program and its argument vector. Runs start
    // from these, so a path holding quotes, blanks or a leading dash can
    // neither split nor inject an argument.
    QString program;
    QStringList arguments;
    // Bytes for the converter's standard input; empty means none. Many to
    // one hands its inputs over here, each path ended by a NUL byte, unless
    // they fit on a Windows command line.
    QByteArray standardInput;
};

// Every path in the file system's encoding followed by a NUL byte: the
// list `--files0-from` reads.
QByteArray NulTerminatedList(const QStringList& paths);

// Application folder + separator + the converter's file name.
QString ConverterPath(const QString& applicationFolder);

// Output folder + separator + "output.swf", collapsed.
QString ManyToOneOutputPath(const QString& outputFolder, const QString& movieName = QStringLiteral("output"));

// The many-to-one job, a slideshow writing to `outputPath`: `--still
// SECONDS` (each still picture stays `stillSeconds`, animations keep their
// own timing), `converterOptions` (the described options'), `--summary
// --keep-going --progress`, then the queue and `-o OUTPUT` when the command
// line stays within `longestCommandLine` characters (0: never), else `-o
// OUTPUT --files0-from -` with the queue on standard input.
ConversionJob ManyToOneJob(const QStringList& queue, const QString& stillSeconds, const QStringList& converterOptions,
                           const QString& outputPath, const QString& applicationFolder,
                           qsizetype longestCommandLine = kLongestCommandLine);

// The entry's file name without its extension: the text after the last
// separator, cut at its last "." unless that dot is the first character
// (".hidden.gif" gives ".hidden", ".profile" and "intro" stay whole).
// Throws InvalidArgumentError when the path ends in a separator.
QString OneToOneBaseName(const QString& entryPath);

// Output folder + separator + base name + ".swf", collapsed.
QString OneToOneOutputPath(const QString& entryPath, const QString& outputFolder);

// The one-to-one job for one entry writing to `outputPath`: `-j 1`,
// `converterOptions`, `-o OUTPUT -- ENTRY`.
ConversionJob OneToOneJob(const QString& entryPath, const QString& outputPath, const QString& applicationFolder,
                          const QStringList& converterOptions = {});

}  // namespace gp
