#include "conversion/ConversionPlan.h"

#include "conversion/MovieName.h"

#include "platform/FileSystem.h"
#include "platform/PathSeparator.h"
#include "platform/PathUtils.h"
#include "platform/RuntimeError.h"

namespace gp {

namespace {

const QChar kQuote = u'"';

QString Quoted(const QString& text) { return kQuote + text + kQuote; }

// One item of the many-to-one file list: the quoted path and one blank.
QString QuotedListItem(const QString& path) { return Quoted(path) + u' '; }

}  // namespace

QByteArray NulTerminatedList(const QStringList& paths)
{
    QByteArray list;
    for (const QString& path : paths) {
        list += FileNameBytes(path);
        list += '\0';
    }
    return list;
}

QString ConverterPath(const QString& applicationFolder)
{
    return JoinPath(applicationFolder, QString::fromLatin1(kConverterFileName));
}

QString ManyToOneOutputPath(const QString& outputFolder, const QString& movieName)
{
    return CollapseRootSeparator(JoinPath(outputFolder, MovieFileName(movieName)));
}

ConversionJob ManyToOneJob(const QStringList& queue, const QString& stillSeconds, const QStringList& converterOptions,
                           const QString& outputPath, const QString& applicationFolder)
{
    ConversionJob job;
    job.outputPath = outputPath;
    QString fileList;
    for (const QString& entry : queue)
        fileList += QuotedListItem(entry);
    job.program = ConverterPath(applicationFolder);
    const QStringList options = QStringList{QStringLiteral("--still"), stillSeconds} + converterOptions
        + QStringList{QStringLiteral("--summary")};
    job.commandLine = Quoted(job.program) + u' ' + options.join(u' ') + u' ' + fileList + QStringLiteral(" -o ")
                      + Quoted(job.outputPath);
    // The inputs never travel as arguments: neither their number nor their
    // length can reach the argument-size limit, and a name starting with
    // "-" cannot pass for an option. One unreadable file leaves only
    // itself out of the movie; the converter names it.
    // A progress line per input gives the count and the time left.
    job.arguments = options + QStringList{QStringLiteral("-o"), job.outputPath, QStringLiteral("--keep-going"),
                                          QStringLiteral("--progress"), QStringLiteral("--files0-from"),
                                          QStringLiteral("-")};
    job.standardInput = NulTerminatedList(queue);
    return job;
}

QString OneToOneBaseName(const QString& entryPath)
{
    // Only the file's own name counts: a dot in a folder name is no
    // extension, and files without one are ordinary here.
    const QString name = GetFileName(entryPath);
    if (name.isEmpty())
        throw InvalidArgumentError();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

QString OneToOneOutputPath(const QString& entryPath, const QString& outputFolder)
{
    return CollapseRootSeparator(JoinPath(outputFolder, OneToOneBaseName(entryPath) + QStringLiteral(".swf")));
}

ConversionJob OneToOneJob(const QString& entryPath, const QString& outputPath, const QString& applicationFolder,
                          const QStringList& converterOptions)
{
    ConversionJob job;
    job.outputPath = outputPath;
    job.program = ConverterPath(applicationFolder);
    const QString options = converterOptions.isEmpty() ? QString() : converterOptions.join(u' ') + u' ';
    job.commandLine =
        Quoted(job.program) + u' ' + options + Quoted(entryPath) + QStringLiteral(" -o ") + Quoted(job.outputPath);
    // One thread: the run starts a converter per core already.
    job.arguments = QStringList{QStringLiteral("-j"), QStringLiteral("1")} + converterOptions
                    + QStringList{QStringLiteral("-o"), job.outputPath, QStringLiteral("--"), entryPath};
    return job;
}

}  // namespace gp
