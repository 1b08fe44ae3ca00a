#pragma once
// The output files one run has claimed. Two queued files with one base name
// (icons/back.gif and small/back.gif) would write one back.swf, the second
// destroying the first: a name this run has claimed is never given again,
// the later entry gets back-2.swf (then -3 ...). Files left by earlier runs
// are the user's choice: replaced, kept beside the new one, or skipped.
// Where the file system ignores case, Back.swf and back.swf are one name;
// where device names are reserved, con.swf is never given (con-2.swf is).

#include "conversion/RunOptions.h"

#include "platform/FileNameRule.h"

#include <QSet>
#include <QString>

#include <functional>

namespace gp {

// `path` with "-n" before its ".swf" (at the end when it has none).
QString NumberedPath(const QString& path, int n);

class OutputNames {
public:
    // `exists` tells whether a file is there now (the disk unless told);
    // `rule` what the file system makes of names (this platform's unless told).
    explicit OutputNames(std::function<bool(const QString&)> exists = {},
                         FileNameRule rule = NativeFileNameRule());

    struct Claim {
        QString path;           // where to write; empty when skipped
        bool numbered = false;  // not the plan's own name
        QString existing;       // with skip: the file that is there
    };

    // The name to write the plan's output `wanted` to: the first of
    // wanted, wanted-2, wanted-3 ... that this run has not claimed and,
    // with KeepBoth, that no file holds, and that is no device name; with Skip, the entry is skipped
    // when that name holds a file. The name is claimed, skipped or not.
    Claim Take(const QString& wanted, ExistingOutput policy);

private:
    bool Claimed(const QString& path) const;
    QString Key(const QString& path) const;
    std::function<bool(const QString&)> exists_;
    FileNameRule rule_;
    QSet<QString> claimed_;  // absolute, cleaned paths, case-folded where case is ignored
};

}  // namespace gp
