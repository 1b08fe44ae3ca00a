#pragma once
// What the program was asked to do by its command line:
//   glimmerpress [--help | --version] [--] [FILE | FOLDER]...
// Parsed before any window exists, so --help, --version and a usage error
// answer on the terminal and never open one.

#include <QString>
#include <QStringList>

namespace gp {

struct StartRequest {
    bool startWindow = true;
    QStringList paths;      // files and folders to queue, as given, in order
    int exitCode = 0;       // when no window starts
    QString standardOutput; // printed when no window starts
    QString standardError;
};

// `arguments` excludes the program name; `program` is how the usage text
// names the program.
StartRequest ParseCommandLine(const QStringList& arguments, const QString& program, const QString& version);

}  // namespace gp
