#pragma once
// A program and its arguments as one command line, the form Windows starts
// programs from (CreateProcessW): the program in double quotes, every other
// argument bare when it is a plain word or number and quoted otherwise, with
// backslashes and quotes escaped so the program's CommandLineToArgvW gets
// back exactly the arguments given.

#include <QString>
#include <QStringList>

namespace gp {

// The longest command line CreateProcessW takes, its ending NUL not
// counted; 0 where programs start from an argument vector, whose limit is
// the system's and counts differently.
#ifdef _WIN32
inline constexpr qsizetype kLongestCommandLine = 32766;
#else
inline constexpr qsizetype kLongestCommandLine = 0;
#endif

// `argument` as it stands on a command line.
QString CommandLineArgument(const QString& argument);

// The whole line: the quoted program, then each argument after one blank.
QString CommandLineOf(const QString& program, const QStringList& arguments);

}  // namespace gp
