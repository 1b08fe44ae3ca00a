#pragma once
// What the file system makes of a file name: whether two spellings that
// differ only in letter case name one file, and whether device names
// ("con", "lpt1" ...) stand for devices instead of files. Plain text work,
// so the rule of either platform can be tried on the other.

#include <QString>

namespace gp {

struct FileNameRule {
    bool ignoresCase = false;
    bool reservesDeviceNames = false;
};

// The rule of the file systems this build runs on: Windows' (case ignored,
// device names reserved) or POSIX' (neither).
FileNameRule NativeFileNameRule();
inline constexpr FileNameRule kWindowsFileNames{true, true};

// One spelling per file under `rule`: the text itself, or its case-folded
// form where case is ignored.
QString FileNameKey(const QString& path, FileNameRule rule);

// True when `fileName` (no folder) names a device under `rule`: con, prn,
// aux, nul, com1-com9, lpt1-lpt9 in any case, with any extension and with
// trailing dots and blanks, which Windows drops ("CON.swf", "nul .x.swf").
bool IsDeviceName(const QString& fileName, FileNameRule rule);

}  // namespace gp
