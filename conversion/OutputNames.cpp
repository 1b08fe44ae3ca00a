#include "conversion/OutputNames.h"

#include "platform/FileSystem.h"
#include "platform/PathUtils.h"

namespace gp {

QString NumberedPath(const QString& path, int n)
{
    const QString extension = QStringLiteral(".swf");
    const QString suffix = QStringLiteral("-%1").arg(n);
    if (path.endsWith(extension, Qt::CaseInsensitive) && GetFileName(path).size() > extension.size())
        return path.left(path.size() - extension.size()) + suffix + path.right(extension.size());
    return path + suffix;
}

namespace {

// The `n`th name to try for `wanted`. Numbering before ".swf" leaves a
// device name in "aux.tar-2.swf"; there the number follows the device word
// ("aux-2.tar.swf").
QString Candidate(const QString& wanted, int n, FileNameRule rule)
{
    if (n == 1)
        return wanted;
    const QString numbered = NumberedPath(wanted, n);
    const QString name = GetFileName(wanted);
    if (!IsDeviceName(GetFileName(numbered), rule))
        return numbered;
    const qsizetype word = name.size() > 3 && name[3].isDigit() ? 4 : 3;
    return wanted.left(wanted.size() - name.size()) + name.left(word) + QStringLiteral("-%1").arg(n) + name.mid(word);
}

}  // namespace

OutputNames::OutputNames(std::function<bool(const QString&)> exists, FileNameRule rule)
    : exists_(exists ? std::move(exists) : [](const QString& path) { return FileExists(path); }), rule_(rule)
{
}

// One spelling per file: "/out//a.swf", "/out/a.swf" and "a.swf" run from
// /out are the same file, and so are "C:\Out\A.swf" and "c:\out\a.SWF".
QString OutputNames::Key(const QString& path) const
{
    return FileNameKey(AbsolutePathFrom(CurrentFolder(), path), rule_);
}

bool OutputNames::Claimed(const QString& path) const { return claimed_.contains(Key(path)); }

OutputNames::Claim OutputNames::Take(const QString& wanted, ExistingOutput policy)
{
    Claim claim;
    for (int n = 1;; ++n) {
        claim.path = Candidate(wanted, n, rule_);
        if (Claimed(claim.path) || IsDeviceName(GetFileName(claim.path), rule_))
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
