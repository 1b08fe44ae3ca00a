#include "conversion/ConversionPlan.h"

#include "conversion/MovieName.h"

#include "platform/CommandLine.h"
#include "platform/FileSystem.h"
#include "platform/PathSeparator.h"
#include "platform/PathUtils.h"
#include "platform/RuntimeError.h"

#include <algorithm>

namespace gp {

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
                           const QString& outputPath, const QString& applicationFolder, qsizetype longestCommandLine)
{
    ConversionJob job;
    job.outputPath = outputPath;
    job.program = ConverterPath(applicationFolder);
    // A progress line per input gives the count and the time left; one
    // unreadable file leaves only itself out of the movie, and the
    // converter names it.
    const QStringList options = QStringList{QStringLiteral("--still"), stillSeconds} + converterOptions
        + QStringList{QStringLiteral("--summary")};
    const QStringList going{QStringLiteral("--keep-going"), QStringLiteral("--progress")};
    // Where programs start from one command line, the inputs stand on it
    // when they fit and none could pass for an option.
    if (longestCommandLine > 0
        && std::none_of(queue.begin(), queue.end(), [](const QString& entry) { return entry.startsWith(u'-'); })) {
        job.arguments = options + going + queue + QStringList{QStringLiteral("-o"), job.outputPath};
        job.commandLine = CommandLineOf(job.program, job.arguments);
        if (job.commandLine.size() <= longestCommandLine)
            return job;
    }
    // Otherwise they travel on standard input, so neither their number nor
    // their length can reach the system's limit.
    job.arguments = options + QStringList{QStringLiteral("-o"), job.outputPath} + going
                    + QStringList{QStringLiteral("--files0-from"), QStringLiteral("-")};
    job.commandLine = CommandLineOf(job.program, job.arguments);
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
    // One thread: the run starts a converter per core already.
    job.arguments = QStringList{QStringLiteral("-j"), QStringLiteral("1")} + converterOptions
                    + QStringList{QStringLiteral("-o"), job.outputPath, QStringLiteral("--"), entryPath};
    job.commandLine = CommandLineOf(job.program, job.arguments);
    return job;
}

}  // namespace gp
