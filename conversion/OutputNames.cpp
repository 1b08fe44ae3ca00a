#include "conversion/OutputNames.h"

#include "platform/FileSystem.h"
#include "platform/PathUtils.h"

namespace gp {

namespace {

// One spelling per file: "/out//a.swf", "/out/a.swf" and "a.swf" run from
// /out are the same file.
QString Key(const QString& path) { return AbsolutePathFrom(CurrentFolder(), path); }

}  // namespace

QString NumberedPath(const QString& path, int n)
{
    const QString extension = QStringLiteral(".swf");
    const QString suffix = QStringLiteral("-%1").arg(n);
    if (path.endsWith(extension, Qt::CaseInsensitive) && GetFileName(path).size() > extension.size())
        return path.left(path.size() - extension.size()) + suffix + path.right(extension.size());
    return path + suffix;
}

OutputNames::OutputNames(std::function<bool(const QString&)> exists)
    : exists_(exists ? std::move(exists) : [](const QString& path) { return FileExists(path); })
{
}

bool OutputNames::Claimed(const QString& path) const { return claimed_.contains(Key(path)); }

OutputNames::Claim OutputNames::Take(const QString& wanted, ExistingOutput policy)
{
    Claim claim;
    for (int n = 1;; ++n) {
        claim.path = n == 1 ? wanted : NumberedPath(wanted, n);
        if (Claimed(claim.path))
            continue;
        if (policy == ExistingOutput::KeepBoth && exists_(claim.path))
            continue;
        break;
    }
    claim.numbered = claim.path != wanted;
    // A skipped name counts as taken, so the names after it are numbered
    // as in a run that converted every entry: a stopped run started again
    // skips exactly what it wrote.
    claimed_.insert(Key(claim.path));
    if (policy == ExistingOutput::Skip && exists_(claim.path)) {
        claim.existing = claim.path;
        claim.path.clear();
    }
    return claim;
}

}  // namespace gp
