#include "conversion/RunMessages.h"

#include "platform/PathUtils.h"

#include <QStringList>

namespace gp {

namespace {

constexpr int kListedFailures = 10;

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

QString FailureReason(const RunResult& result, const QString& program, int maxLines)
{
    QStringList lines;
    for (const QString& line : result.errorOutput.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && lines.size() < maxLines)
            lines << trimmed;
    }
    if (!lines.isEmpty())
        return lines.join(u'\n');
    if (program.isEmpty())
        return {};
    if (!result.started)
        return QStringLiteral("Could not start ") + program;
    if (result.crashed)
        return GetFileName(program) + QStringLiteral(" crashed");
    return {};
}

}  // namespace gp
