#pragma once
// Turns the queue and the options into converter invocations and the SWF
// file each is expected to produce. Pure text work: nothing is read from
// disk and nothing is started.

#include <QString>
#include <QStringList>

namespace gp {

struct ConversionJob {
    // The whole command line, the converter's quoted path first, exactly as
    // the user would type it.
    QString commandLine;
    // The SWF file this invocation is to create.
    QString outputPath;
    // The same invocation as a program and its argument vector. Runs start
    // from these, so a path holding quotes, blanks or a leading dash can
    // neither split nor inject an argument.
    QString program;
    QStringList arguments;
};

// Application folder + separator + the converter's file name.
QString ConverterPath(const QString& applicationFolder);

// Output folder + separator + "output.swf", collapsed.
QString ManyToOneOutputPath(const QString& outputFolder);

// The many-to-one job. Throws DivisionByZeroError when the delay reads as 0.
ConversionJob PlanManyToOne(const QStringList& queue, const QString& delayText,
                            const QString& outputFolder, const QString& applicationFolder);

// The text before the entry's last ".", after its last separator. Throws
// InvalidArgumentError when the entry holds no "." at all.
QString OneToOneBaseName(const QString& entryPath);

// Output folder + separator + base name + ".swf", collapsed.
QString OneToOneOutputPath(const QString& entryPath, const QString& outputFolder);

// The one-to-one job for one entry. Throws InvalidArgumentError as above.
ConversionJob PlanOneToOne(const QString& entryPath, const QString& outputFolder,
                           const QString& applicationFolder);

}  // namespace gp
